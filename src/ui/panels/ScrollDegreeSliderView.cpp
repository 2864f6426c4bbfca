/*
 * Implements the ruler widget. RulerScale turns offsets into values, and KineticScroller holds the
 * offset and its motion. Mouse drags, wheel or touchpad gestures, arrow keys and programmatic
 * setCurrentValue all move the same scroller. A FrameTicker steps glides each frame, and the
 * m_wheelRest timer marks the end of a wheel gesture. Every offset change goes through didScroll,
 * which repaints and emits the clamped value. comeToRest snaps the offset to a tick, emits the end
 * value and only then clears m_draging.
 */
#include "ui/panels/ScrollDegreeSliderView.h"

#include "ui/shell/Style.h"
#include "ui/widgets/FrameTicker.h"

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
// Tick lengths are measured from the strip height: major ticks are 10 points longer than minor
// ones.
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
      m_scale(minValue, maxValue, step, betweenNum, tickSpacing, frame.width()),
      m_rulerUnit(rulerUnit) {
    setGeometry(frame);
    setFixedSize(frame.size());
    setFocusPolicy(Qt::WheelFocus);
    // The rubber band stretches relative to the ruler's own width.
    m_scroller.setRange(m_scale.maxOffset(), frame.width());

    m_valueBox = new QLabel(this);
    // The value box runs from 60 left of centre to 20 right of it, right-aligned, leaving 10
    // points before the unit label.
    m_valueBox->setGeometry(frame.width() / 2 - 60, kValueTop, 80, 40);
    QFont valueFont = m_valueBox->font();
    valueFont.setPixelSize(18);
    m_valueBox->setFont(valueFont);
    m_valueBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_valueBox->setStyleSheet(QStringLiteral("color: black;"));
    m_valueBox->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_unitLabel = new QLabel(m_rulerUnit, this);
    m_unitLabel->setGeometry(frame.width() / 2 + 30, kValueTop, 40, 40);
    m_unitLabel->setStyleSheet(QStringLiteral("color: red;"));
    m_unitLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QScreen* screen = parent ? parent->screen() : nullptr;
    // Frames follow the parent screen's refresh rate, or 60 Hz when there is no parent or screen.
    m_ticker = new FrameTicker(screen ? screen->refreshRate() : 60.0, this);
    connect(m_ticker, &FrameTicker::frame, this, [this](double dt) {
        const bool moving = m_scroller.step(dt);
        didScroll();
        // When a glide or spring-back stops, the ticker halts and comeToRest snaps to a tick and
        // reports the end.
        if (!moving) {
            m_ticker->stop();
            comeToRest();
        }
    });
    m_scrollAnimation = new QVariantAnimation(this);
    m_scrollAnimation->setDuration(250);
    m_scrollAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_scrollAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { scrollTo(v.toDouble()); });
    m_wheelRest = new QTimer(this);
    m_wheelRest->setSingleShot(true);
    m_wheelRest->setInterval(kWheelRestMs);
    connect(m_wheelRest, &QTimer::timeout, this, [this] {
        // With zero release speed, a glide follows only when the strip is stretched past an end,
        // to spring back; otherwise the gesture ends at once.
        if (m_scroller.endDrag(0))
            m_ticker->start();
        else
            comeToRest();
    });
    m_valueBox->setText(m_scale.displayText(minValue));
}

QString ScrollDegreeSliderView::valueText() const { return m_valueBox->text(); }

void ScrollDegreeSliderView::setCurrentValue(float value, bool animated) {
    m_fileRealValue = value;
    m_valueBox->setText(QString::asprintf("%.1f", double(value)));
    const double target = m_scale.offsetFor(value);
    m_scrollAnimation->stop();
    // A hidden ruler jumps straight to the target instead of animating.
    if (animated && isVisible()) {
        m_scrollAnimation->setStartValue(offset());
        m_scrollAnimation->setEndValue(target);
        m_scrollAnimation->start();
    } else {
        scrollTo(target);
    }
}

void ScrollDegreeSliderView::setRealValueAndAnimated(double position, bool animated) {
    m_fileRealValue = float(position);
    m_valueBox->setText(
        QString::asprintf("%.1f", double(m_scale.minValue() + float(position) * m_scale.step())));
    const double target = m_scale.offsetForPosition(position);
    m_scrollAnimation->stop();
    if (animated && isVisible()) {
        m_scrollAnimation->setStartValue(offset());
        m_scrollAnimation->setEndValue(target);
        m_scrollAnimation->start();
    } else {
        scrollTo(target);
    }
}

float ScrollDegreeSliderView::currentValue() {
    const float value = m_scale.valueAt(offset());
    // Reading the value refreshes the value box only when m_scrollByHand is set; otherwise the box
    // keeps the text the setters wrote.
    if (m_scrollByHand) m_valueBox->setText(m_scale.displayText(value));
    return value;
}

void ScrollDegreeSliderView::scrollTo(double o) {
    m_scroller.scrollTo(o);
    didScroll();
}

// Reported values stay on the ruler even while it is stretched past an end:
// receivers pass them on as sheet sizes.
void ScrollDegreeSliderView::didScroll() {
    update();
    Q_EMIT degreeSliderDidScroll(m_scale.clampToRuler(currentValue()));
}

void ScrollDegreeSliderView::comeToRest() {
    // Snaps to the tick at or before the offset: offset 30 with spacing 12 gives position 2.5,
    // which lands on offset 24, with no animation.
    setRealValueAndAnimated(offset() / m_scale.tickSpacing(), false);
    const float value = currentValue();
    Q_EMIT degreeSliderDidEndScroll(m_scale.clampToRuler(value));
    // Cleared only after the end signal, so a receiver checking draging() still sees this rest as
    // the end of a user scroll.
    m_draging = false;
}

void ScrollDegreeSliderView::mousePressEvent(QMouseEvent* event) {
    // Presses above the strip, or with another button, are ignored so they reach the parent.
    if (event->button() != Qt::LeftButton || event->position().y() < kStripTop) return event->ignore();
    // Any animation, glide or wheel gesture stops, so the finger takes over at the current offset.
    m_scrollAnimation->stop();
    m_ticker->stop();
    m_wheelRest->stop();
    m_pressX = event->position().x();
    m_draging = true;
    m_scroller.beginDrag();
    m_velocity.reset();
    m_velocity.add(qint64(event->timestamp()), event->position());
    event->accept();
}

void ScrollDegreeSliderView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressX) return event->ignore();
    m_velocity.add(qint64(event->timestamp()), event->position());
    // Moving the finger 10 points left raises the offset by 10, since content follows the finger.
    m_scroller.dragTo(*m_pressX - event->position().x());
    didScroll();
}

void ScrollDegreeSliderView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pressX) return event->ignore();
    m_velocity.add(qint64(event->timestamp()), event->position());
    m_pressX.reset();
    // The content moves against the finger's direction of travel.
    if (m_scroller.endDrag(-m_velocity.velocity().x()))
        m_ticker->start();
    else
        comeToRest();
}

void ScrollDegreeSliderView::wheelEvent(QWheelEvent* event) {
    double delta = 0;
    if (!event->pixelDelta().isNull()) {
        const QPoint d = event->pixelDelta();
        // The axis that moved more decides, so a vertical wheel or swipe also moves this
        // horizontal ruler.
        delta = -(std::abs(d.x()) >= std::abs(d.y()) ? d.x() : d.y());
    } else {
        const QPoint d = event->angleDelta();
        // One 120-unit notch moves one tick spacing, for example 12 points.
        delta = -(std::abs(d.x()) >= std::abs(d.y()) ? d.x() : d.y()) / kWheelNotch * m_scale.tickSpacing();
    }
    if (delta == 0) return event->ignore();
    // While the mouse is held, wheel events are swallowed without moving the ruler.
    if (m_pressX) return event->accept();
    // A new wheel gesture starts when none is active or the rest timer has lapsed: the total
    // resets and the drag restarts from the current offset.
    if (!m_draging || !m_wheelRest->isActive()) {
        m_scrollAnimation->stop();
        m_ticker->stop();
        m_draging = true;
        m_wheelDelta = 0;
        m_scroller.beginDrag();
    }
    // dragTo takes the total movement since beginDrag, so the deltas add up across the gesture.
    m_wheelDelta += delta;
    m_scroller.dragTo(m_wheelDelta);
    didScroll();
    // Each event restarts the timer, so the gesture ends 150 ms after its last event.
    m_wheelRest->start();
    event->accept();
}

void ScrollDegreeSliderView::keyPressEvent(QKeyEvent* event) {
    const int direction = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    // Arrow keys are ignored during a drag or glide; any other key goes to the base class.
    if (direction == 0 || m_pressX || m_ticker->isActive()) return QWidget::keyPressEvent(event);
    m_scrollAnimation->stop();
    const double target =
        std::clamp(offset() + direction * m_scale.tickSpacing(), 0.0, double(m_scale.maxOffset()));
    // Marked as user input, so both the scroll and the rest report pass the panel's filter.
    m_draging = true;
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
    // A 16-point triangle whose tip points down 8 points at the ruler's centre.
    const double mx = width() / 2.0 - 0.5 - kMarkerSize / 2.0;
    const QPointF marker[3] = {
        {mx, double(kStripTop)}, {mx + 16, double(kStripTop)}, {mx + 8, kStripTop + 8.0}};
    p.setPen(QPen(kMarkerColor, 1));
    p.setBrush(kMarkerColor);
    p.drawPolygon(marker, 3);
}

void ScrollDegreeSliderView::paintTicks(QPainter& p, const QRect& strip) {
    const int spacing = m_scale.tickSpacing();
    const int ticks = m_scale.stepNum() * m_scale.betweenNum();
    // headerWidth is half the ruler width, so at offset 0 tick 0 sits under the centre marker.
    const double origin = m_scale.headerWidth() - offset();  // x of tick 0
    // Only ticks inside the visible width plus a 40-point margin on each side are drawn.
    const int first = std::max(0, int(std::floor((-origin - 40) / spacing)));
    const int last = std::min(ticks, int(std::ceil((width() - origin + 40) / spacing)));
    QPen pen(QColor(255, 0, 0), 1);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const double top = strip.top();
    for (int j = first; j <= last; ++j) {
        // Rounding, then adding 0.5, centres each 1-pixel line on a pixel so it draws sharp.
        const double x = std::round(origin + j * spacing) + 0.5;
        // Every betweenNum-th tick is long and carries a label.
        const bool major = j % m_scale.betweenNum() == 0;
        p.drawLine(QPointF(x, top), QPointF(x, top + (major ? kMajorTick : kMinorTick)));
    }
    p.setPen(Qt::black);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (int j = first; j <= last; ++j) {
        if (j % m_scale.betweenNum() != 0) continue;
        const double x = std::round(origin + j * spacing) + 0.5;
        // Every label names the value at its tick, the last one included: a
        // range that does not fill the last segment ends below its maximum,
        // and the strip must not promise a value it cannot reach.
        paintLabel(p, x, top,
                   RulerScale::tickLabel(m_scale.minValue() + m_scale.step() * float(j)) + m_rulerUnit);
    }
}

void ScrollDegreeSliderView::paintLabel(QPainter& p, double x, double top, const QString& text) {
    const double lw = QFontMetricsF(p.font()).horizontalAdvance(text);
    // A label the strip's edge would cut in half is left out until it has
    // scrolled in whole: half a number reads as another number.
    if (x - lw / 2 < 0 || x + lw / 2 > width()) return;
    // The label is centred on its tick, 14 points tall and 20 points above the strip's bottom.
    p.drawText(QRectF(x - lw / 2, top + kStripHeight - 20, lw, 14), Qt::AlignCenter, text);
}

}  // namespace copybook::ui
