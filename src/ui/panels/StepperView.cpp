/*
 * Draws a minus/plus stepper over a StepperModel and turns presses, holds and keys into steps. A
 * press steps once, emits valueChanged only if the model moved, and arms the single-shot repeat
 * timer. Each timeout steps again and rearms with the delay from repeatDelayMs, until release or
 * the end of the range. Mouse release and every handled key emit released, which receivers treat
 * as the end of a change.
 */
#include "ui/panels/StepperView.h"

#include "ui/widgets/SingleShotTimer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace copybook::ui {

StepperView::StepperView(double minimum, double maximum, double value, QWidget* parent)
    : QWidget(parent), m_model(minimum, maximum, 1, value) {
    // The fixed size keeps directionAt's half split in line with the halves drawn in paintEvent.
    setFixedSize(kSize);
    setFocusPolicy(Qt::TabFocus);
    m_repeatTimer = new SingleShotTimer(this);
    connect(m_repeatTimer, &SingleShotTimer::timeout, this, &StepperView::repeat);
}

void StepperView::setValue(double value) {
    m_model.setValue(value);
    update();
}

void StepperView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    m_heldDirection = directionAt(event->position().toPoint());
    // A new hold starts again from the slow first delay.
    m_repeats = 0;
    if (m_model.stepBy(m_heldDirection)) Q_EMIT valueChanged(m_model.value());
    update();
    // At an end nothing is armed: with value 100 and maximum 100, a press on plus emits nothing
    // and starts no timer, yet the half is still drawn as held.
    if (m_model.canStep(m_heldDirection)) m_repeatTimer->start(StepperModel::repeatDelayMs(0));
}

void StepperView::repeat() {
    // A timeout that lands after release (direction 0), or a step the model refuses, ends the
    // chain without rearming.
    if (!m_heldDirection || !m_model.stepBy(m_heldDirection)) return;
    Q_EMIT valueChanged(m_model.value());
    update();
    // The count goes up before the lookup: the timeout after the first 500 ms schedules the next
    // one at repeatDelayMs(1) = 100 ms, and from the 20th repeat on the gap is 50 ms.
    if (m_model.canStep(m_heldDirection)) m_repeatTimer->start(StepperModel::repeatDelayMs(++m_repeats));
}

void StepperView::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no press held is passed on, so released is not emitted for it.
    if (event->button() != Qt::LeftButton || !m_heldDirection) return event->ignore();
    m_repeatTimer->stop();
    m_heldDirection = 0;
    update();
    Q_EMIT released();
}

void StepperView::keyPressEvent(QKeyEvent* event) {
    const int direction = event->key() == Qt::Key_Up || event->key() == Qt::Key_Plus      ? 1
                          : event->key() == Qt::Key_Down || event->key() == Qt::Key_Minus ? -1
                                                                                          : 0;
    // Other keys go to the base class, so Tab and the like still work.
    if (!direction) return QWidget::keyPressEvent(event);
    if (m_model.stepBy(direction)) Q_EMIT valueChanged(m_model.value());
    update();
    // A key step has no hold, so it ends the change at once.
    Q_EMIT released();
}

void StepperView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the antialiased rounded edges inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x76, 0x76, 0x80, 31));
    p.drawRoundedRect(r, 8, 8);
    // The pressed half is shaded inside a clip to the rounded outline, so its outer corners stay
    // round.
    if (m_heldDirection) {
        p.setBrush(QColor(0, 0, 0, 25));
        const QRectF half = m_heldDirection < 0 ? QRectF(r.left(), r.top(), r.width() / 2, r.height())
                                                : QRectF(r.center().x(), r.top(), r.width() / 2, r.height());
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(r, 8, 8);
        p.setClipPath(clip);
        p.drawRect(half);
        p.restore();
    }
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    p.drawLine(QPointF(r.center().x(), r.top() + 8), QPointF(r.center().x(), r.bottom() - 8));
    const auto sign = [&](double cx, bool plus, bool enabled) {
        p.setPen(QPen(enabled ? QColor(Qt::black) : QColor(0, 0, 0, 70), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx - 7, r.center().y()), QPointF(cx + 7, r.center().y()));
        if (plus) p.drawLine(QPointF(cx, r.center().y() - 7), QPointF(cx, r.center().y() + 7));
    };
    // A sign is greyed when the model can no longer step that way.
    sign(r.left() + r.width() / 4, false, m_model.canStep(-1));
    sign(r.left() + r.width() * 3 / 4, true, m_model.canStep(1));
}

}  // namespace copybook::ui
