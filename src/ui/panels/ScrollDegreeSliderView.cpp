#include "panels/ScrollDegreeSliderView.h"

#include "bottomsheet/FrameTicker.h"
#include "shell/Style.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <cmath>

namespace copybook::ui {

namespace {
constexpr int kMajorTick = ScrollDegreeSliderView::kStripHeight - 30;
constexpr int kMinorTick = ScrollDegreeSliderView::kStripHeight - 40;
constexpr int kMarkerSize = 16;
const QColor kMarkerColor = style::yellow;
// A wheel or touchpad scroll has ended when no event came for this long.
constexpr int kWheelRestMs = 150;
// One notch of a mouse wheel moves one tick.
constexpr double kWheelNotch = 120;
}  // namespace

ScrollDegreeSliderView::ScrollDegreeSliderView(const QString& rulerUnit, int betweenNum, QWidget* parent,
                                               const QRect& frame, float minValue, float maxValue, float step,
                                               int tickSpacing)
    : QWidget(parent),
      scale_(minValue, maxValue, step, betweenNum, tickSpacing, frame.width()),
      rulerUnit_(rulerUnit) {
    setGeometry(frame);
    setFixedSize(frame.size());
    setFocusPolicy(Qt::WheelFocus);
    scroller_.setRange(scale_.maxOffset(), frame.width());

    valueBox_ = new QLabel(this);
    valueBox_->setGeometry(frame.width() / 2 - 60, kValueTop, 80, 40);
    QFont valueFont = valueBox_->font();
    valueFont.setPixelSize(18);
    valueBox_->setFont(valueFont);
    valueBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valueBox_->setStyleSheet(QStringLiteral("color: black;"));
    valueBox_->setAttribute(Qt::WA_TransparentForMouseEvents);

    unitLabel_ = new QLabel(rulerUnit_, this);
    unitLabel_->setGeometry(frame.width() / 2 + 30, kValueTop, 40, 40);
    unitLabel_->setStyleSheet(QStringLiteral("color: red;"));
    unitLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QScreen* screen = parent ? parent->screen() : nullptr;
    ticker_ = new FrameTicker(screen ? screen->refreshRate() : 60.0, this);
    connect(ticker_, &FrameTicker::frame, this, [this](double dt) {
        const bool moving = scroller_.step(dt);
        didScroll();
        if (!moving) {
            ticker_->stop();
            comeToRest();
        }
    });
    scrollAnimation_ = new QVariantAnimation(this);
    scrollAnimation_->setDuration(250);
    scrollAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(scrollAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { scrollTo(v.toDouble()); });
    wheelRest_ = new QTimer(this);
    wheelRest_->setSingleShot(true);
    wheelRest_->setInterval(kWheelRestMs);
    connect(wheelRest_, &QTimer::timeout, this, [this] {
        if (scroller_.endDrag(0))
            ticker_->start();
        else
            comeToRest();
    });
    valueBox_->setText(scale_.displayText(minValue));
}

QString ScrollDegreeSliderView::valueText() const { return valueBox_->text(); }

void ScrollDegreeSliderView::setCurrentValue(float value, bool animated) {
    fileRealValue_ = value;
    valueBox_->setText(QString::asprintf("%.1f", double(value)));
    const double target = scale_.offsetFor(value);
    scrollAnimation_->stop();
    if (animated && isVisible()) {
        scrollAnimation_->setStartValue(offset());
        scrollAnimation_->setEndValue(target);
        scrollAnimation_->start();
    } else {
        scrollTo(target);
    }
}

void ScrollDegreeSliderView::setRealValueAndAnimated(double position, bool animated) {
    fileRealValue_ = float(position);
    valueBox_->setText(
        QString::asprintf("%.1f", double(scale_.minValue() + float(position) * scale_.step())));
    const double target = scale_.offsetForPosition(position);
    scrollAnimation_->stop();
    if (animated && isVisible()) {
        scrollAnimation_->setStartValue(offset());
        scrollAnimation_->setEndValue(target);
        scrollAnimation_->start();
    } else {
        scrollTo(target);
    }
}

float ScrollDegreeSliderView::currentValue() {
    const float value = scale_.valueAt(offset());
    if (scrollByHand_) valueBox_->setText(scale_.displayText(value));
    return value;
}

void ScrollDegreeSliderView::scrollTo(double o) {
    scroller_.scrollTo(o);
    didScroll();
}

// Reported values stay on the ruler even while it is stretched past an end:
// receivers pass them on as sheet sizes.
void ScrollDegreeSliderView::didScroll() {
    update();
    Q_EMIT degreeSliderDidScroll(scale_.clampToRuler(currentValue()));
}

void ScrollDegreeSliderView::comeToRest() {
    setRealValueAndAnimated(offset() / scale_.tickSpacing(), false);
    const float value = currentValue();
    Q_EMIT degreeSliderDidEndScroll(scale_.clampToRuler(value));
    draging_ = false;
}

void ScrollDegreeSliderView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || event->position().y() < kStripTop) return event->ignore();
    scrollAnimation_->stop();
    ticker_->stop();
    wheelRest_->stop();
    pressX_ = event->position().x();
    draging_ = true;
    scroller_.beginDrag();
    velocity_.reset();
    dragClock_.start();
    velocity_.add(0, event->position());
    event->accept();
}

void ScrollDegreeSliderView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressX_) return event->ignore();
    velocity_.add(dragClock_.elapsed(), event->position());
    scroller_.dragTo(*pressX_ - event->position().x());
    didScroll();
}

void ScrollDegreeSliderView::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressX_) return event->ignore();
    velocity_.add(dragClock_.elapsed(), event->position());
    pressX_.reset();
    // The content moves against the finger's direction of travel.
    if (scroller_.endDrag(-velocity_.velocity().x()))
        ticker_->start();
    else
        comeToRest();
}

void ScrollDegreeSliderView::wheelEvent(QWheelEvent* event) {
    double delta = 0;
    if (!event->pixelDelta().isNull()) {
        const QPoint d = event->pixelDelta();
        delta = -(std::abs(d.x()) >= std::abs(d.y()) ? d.x() : d.y());
    } else {
        const QPoint d = event->angleDelta();
        delta = -(std::abs(d.x()) >= std::abs(d.y()) ? d.x() : d.y()) / kWheelNotch * scale_.tickSpacing();
    }
    if (delta == 0) return event->ignore();
    if (pressX_) return event->accept();
    if (!draging_ || !wheelRest_->isActive()) {
        scrollAnimation_->stop();
        ticker_->stop();
        draging_ = true;
        wheelDelta_ = 0;
        scroller_.beginDrag();
    }
    wheelDelta_ += delta;
    scroller_.dragTo(wheelDelta_);
    didScroll();
    wheelRest_->start();
    event->accept();
}

void ScrollDegreeSliderView::keyPressEvent(QKeyEvent* event) {
    const int direction = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (direction == 0 || pressX_ || ticker_->isActive()) return QWidget::keyPressEvent(event);
    scrollAnimation_->stop();
    const double target =
        std::clamp(offset() + direction * scale_.tickSpacing(), 0.0, double(scale_.maxOffset()));
    draging_ = true;
    scrollTo(target);
    comeToRest();
}

void ScrollDegreeSliderView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect strip(0, kStripTop, width(), kStripHeight);
    p.save();
    p.setClipRect(strip);
    paintTicks(p, strip);
    p.restore();

    p.setRenderHint(QPainter::Antialiasing);
    const double mx = width() / 2.0 - 0.5 - kMarkerSize / 2.0;
    const QPointF marker[3] = {
        {mx, double(kStripTop)}, {mx + 16, double(kStripTop)}, {mx + 8, kStripTop + 8.0}};
    p.setPen(QPen(kMarkerColor, 1));
    p.setBrush(kMarkerColor);
    p.drawPolygon(marker, 3);
}

void ScrollDegreeSliderView::paintTicks(QPainter& p, const QRect& strip) {
    const int spacing = scale_.tickSpacing();
    const int ticks = scale_.stepNum() * scale_.betweenNum();
    const double origin = scale_.headerWidth() - offset();  // x of tick 0
    const int first = std::max(0, int(std::floor((-origin - 40) / spacing)));
    const int last = std::min(ticks, int(std::ceil((width() - origin + 40) / spacing)));
    QPen pen(QColor(255, 0, 0), 1);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const double top = strip.top();
    for (int j = first; j <= last; ++j) {
        const double x = std::round(origin + j * spacing) + 0.5;
        const bool major = j % scale_.betweenNum() == 0;
        p.drawLine(QPointF(x, top), QPointF(x, top + (major ? kMajorTick : kMinorTick)));
    }
    p.setPen(Qt::black);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (int j = first; j <= last; ++j) {
        if (j % scale_.betweenNum() != 0) continue;
        const double x = std::round(origin + j * spacing) + 0.5;
        // Every label names the value at its tick, the last one included: a
        // range that does not fill the last segment ends below its maximum,
        // and the strip must not promise a value it cannot reach.
        paintLabel(p, x, top,
                   RulerScale::tickLabel(scale_.minValue() + scale_.step() * float(j)) + rulerUnit_);
    }
}

void ScrollDegreeSliderView::paintLabel(QPainter& p, double x, double top, const QString& text) {
    const double lw = QFontMetricsF(p.font()).horizontalAdvance(text);
    // A label the strip's edge would cut in half is left out until it has
    // scrolled in whole: half a number reads as another number.
    if (x - lw / 2 < 0 || x + lw / 2 > width()) return;
    p.drawText(QRectF(x - lw / 2, top + kStripHeight - 20, lw, 14), Qt::AlignCenter, text);
}

}  // namespace copybook::ui
