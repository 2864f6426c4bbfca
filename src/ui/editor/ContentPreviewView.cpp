#include "ui/editor/ContentPreviewView.h"

#include "core/sheet/SheetRenderer.h"
#include "ui/widgets/ViewportScroller.h"

#include <QApplication>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QScrollBar>
#include <cmath>

namespace copybook::ui {

ContentPreviewView::ContentPreviewView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Painting covers every pixel; Qt need not clear first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // Touch reaches the viewport for the pinch; one finger arrives as the
    // mouse and scrolls through the scroller like a mouse drag.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->grabGesture(Qt::PinchGesture);
    m_scroller = new ViewportScroller(this, Qt::Vertical);
    verticalScrollBar()->setSingleStep(20);
}

ContentPreviewView::~ContentPreviewView() = default;

void ContentPreviewView::setSheetWidth(double width) { m_sheetWidth = std::max(0.0, width); }

double ContentPreviewView::layoutWidth() const {
    return m_sheetWidth > 0 ? m_sheetWidth : std::max(1, viewport()->width());
}

double ContentPreviewView::sheetWidth() const { return m_renderer ? m_renderer->width() : layoutWidth(); }

double ContentPreviewView::scale() const {
    const double width = sheetWidth();
    return width > 0 ? viewport()->width() / width : 1.0;
}

void ContentPreviewView::setGlyphCache(GlyphCache* cache) {
    m_glyphCache = cache;
    if (m_renderer) m_renderer->setGlyphCache(cache);
    viewport()->update();
}

void ContentPreviewView::refresh() {
    if (!m_bookconfig) return;
    const double width = layoutWidth();
    if (m_renderer && m_shownConfig == *m_bookconfig && m_shownMode == m_modeType &&
        m_shownDePunctuation == m_dePunctuation && m_shownWidth == width)
        return;
    auto next = std::make_unique<SheetRenderer>(*m_bookconfig, m_modeType, m_dePunctuation, width);
    next->setTextHidden(m_textHidden);
    next->setGlyphCache(m_glyphCache);
    if (!m_renderer || !(m_renderer->rows() == next->rows()) ||
        m_renderer->layout().rowHeight != next->layout().rowHeight ||
        m_renderer->layout().space != next->layout().space)
        ++m_rowReloads;
    m_renderer = std::move(next);
    m_shownConfig = *m_bookconfig;
    m_shownMode = m_modeType;
    m_shownDePunctuation = m_dePunctuation;
    m_shownWidth = width;
    updateScrollRange();
    viewport()->update();
}

void ContentPreviewView::setTextHidden(bool hidden) {
    if (hidden == m_textHidden) return;
    m_textHidden = hidden;
    if (m_renderer) m_renderer->setTextHidden(hidden);
    viewport()->update();
}

double ContentPreviewView::scrollOffset() const {
    const double s = scale();
    return s > 0 ? verticalScrollBar()->value() / s : 0;
}

void ContentPreviewView::scrollToSheetY(double y) {
    verticalScrollBar()->setValue(static_cast<int>(std::lround(y * scale())));
}

void ContentPreviewView::updateScrollRange() {
    if (!m_renderer) {
        verticalScrollBar()->setRange(0, 0);
        return;
    }
    // Like a text view: the text's own height, pushed down by its top
    // offset, is what can be scrolled through; the rows follow. Ink that
    // reaches further (a text taller than its rows) can be scrolled to.
    const double content = std::max(m_renderer->contentBottom(), m_renderer->textInkBottom());
    const int max = static_cast<int>(std::ceil(content * scale())) - viewport()->height();
    verticalScrollBar()->setRange(0, std::max(0, max));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void ContentPreviewView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    if (!m_renderer) {
        painter.fillRect(exposed, Qt::white);
        return;
    }
    const double s = scale();
    const int offset = verticalScrollBar()->value();
    // Whole device pixels of scrolling, so what scrolls in meets what was
    // moved without a seam.
    painter.translate(0, -offset);
    painter.scale(s, s);
    const QRectF sheetClip(exposed.left() / s, (exposed.top() + offset) / s, exposed.width() / s,
                           exposed.height() / s);
    m_renderer->paint(painter, sheetClip);
}

void ContentPreviewView::scrollContentsBy(int, int dy) {
    // The pixels already painted move; only the strip that comes in is
    // painted anew.
    viewport()->scroll(0, dy);
}

void ContentPreviewView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (m_renderer && m_sheetWidth <= 0 && m_renderer->width() != layoutWidth()) refresh();
    updateScrollRange();
}

bool ContentPreviewView::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::Gesture: {
            auto* gestureEvent = static_cast<QGestureEvent*>(event);
            if (auto* pinch = static_cast<QPinchGesture*>(gestureEvent->gesture(Qt::PinchGesture))) {
                if (pinch->state() == Qt::GestureStarted) {
                    m_scroller->cancel();
                    Q_EMIT pinchStarted();
                }
                if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
                    Q_EMIT pinchChanged(pinch->scaleFactor());
                gestureEvent->accept(pinch);
                return true;
            }
            break;
        }
        case QEvent::NativeGesture: {
            auto* native = static_cast<QNativeGestureEvent*>(event);
            if (native->gestureType() == Qt::BeginNativeGesture) Q_EMIT pinchStarted();
            // A touchpad reports how much the pinch grew since the last event.
            if (native->gestureType() == Qt::ZoomNativeGesture) Q_EMIT pinchChanged(1.0 + native->value());
            return true;
        }
        default:
            break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ContentPreviewView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        const int delta = event->angleDelta().y();
        if (delta != 0) Q_EMIT zoomWheel(delta);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

// Drags along the sheet never get here (the scroller takes them); a press
// that does is a tap unless the pointer then moved across.
void ContentPreviewView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    m_pressAt = event->position().toPoint();
    event->accept();
}

void ContentPreviewView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressAt) return QAbstractScrollArea::mouseReleaseEvent(event);
    const QPoint moved = event->position().toPoint() - *m_pressAt;
    m_pressAt.reset();
    event->accept();
    if (moved.manhattanLength() < QApplication::startDragDistance()) Q_EMIT tapped();
}

}  // namespace copybook::ui
