/*
 * Turns tablet, touch, mouse and wheel input into strokes, erasures and scrolling of a drawing
 * shown through a StrokeLayer. Events become InputSamples in drawing points and go through
 * pointer(): the ink tool grows a live StrokeBuilder that is painted directly over the layer until
 * the lift commits it, and the other tools erase as the pointer moves. Committed edits are pushed
 * as DrawingChangeCommands on the undo stack, whose callback is applyChange(), which repaints only
 * the widget area the layer reports changed. syncLayer() runs before the layer is used, so its
 * size, scale and scroll follow the widget's.
 */
#include "ui/practice/StylusCanvasView.h"

#include "core/ink/StrokeRenderer.h"
#include "ui/practice/DrawingChangeCommand.h"
#include "ui/practice/InkEraser.h"
#include "ui/practice/PracticeRules.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace copybook::ui {

namespace {

// Sample times are seconds since 1970, at millisecond resolution.
double nowSeconds() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

}  // namespace

StylusCanvasView::StylusCanvasView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    // With tablet tracking off, the pen's hover moves are not delivered, only those while it is
    // down.
    setAttribute(Qt::WA_TabletTracking, false);
    setFocusPolicy(Qt::StrongFocus);
    m_undo.setUndoLimit(kUndoLimit);
}

// No undo step is pushed here, and a stroke in progress is dropped rather than committed.
void StylusCanvasView::setDrawing(const Drawing& drawing) {
    m_live.reset();
    applyChange(DrawingChange::between(this->drawing(), drawing));
}

// An identical drawing pushes no undo step.
void StylusCanvasView::replaceDrawing(const Drawing& drawing, const QString& stepName) {
    m_live.reset();
    DrawingChange change = DrawingChange::between(this->drawing(), drawing);
    if (change.isEmpty()) return;
    m_undo.push(new DrawingChangeCommand(stepName, std::move(change),
                                         [this](const DrawingChange& c) { applyChange(c); }));
}

void StylusCanvasView::applyChange(const DrawingChange& change) {
    if (change.isEmpty()) return;
    // The layer must have the widget's current size, zoom and scroll before it applies the change,
    // or its changed rectangle and toWidget() would use different offsets.
    syncLayer();
    const QRectF changed = m_layer.applyChange(change);
    if (!changed.isEmpty()) update(toWidget(changed).toAlignedRect().intersected(rect()));
    Q_EMIT drawingChanged();
}

void StylusCanvasView::setTool(const CanvasTool& tool) { m_tool = tool; }

void StylusCanvasView::setPaperColor(const QColor& color) {
    m_paper = color;
    update();
}

double StylusCanvasView::zoom() const { return PracticeRules::zoom(std::max(1, width())); }

double StylusCanvasView::maximumOffset() const {
    return std::max(0.0, m_contentHeight + m_bottomInset - height());
}

void StylusCanvasView::setContentOffset(double offset) {
    // Whole device pixels, so the layer's pixels move without resampling.
    const double dpr = devicePixelRatioF();
    // Offsets snap to device pixels, and the maximum is floored so that rounding cannot pass it:
    // at a ratio of 1.5, 10.4 becomes round(15.6) / 1.5 = 10.667.
    const double maximum = std::floor(maximumOffset() * dpr) / dpr;
    offset = std::clamp(std::round(offset * dpr) / dpr, 0.0, maximum);
    if (offset == m_offset) return;
    // A positive dy means the offset fell, so the content moves down in the widget.
    const double dy = m_offset - offset;
    m_offset = offset;
    // By whole pixels at a whole ratio, what stays in view is what was
    // painted, moved: the window moves it (where nothing shows through from
    // below) and paints only the strip that came in.
    if (dpr == std::floor(dpr) && dy == std::round(dy) && std::abs(dy) < height())
        scroll(0, int(dy), rect());
    else
        update();
    Q_EMIT scrolled(m_offset);
}

void StylusCanvasView::setContentHeight(double height) {
    m_contentHeight = height;
    // Re-clamps the current offset against the new limit.
    setContentOffset(m_offset);
}

void StylusCanvasView::setBottomInset(double inset) {
    m_bottomInset = std::max(0.0, inset);
    setContentOffset(m_offset);
}

QPointF StylusCanvasView::toDrawing(QPointF p) const {
    const double z = zoom();
    return {p.x() / z, (p.y() + m_offset) / z};
}

QRectF StylusCanvasView::toWidget(const QRectF& r) const {
    const double z = zoom();
    return {r.x() * z, r.y() * z - m_offset, r.width() * z, r.height() * z};
}

double StylusCanvasView::pixelsPerPoint() const { return zoom() * devicePixelRatioF(); }

// setGeometry() returns early when nothing changed, so calling this on every paint and change
// costs little; the scroll is passed in whole device rows.
void StylusCanvasView::syncLayer() {
    const qreal dpr = devicePixelRatioF();
    m_layer.setGeometry((QSizeF(size()) * dpr).toSize(), dpr, zoom());
    m_layer.scrollTo(int(std::lround(m_offset * dpr)));
}

void StylusCanvasView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    if (m_paper.alpha() > 0) p.fillRect(r, m_paper);
    syncLayer();
    m_layer.draw(p, r, devicePixelRatioF());
    // The live stroke is drawn in drawing points: the translate and scale map point p to (p.x * z,
    // p.y * z - offset), the same mapping as toWidget().
    if (m_live) {
        p.setClipRect(r);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(0, -m_offset);
        p.scale(zoom(), zoom());
        StrokeRenderer::renderStroke(p, m_live->stroke());
    }
}

void StylusCanvasView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setContentOffset(m_offset);
}

void StylusCanvasView::repaintDrawingRect(const QRectF& drawingRect) {
    if (drawingRect.isEmpty()) return;
    // Clipped to the widget, so a stroke partly outside repaints only what shows.
    m_lastDirty = toWidget(drawingRect).toAlignedRect().intersected(rect());
    if (!m_lastDirty.isEmpty()) update(m_lastDirty);
}

void StylusCanvasView::pointer(Phase phase, const InputSample& sample) {
    // Every tool other than ink erases. The drawing is saved at the press and each event erases
    // along the segment from the last position at once; the lift turns the whole difference into
    // one undo step. A move with no saved start is ignored.
    if (m_tool.kind != CanvasTool::Kind::ink) {
        if (phase == Phase::begin) {
            m_eraseStart = drawing();
            m_lastErase = sample.position;
        }
        if (!m_eraseStart) return;
        eraseAlong(m_lastErase, sample.position);
        m_lastErase = sample.position;
        if (phase == Phase::end) {
            // The pen has erased already: the step keeps what went, to put
            // it back.
            DrawingChange change = DrawingChange::between(*m_eraseStart, drawing());
            m_eraseStart.reset();
            if (!change.isEmpty())
                m_undo.push(new DrawingChangeCommand(
                    QStringLiteral("erase"), std::move(change),
                    [this](const DrawingChange& c) { applyChange(c); }, true));
        }
        return;
    }
    switch (phase) {
        case Phase::begin:
            // The first point already paints, so a tap shows before any move.
            m_live.emplace(m_tool.ink, sample);
            m_live->setPixelsPerPoint(pixelsPerPoint());
            repaintDrawingRect(StrokeBuilder::dirtyRect(m_live->stroke(), 0, pixelsPerPoint()));
            break;
        case Phase::move:
            if (m_live) repaintDrawingRect(m_live->add(sample));
            break;
        case Phase::end:
            // A lift without a live stroke, as after a cancelled touch, commits nothing.
            if (!m_live) return;
            repaintDrawingRect(m_live->finish(sample));
            commitLive();
            break;
    }
}

void StylusCanvasView::commitLive() {
    // The stroke is copied before reset() destroys the builder that owns it.
    const InkStroke stroke = m_live->stroke();
    m_live.reset();
    // The layer paints the appended stroke over what it holds; the step
    // holds that stroke alone.
    m_undo.push(new DrawingChangeCommand(QStringLiteral("stroke"),
                                         DrawingChange::appended(drawing().strokes.size(), stroke),
                                         [this](const DrawingChange& c) { applyChange(c); }));
}

void StylusCanvasView::eraseAlong(QPointF from, QPointF to) {
    // Steps of half the radius, so a fast sweep leaves nothing between events.
    const double r = m_tool.eraserRadius;
    const double distance = std::hypot(to.x() - from.x(), to.y() - from.y());
    // For example, radius 8 and a 20-point sweep give ceil(20 / 4) = 5 steps, that is 6 centres
    // including both ends; a zero-length sweep gives 1 step, with both centres on the same point.
    const int steps = std::max(1, int(std::ceil(distance / (r / 2))));
    Drawing d = drawing();
    bool any = false;
    for (int i = 0; i <= steps; ++i) {
        const QPointF c = from + (to - from) * (double(i) / steps);
        bool changed = false;
        d = m_tool.kind == CanvasTool::Kind::eraseWhole ? InkEraser::eraseWhole(d, c, r, &changed)
                                                        : InkEraser::erasePartial(d, c, r, &changed);
        any = any || changed;
    }
    // The whole segment becomes a single change, so the layer repaints once per event.
    if (any) applyChange(DrawingChange::between(drawing(), d));
}

void StylusCanvasView::tabletEvent(QTabletEvent* event) {
    event->accept();
    InputSample s;
    // Tablet samples always carry pressure and tilt, while finger samples carry neither.
    s.position = toDrawing(event->position());
    s.pressure = event->pressure();
    s.tilt = QPointF(event->xTilt(), event->yTilt());
    s.time = nowSeconds();
    switch (event->type()) {
        case QEvent::TabletPress:
            m_stylusDown = true;
            pointer(Phase::begin, s);
            // stylusSeen is emitted only for the first press this widget receives.
            if (!m_stylusSeen) {
                m_stylusSeen = true;
                Q_EMIT stylusSeen();
            }
            break;
        case QEvent::TabletMove:
            // Moves and lifts count only after a press this widget saw.
            if (m_stylusDown) pointer(Phase::move, s);
            break;
        case QEvent::TabletRelease:
            if (m_stylusDown) pointer(Phase::end, s);
            m_stylusDown = false;
            break;
        default:
            break;
    }
}

void StylusCanvasView::finger(Phase phase, QPointF widgetPoint, double time) {
    // While the stylus is down, touch and mouse input is ignored.
    if (m_stylusDown) return;
    // Whether a gesture pans or draws is decided at its start and held until it ends.
    if (phase == Phase::begin) m_panning = !m_allowsFingerDrawing;
    if (m_panning) {
        // Dragging down by 30 pixels lowers the offset by 30, so the content follows the finger.
        if (phase != Phase::begin) setContentOffset(m_offset - (widgetPoint.y() - m_panLastY));
        m_panLastY = widgetPoint.y();
        if (phase == Phase::end) m_panning = false;
        return;
    }
    InputSample s;
    s.position = toDrawing(widgetPoint);
    s.time = time;
    pointer(phase, s);
}

void StylusCanvasView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    finger(Phase::begin, event->position(), nowSeconds());
}

void StylusCanvasView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) finger(Phase::move, event->position(), nowSeconds());
}

void StylusCanvasView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) finger(Phase::end, event->position(), nowSeconds());
}

void StylusCanvasView::wheelEvent(QWheelEvent* event) {
    // Pixel deltas are used as they are; otherwise one 120-unit wheel notch scrolls 60 pixels.
    const double dy =
        !event->pixelDelta().isNull() ? event->pixelDelta().y() : event->angleDelta().y() / 120.0 * 60;
    setContentOffset(m_offset - dy);
    event->accept();
}

bool StylusCanvasView::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            auto* touch = static_cast<QTouchEvent*>(event);
            // Only the first touch point is followed, and an event without points is still
            // consumed.
            if (touch->points().isEmpty()) return true;
            const Phase phase = event->type() == QEvent::TouchBegin ? Phase::begin
                                : event->type() == QEvent::TouchEnd ? Phase::end
                                                                    : Phase::move;
            finger(phase, touch->points().first().position(), nowSeconds());
            event->accept();
            return true;
        }
        // A cancelled touch drops the live stroke without an undo step and stops any pan.
        case QEvent::TouchCancel:
            m_live.reset();
            m_panning = false;
            update();
            return true;
        default:
            return QWidget::event(event);
    }
}

}  // namespace copybook::ui
