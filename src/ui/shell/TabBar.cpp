/*
 * Draws a bottom bar of icon-only tool buttons, one per item, in equal widths. A click selects
 * that button's index, which swaps icons between the selected and normal images and signals only
 * when the index changes.
 */
#include "ui/shell/TabBar.h"

#include "ui/shell/Icons.h"
#include "ui/shell/Style.h"

#include <QPainter>

namespace copybook::ui {

TabBar::TabBar(const QList<Item>& items, QWidget* parent) : QWidget(parent), m_items(items) {
    setFixedHeight(kHeight);
    for (int i = 0; i < m_items.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setAutoRaise(true);
        b->setIconSize(QSize(28, 28));
        b->setCursor(Qt::PointingHandCursor);
        b->setAccessibleName(m_items[i].accessibleName);
        b->setToolTip(m_items[i].accessibleName);
        b->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        // i is captured by value, so each button selects its own tab.
        connect(b, &QToolButton::clicked, this, [this, i] { setCurrentIndex(i); });
        m_buttons.append(b);
    }
    refreshIcons();
}

void TabBar::setCurrentIndex(int index) {
    if (index < 0 || index >= m_buttons.size()) return;
    // Selecting the tab already current still refreshes the icons but emits nothing.
    const bool changed = index != m_current;
    m_current = index;
    refreshIcons();
    if (changed) Q_EMIT currentChanged(index);
}

void TabBar::refreshIcons() {
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setIcon(
            Icons::icon(i == m_current ? m_items[i].selectedImage : m_items[i].normalImage, Qt::black, 28));
}

void TabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), style::base);
    // A one-pixel translucent black line on the top edge separates the bar from the content above.
    p.fillRect(QRect(0, 0, width(), 1), QColor(0, 0, 0, 30));
}

void TabBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_buttons.isEmpty()) return;
    // Image insets 5 at the top and -5 at the bottom: icons sit a little low.
    const int w = width() / int(m_buttons.size());
    for (int i = 0; i < m_buttons.size(); ++i) m_buttons[i]->setGeometry(i * w, 5, w, height() - 10);
}

}  // namespace copybook::ui
