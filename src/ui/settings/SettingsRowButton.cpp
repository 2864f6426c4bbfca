/*
 * Draws one settings row by hand and turns mouse taps and activation keys into a single clicked
 * signal. Three things drive the painting. A given icon switches to the rounder card style with a
 * pink icon tile and a second line for the description. The hover flag, set by the enter and leave
 * events, greys the fill, and so does a focus ring reported by FocusRing, which also adds an
 * outline. The focus events only repaint, since the ring state is read at paint time.
 */
#include "ui/settings/SettingsRowButton.h"
#include "ui/widgets/FocusRing.h"

#include "ui/shell/Icons.h"
#include "ui/shell/Style.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace copybook::ui {

SettingsRowButton::SettingsRowButton(const QString& title, const QString& description, const QPixmap& icon,
                                     int height, QWidget* parent)
    : QWidget(parent), m_title(title), m_description(description), m_icon(icon) {
    // The caller sets the height; the list passes 60 for a recommendation and 48 otherwise, and
    // the text is centred within it.
    setFixedHeight(height);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
}

void SettingsRowButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The bottom pixel is left unpainted, leaving a one-pixel gap under each cell.
    const QRect cell = rect().adjusted(0, 0, 0, -1);
    QPainterPath path;
    const bool card = !m_icon.isNull();
    path.addRoundedRect(cell, card ? 16 : 10, card ? 16 : 10);
    const bool ring = FocusRing::shown(*this);
    // Hover and a shown focus ring use the same grey fill; only the ring adds the black outline.
    p.fillPath(path, m_hover || ring ? QColor(0xF2, 0xF2, 0xF2) : QColor(Qt::white));
    if (ring) {
        p.setPen(QPen(Qt::black, 1.5));
        p.drawPath(path);
    }
    int x = 16;
    if (card) {
        // A 46 px tile, 12 px from the left and centred vertically; the icon is inset 9 px on each
        // side, so it is drawn at 28 px.
        const QRect iconRect(12, (height() - 46) / 2, 46, 46);
        QPainterPath clip;
        clip.addRoundedRect(iconRect, 10, 10);
        p.save();
        p.setClipPath(clip);
        p.fillRect(iconRect, style::pink);
        p.drawPixmap(iconRect.adjusted(9, 9, -9, -9), m_icon);
        p.restore();
        // right() is 12 + 46 - 1 = 57, so the text starts at x 69 beside an icon and at 16 without
        // one.
        x = iconRect.right() + 12;
    }
    p.setPen(Qt::black);
    // Text stops 40 px before the right edge, clear of the 18 px arrow drawn at width - 32.
    const int right = width() - 40;
    if (m_description.isEmpty()) {
        p.setFont(style::systemFont(16));
        p.drawText(QRect(x, 0, right - x, height()), Qt::AlignVCenter | Qt::AlignLeft, m_title);
    } else {
        p.setFont(style::systemFont(15));
        const int titleH = QFontMetrics(p.font()).height();
        const QFont desc = style::systemFont(13);
        const int descH = QFontMetrics(desc).height();
        // The title, a 4 px gap and the description are centred as one block. Example: height 60,
        // a title line of 18 and a description line of 16 give top = (60 - 38) / 2 = 11.
        const int top = (height() - titleH - 4 - descH) / 2;
        p.drawText(QRect(x, top, right - x, titleH), Qt::AlignLeft | Qt::AlignVCenter, m_title);
        p.setFont(desc);
        p.setPen(QColor(0, 0, 0, 150));
        p.drawText(QRect(x, top + titleH + 4, right - x, descH), Qt::AlignLeft | Qt::AlignVCenter,
                   m_description);
    }
    p.drawPixmap(width() - 32, (height() - 18) / 2,
                 Icons::pixmap(QStringLiteral("disclosure"), 18, style::arrowGrey));
}

void SettingsRowButton::mousePressEvent(QMouseEvent* event) {
    // FocusRing is told a pointer was used before the tap recognizer records the press.
    FocusRing::pointerPressed(*this);
    m_tap.press(*event);
    // Only noted: the press goes on up as it always has.
    QWidget::mousePressEvent(event);
}

void SettingsRowButton::mouseReleaseEvent(QMouseEvent* event) {
    // clicked is emitted only when the tap recognizer accepts the release against the row's own
    // rectangle.
    if (m_tap.release(*event, rect())) Q_EMIT clicked();
}

void SettingsRowButton::keyPressEvent(QKeyEvent* event) {
    // Return, Enter and Space activate the row directly; other keys go to QWidget, which lets the
    // parent handle them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Q_EMIT clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsRowButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    m_hover = true;
    update();
}

void SettingsRowButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_hover = false;
    update();
}

void SettingsRowButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Repaint only: paintEvent asks FocusRing whether to draw the outline.
    update();
}

void SettingsRowButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace copybook::ui
