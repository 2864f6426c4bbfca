#include "panels/StepperView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace copybook::ui {

StepperView::StepperView(double minimum, double maximum, double value, QWidget* parent)
    : QWidget(parent), model_(minimum, maximum, 1, value) {
    setFixedSize(kSize);
    setFocusPolicy(Qt::TabFocus);
    repeatTimer_ = new QTimer(this);
    repeatTimer_->setSingleShot(true);
    repeatTimer_->setTimerType(Qt::PreciseTimer);
    connect(repeatTimer_, &QTimer::timeout, this, &StepperView::repeat);
}

void StepperView::setValue(double value) {
    model_.setValue(value);
    update();
}

void StepperView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    heldDirection_ = directionAt(event->position().toPoint());
    repeats_ = 0;
    if (model_.stepBy(heldDirection_)) Q_EMIT valueChanged(model_.value());
    update();
    if (model_.canStep(heldDirection_)) repeatTimer_->start(StepperModel::repeatDelayMs(0));
}

void StepperView::repeat() {
    if (!heldDirection_ || !model_.stepBy(heldDirection_)) return;
    Q_EMIT valueChanged(model_.value());
    update();
    if (model_.canStep(heldDirection_)) repeatTimer_->start(StepperModel::repeatDelayMs(++repeats_));
}

void StepperView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !heldDirection_) return event->ignore();
    repeatTimer_->stop();
    heldDirection_ = 0;
    update();
    Q_EMIT released();
}

void StepperView::keyPressEvent(QKeyEvent* event) {
    const int direction = event->key() == Qt::Key_Up || event->key() == Qt::Key_Plus      ? 1
                          : event->key() == Qt::Key_Down || event->key() == Qt::Key_Minus ? -1
                                                                                          : 0;
    if (!direction) return QWidget::keyPressEvent(event);
    if (model_.stepBy(direction)) Q_EMIT valueChanged(model_.value());
    update();
    Q_EMIT released();
}

void StepperView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x76, 0x76, 0x80, 31));
    p.drawRoundedRect(r, 8, 8);
    if (heldDirection_) {
        p.setBrush(QColor(0, 0, 0, 25));
        const QRectF half = heldDirection_ < 0 ? QRectF(r.left(), r.top(), r.width() / 2, r.height())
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
    sign(r.left() + r.width() / 4, false, model_.canStep(-1));
    sign(r.left() + r.width() * 3 / 4, true, model_.canStep(1));
}

}  // namespace copybook::ui
