/*
 * Paints a clickable white strip with rounded corners: a pencil icon, a bold headline with the
 * font's name, and one grey line of the sheet's text, each cut with an ellipsis to fit. setSheet
 * stores the font and text, sets the accessible name, description and tooltip from them, and
 * repaints. A click, Return or Enter clicks the button.
 */
#include "ui/fonts/ContinueSheetButton.h"
#include "ui/widgets/FocusRing.h"

#include "ui/shell/Icons.h"
#include "ui/shell/Style.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace copybook::ui {

ContinueSheetButton::ContinueSheetButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QString ContinueSheetButton::headline() const {
    //: The font library's strip that reopens the last sheet; %1 is its font
    return qtTrId("continue_sheet").arg(m_font.name.value_or(QString()));
}

void ContinueSheetButton::setSheet(const HZFont& font, const QString& text) {
    m_font = font;
    // One line of the text is enough to recognise it.
    m_text = text.simplified();
    setAccessibleName(headline());
    setAccessibleDescription(m_text);
    setToolTip(m_text.left(200));
    update();
}

QSize ContinueSheetButton::sizeHint() const { return {360, kHeight}; }

void ContinueSheetButton::keyPressEvent(QKeyEvent* event) {
    // Return and Enter click here; every other key, Space among them, goes to QAbstractButton.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ContinueSheetButton::mousePressEvent(QMouseEvent* event) {
    FocusRing::pointerPressed(*this);
    QAbstractButton::mousePressEvent(event);
}

void ContinueSheetButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 1 so the 1.5 or 2 pixel outline is not cut at the widget's edge; a pressed strip
    // fills light grey.
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(card, 12, 12);
    p.fillPath(path, isDown() ? QColor(0xF2, 0xF2, 0xF2) : QColor(Qt::white));
    // The pink of the cards as the strip's edge, black when it has focus.
    const bool ring = FocusRing::shown(*this);
    p.setPen(QPen(ring ? QColor(Qt::black) : style::pink, ring ? 2 : 1.5));
    p.drawPath(path);

    const int iconSize = 24;
    const QRect icon(14, (height() - iconSize) / 2, iconSize, iconSize);
    p.drawPixmap(icon,
                 Icons::pixmap(QStringLiteral("tool_pencil"), iconSize, Qt::black, devicePixelRatioF()));

    // icon.right() is 37, so text starts at 49; at the hinted width 360 each line gets 360 - 49 -
    // 16 = 295 pixels.
    const int left = icon.right() + 12;
    const int textWidth = qMax(0, width() - left - 16);
    QFont head = style::systemFont(15, QFont::DemiBold);
    QFont body = style::systemFont(13);
    p.setFont(head);
    p.setPen(Qt::black);
    const QFontMetrics hm(head), bm(body);
    // Centres both lines with 2 between them: line heights 20 and 17 in the 56-high strip give top
    // = 8.
    const int top = (height() - hm.height() - bm.height() - 2) / 2;
    p.drawText(QRect(left, top, textWidth, hm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               hm.elidedText(headline(), Qt::ElideRight, textWidth));
    p.setFont(body);
    // #595959 on white: 7:1.
    p.setPen(QColor(0x59, 0x59, 0x59));
    p.drawText(QRect(left, top + hm.height() + 2, textWidth, bm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               bm.elidedText(m_text, Qt::ElideRight, textWidth));
}

}  // namespace copybook::ui
