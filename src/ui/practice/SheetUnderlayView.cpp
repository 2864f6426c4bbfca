/*
 * Paints the sheet through a renderer that setSheet builds anew each time, carrying the
 * hidden-text state and glyph cache over to it. Painting scales renderer points by the widget's
 * width over the renderer's width and shifts them by the content offset.
 */
#include "ui/practice/SheetUnderlayView.h"

#include "core/sheet/SheetRenderer.h"

#include <QPaintEvent>
#include <QPainter>

namespace copybook::ui {

SheetUnderlayView::SheetUnderlayView(QWidget* parent) : QWidget(parent) {
    // Qt skips erasing the background, so each paint covers its rect itself; without a renderer
    // that is the white fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SheetUnderlayView::~SheetUnderlayView() = default;

void SheetUnderlayView::setSheet(const BookConfig& config, ModeType mode, bool dePunctuation,
                                 double layoutWidth) {
    // Read before the old renderer is replaced, so hidden text stays hidden across a rebuild.
    const bool hidden = isTextHidden();
    m_renderer = std::make_unique<SheetRenderer>(config, mode, dePunctuation, layoutWidth);
    m_renderer->setTextHidden(hidden);
    m_renderer->setGlyphCache(m_glyphCache);
    update();
}

void SheetUnderlayView::setGlyphCache(GlyphCache* cache) {
    m_glyphCache = cache;
    if (m_renderer) m_renderer->setGlyphCache(cache);
    update();
}

void SheetUnderlayView::setTextHidden(bool hidden) {
    // With no renderer the call is dropped, and the next setSheet starts with the text shown.
    if (!m_renderer) return;
    m_renderer->setTextHidden(hidden);
    update();
}

bool SheetUnderlayView::isTextHidden() const { return m_renderer && m_renderer->isTextHidden(); }

void SheetUnderlayView::setContentOffset(double offset) {
    if (offset == m_offset) return;
    m_offset = offset;
    update();
}

double SheetUnderlayView::scale() const {
    // A 384-wide widget over a 768-wide renderer gives 0.5; a renderer width of 0 falls back to 1.
    return m_renderer && m_renderer->width() > 0 ? width() / m_renderer->width() : 1.0;
}

double SheetUnderlayView::textContentHeight() const {
    return m_renderer ? m_renderer->textContentHeight() * scale() : 0;
}
double SheetUnderlayView::rowHeight() const {
    return m_renderer ? m_renderer->layout().rowHeight * scale() : 0;
}
double SheetUnderlayView::rowSpacing() const { return m_renderer ? m_renderer->layout().space * scale() : 0; }

void SheetUnderlayView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (!m_renderer) {
        p.fillRect(event->rect(), Qt::white);
        return;
    }
    const double s = scale();
    // The translation comes before the scale, so the offset is in widget pixels, not sheet points.
    p.translate(0, -m_offset);
    p.scale(s, s);
    // The dirty rect is moved into content coordinates and divided by the scale: y 0 to 100 at
    // offset 200 and scale 0.5 becomes sheet y 400 to 600.
    const QRectF clip = QRectF(event->rect()).translated(0, m_offset);
    m_renderer->paint(p, QRectF(clip.x() / s, clip.y() / s, clip.width() / s, clip.height() / s));
}

}  // namespace copybook::ui
