#pragma once

#include "core/ink/Drawing.h"
#include "core/ink/DrawingChange.h"
#include "core/ink/StrokeRasterizer.h"

#include <QImage>
#include <QRect>
#include <QRectF>

#include <utility>
#include <vector>

class QPainter;

namespace copybook::ui {

// The committed strokes of the visible part of a drawing, as device pixels,
// kept so that a change costs only what it touched:
// - scrolling renders only the strip that comes into view, into the rows
//   that left it: the rows are a ring, so the pixels that stay never move;
// - strokes added at the end are painted over what is there;
// - any other change (erase, undo) re-renders only the area the removed and
//   added strokes cover;
// - a full render (first paint, zoom or size change) splits the area into
//   bands rendered in parallel.
// Every path paints exactly what StrokeRenderer paints for the whole area:
// each fills the renderer's own outlines, kept per stroke at the layer's
// scale and moved by whole pixels, and only clips.
class StrokeLayer {
public:
    // `pixels` device pixels at `devicePixelRatio`, showing the drawing at
    // `zoom` screen points per drawing point. A change empties the layer.
    void setGeometry(QSize pixels, double devicePixelRatio, double zoom);
    // The device pixel row of the content shown at the layer's top.
    void scrollTo(int offsetPixels);
    int offsetPixels() const { return m_offset; }

    // Takes the new drawing, repainting what differs from the last one if
    // the layer holds pixels. Returns the drawing rectangle that changed.
    QRectF setDrawing(const Drawing& drawing);
    // Makes `change` in the drawing it holds (the only copy the canvas
    // keeps), repainting what it touched; an appended stroke costs that
    // stroke alone, whatever the drawing's size.
    QRectF applyChange(const DrawingChange& change);
    const Drawing& drawing() const { return m_drawing; }

    void invalidate() { m_valid = false; }
    // The layer in device pixels (its own ratio is 1), rendered if it is
    // not, its rows put in view order.
    const QImage& image();
    // Draws the layer's pixels under `widgetRect` (in the painter's logical
    // pixels, `devicePixelRatio` device pixels each) there, rendered if
    // they are not, without putting the rows in order.
    void draw(QPainter& painter, const QRect& widgetRect, double devicePixelRatio);

    double pixelsPerPoint() const { return m_zoom * m_dpr; }
    // What the kept outlines take, in bytes, and how many strokes have one.
    size_t outlineBytes() const { return m_outlineBytes; }
    qsizetype outlinesKept() const;

private:
    // A stroke's outline at the layer's scale, kept while the stroke and the
    // scale stay: a scroll renders the strokes of the strip it brings in,
    // most of them seen before. Kept as steps from point to point, half the
    // size of the points, when every step fits 16 bits (128 pixels).
    struct KeptOutline {
        std::vector<qint16> steps;  // x, y from the point before, the first from `first`
        std::vector<qint32> xy;     // else the points themselves
        qint32 firstX = 0;
        qint32 firstY = 0;
        StrokeRasterizer::Extent extent;
        bool built = false;

        static KeptOutline of(std::vector<qint32> xy);
        size_t bytes() const { return steps.capacity() * sizeof(qint16) + xy.capacity() * sizeof(qint32); }
        // The points, in `scratch` when they are kept as steps.
        const std::vector<qint32>& points(std::vector<qint32>& scratch) const;
    };

    // Clears and re-renders `area` (layer pixels) from the drawing.
    void render(const QRect& area);
    void renderBand(QImage& band, int top, int left, int width) const;
    // The rows of the image (its pixels at `bits`) that show the layer's
    // rows [top, top + height), with no copy; they must not wrap round the
    // ring.
    QImage rowsOf(uchar* bits, int top, int height) const;
    // Layer rows [top, bottom) cut where the ring wraps, in view order:
    // each piece lies in one run of the image's rows.
    std::vector<std::pair<int, int>> piecesOf(int top, int bottom) const;
    // Puts the image's rows in view order (the ring starts at its top).
    void unwrap();
    void paintStrokes(qsizetype from, qsizetype to);
    // Fills stroke `i` from its kept outline.
    void fillKept(StrokeRasterizer& raster, qsizetype i, QPoint shift, std::vector<qint32>& scratch) const;
    // Builds the outlines not kept of the strokes in [from, to) whose
    // bounds reach `wanted` (drawing coordinates), in parallel.
    void keepOutlines(const QRectF& wanted, qsizetype from, qsizetype to);
    void forgetOutline(KeptOutline& outline);
    // Over the budget, forgets the outlines of strokes out of view.
    void trimOutlines();
    QRectF drawingRect(const QRect& area) const;
    QRect layerRect(const QRectF& drawingRect) const;

    QImage m_image;
    double m_dpr = 1;
    double m_zoom = 1;
    int m_offset = 0;
    int m_ring = 0;  // the image row holding the layer's top row
    bool m_valid = false;
    Drawing m_drawing;
    std::vector<QRectF> m_bounds;         // one per stroke, so lookups never walk points
    std::vector<KeptOutline> m_outlines;  // one per stroke
    size_t m_outlineBytes = 0;
    size_t m_outlinesBuilt = 0;
};

}  // namespace copybook::ui
