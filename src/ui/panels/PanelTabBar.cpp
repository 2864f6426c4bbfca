#include "panels/PanelTabBar.h"

#include "shell/Style.h"

#include <QMouseEvent>
#include <QPainter>

namespace copybook::ui {

PanelTabBar::PanelTabBar(const QStringList& titles, QWidget* parent) : QWidget(parent), titles_(titles) {
    setFixedHeight(kHeight);
}

void PanelTabBar::setCurrentIndex(int index) {
    if (index < 0 || index >= titles_.size() || index == current_) return;
    current_ = index;
    update();
    Q_EMIT currentChanged(index);
}

QRect PanelTabBar::tabRect(int index) const {
    if (titles_.isEmpty()) return {};
    const int w = width() / int(titles_.size());
    return QRect(index * w, 0, w, height());
}

void PanelTabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFont font = p.font();
    font.setPixelSize(20);
    font.setWeight(QFont::Medium);
    p.setFont(font);
    for (int i = 0; i < titles_.size(); ++i) {
        p.setPen(i == current_ ? QColor(Qt::black) : style::unselected);
        p.drawText(tabRect(i), Qt::AlignCenter, titles_[i]);
    }
}

void PanelTabBar::mouseReleaseEvent(QMouseEvent* event) {
    for (int i = 0; i < titles_.size(); ++i)
        if (tabRect(i).contains(event->position().toPoint())) setCurrentIndex(i);
}

}  // namespace copybook::ui
