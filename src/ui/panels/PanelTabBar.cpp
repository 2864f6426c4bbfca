/*
 * Paints equal-width title tabs and turns a mouse release inside one into a selection.
 * setCurrentIndex ignores an index that is out of range or already current, so currentChanged
 * fires only on a real change and the tab is repainted.
 */
#include "ui/panels/PanelTabBar.h"

#include "ui/shell/Style.h"

#include <QMouseEvent>
#include <QPainter>

namespace copybook::ui {

PanelTabBar::PanelTabBar(const QStringList& titles, QWidget* parent) : QWidget(parent), m_titles(titles) {
    setFixedHeight(kHeight);
}

void PanelTabBar::setCurrentIndex(int index) {
    if (index < 0 || index >= m_titles.size() || index == m_current) return;
    m_current = index;
    update();
    Q_EMIT currentChanged(index);
}

QRect PanelTabBar::tabRect(int index) const {
    if (m_titles.isEmpty()) return {};
    // Integer division: 400 points across 3 titles gives 133-point tabs and leaves 1 point unused
    // at the right.
    const int w = width() / int(m_titles.size());
    return QRect(index * w, 0, w, height());
}

void PanelTabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFont font = p.font();
    font.setPixelSize(20);
    font.setWeight(QFont::Medium);
    p.setFont(font);
    for (int i = 0; i < m_titles.size(); ++i) {
        p.setPen(i == m_current ? QColor(Qt::black) : style::unselected);
        p.drawText(tabRect(i), Qt::AlignCenter, m_titles[i]);
    }
}

void PanelTabBar::mouseReleaseEvent(QMouseEvent* event) {
    for (int i = 0; i < m_titles.size(); ++i)
        if (tabRect(i).contains(event->position().toPoint())) setCurrentIndex(i);
}

}  // namespace copybook::ui
