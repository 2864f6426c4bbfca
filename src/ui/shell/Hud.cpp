/*
 * Draws and times the heads-up display. Each show call goes through showState, which records the
 * state and text, stretches the widget over its parent, and starts one of two timers: the
 * spinner's 16 ms repaint timer when busy, or the single-shot dismiss timer for every other state.
 * paintEvent draws a centred box measured by boxRect, with a spinning ring when busy, an icon for
 * success, error and info, and wrapped text below. dismiss returns to hidden and stops both
 * timers.
 */
#include "ui/shell/Hud.h"

#include "ui/shell/Icons.h"
#include "ui/shell/Style.h"

#include <QPainter>
#include <QPainterPath>

namespace copybook::ui {

Hud::Hud(QWidget* window) : QWidget(window) {
    // The display starts transparent to clicks; showState turns this off only while busy.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    connect(&m_dismissTimer, &SingleShotTimer::timeout, this, &Hud::dismiss);
    m_spinTimer.setInterval(16);
    connect(&m_spinTimer, &QTimer::timeout, this, [this] {
        // Each tick advances the arc 8 degrees, so one full turn takes 45 ticks, about 0.72 s at
        // 16 ms.
        m_spinAngle = (m_spinAngle + 8) % 360;
        // Only the box is repainted, not the whole window-sized layer.
        update(boxRect());
    });
}

int Hud::displayMilliseconds(const QString& text) {
    // Each character adds 20 ms to the minimum, and the total is clamped. A 10-character text gets
    // 2700 ms; 25 characters or more get 3000.
    return qBound(kMinMs, kMinMs + int(text.size()) * 20, kMaxMs);
}

void Hud::showBusy(const QString& status) { showState(State::busy, status); }
void Hud::showBusyProgress(const QString& status, double fraction) {
    // This does nothing unless the display is already busy, so a late progress report cannot bring
    // back a dismissed or replaced display. A fraction of 0.42 shows as the status followed by "42
    // %".
    if (m_state == State::busy) showBusy(QStringLiteral("%1 %2 %").arg(status).arg(qRound(fraction * 100)));
}
void Hud::showText(const QString& text) { showState(State::text, text); }
void Hud::showSuccess(const QString& text) { showState(State::success, text); }
void Hud::showError(const QString& text) { showState(State::error, text); }
void Hud::showInfo(const QString& text) { showState(State::info, text); }

void Hud::dismiss() {
    m_state = State::hidden;
    m_text.clear();
    m_dismissTimer.stop();
    m_spinTimer.stop();
    hide();
}

void Hud::showState(State state, const QString& text) {
    m_state = state;
    m_text = text;
    // Covering the parent's whole rect lets boxRect centre the box and, when busy, lets the widget
    // catch every click.
    if (QWidget* p = parentWidget()) setGeometry(p->rect());
    // A busy display blocks the window until it is dismissed.
    setAttribute(Qt::WA_TransparentForMouseEvents, state != State::busy);
    if (state == State::busy) {
        // A busy display stays until it is dismissed or replaced, so any pending dismissal is
        // cancelled.
        m_dismissTimer.stop();
        m_spinTimer.start();
    } else {
        m_spinTimer.stop();
        // Restarting the timer gives each new message its full time, even if an earlier one was
        // still showing.
        m_dismissTimer.start(displayMilliseconds(text));
    }
    show();
    raise();
    update();
}

QRect Hud::boxRect() const {
    const QFont font = style::systemFont(15);
    const QFontMetrics fm(font);
    // Every state except plain text reserves a 40 px mark (spinner or icon) above the text.
    const bool hasMark = m_state != State::text;
    // Text width is capped at 260 px, the same wrap width used to measure the height on the next
    // line.
    const int textW = m_text.isEmpty() ? 0 : qMin(fm.horizontalAdvance(m_text), 260);
    const QRect textR = fm.boundingRect(QRect(0, 0, 260, 400), Qt::AlignCenter | Qt::TextWordWrap, m_text);
    // The box is the text plus 20 px padding on each side, but at least 110 px wide when there is
    // a mark. For example, 100 px of text with a mark gives 140.
    const int w = qMax(hasMark ? 110 : 0, textW + 40);
    const int h = (hasMark ? 40 + 16 : 0) + (m_text.isEmpty() ? 0 : textR.height() + (hasMark ? 12 : 0)) + 36;
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

void Hud::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect box = boxRect();
    QPainterPath path;
    path.addRoundedRect(box, 14, 14);
    p.fillPath(path, QColor(0x22, 0x22, 0x22, 235));
    // Content starts 18 px below the box top, half of the 36 px padding added in boxRect.
    int y = box.top() + 18;
    const QColor white(Qt::white);
    if (m_state == State::busy) {
        const QRectF ring(box.center().x() - 18, y + 2, 36, 36);
        p.setPen(QPen(QColor(255, 255, 255, 60), 4));
        p.drawEllipse(ring);
        p.setPen(QPen(white, 4, Qt::SolidLine, Qt::RoundCap));
        // Qt angles are in sixteenths of a degree. The start angle is negated, so the quarter arc
        // moves clockwise as m_spinAngle grows.
        p.drawArc(ring, -m_spinAngle * 16, 90 * 16);
        y += 40 + 12;
    } else if (m_state != State::text) {
        const QString icon = m_state == State::success ? QStringLiteral("hud_success")
                             : m_state == State::error ? QStringLiteral("hud_error")
                                                       : QStringLiteral("hud_info");
        p.drawPixmap(box.center().x() - 20, y, Icons::pixmap(icon, 40, white));
        y += 40 + 12;
    }
    if (!m_text.isEmpty()) {
        p.setPen(white);
        p.setFont(style::systemFont(15));
        p.drawText(QRect(box.left() + 20, y, box.width() - 40, box.bottom() - 18 - y),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_text);
    }
}

}  // namespace copybook::ui
