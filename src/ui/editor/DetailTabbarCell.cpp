/*
 * Paints one settings tab, shading it while it is pressed, with its translated title as text and
 * accessible name.
 */
#include "ui/editor/DetailTabbarCell.h"

#include "ui/shell/Icons.h"
#include "ui/shell/Style.h"

#include <QPainter>

namespace copybook::ui {

DetailTabbarCell::DetailTabbarCell(TabbarType type, QWidget* parent) : QAbstractButton(parent), m_type(type) {
    setText(qtTrId(titleKey(type).toUtf8().constData()));
    setCursor(Qt::PointingHandCursor);
    // Tab focus only: the keyboard can reach it, but a click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(text());
}

void DetailTabbarCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown()) p.fillRect(rect(), QColor(0, 0, 0, qRound(255 * 0.15)));
    const QPixmap icon = Icons::pixmap(iconName(m_type), 20, Qt::black, devicePixelRatioF());
    // The 20 x 20 icon is centred 8 pixels from the top, and the title sits in one line of text 8
    // pixels above the bottom.
    p.drawPixmap(QRect((width() - 20) / 2, 8, 20, 20), icon);
    p.setFont(style::systemFont(12));
    p.setPen(Qt::black);
    const int textHeight = p.fontMetrics().height();
    p.drawText(QRect(0, height() - 8 - textHeight, width(), textHeight), Qt::AlignCenter, text());
}

}  // namespace copybook::ui
