#pragma once

#include "core/ink/Drawing.h"
#include "core/ink/DrawingChange.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <vector>

namespace copybook::ui {

// The committed strokes of the visible part of a drawing, as device pixels,
// kept so that a change costs only what it touched:
// - scrolling moves the pixels already there and renders only the strip
//   that comes into view;
// - strokes added at the end are painted over what is there;
// - any other change (erase, undo) re-renders only the area the removed and
//   added strokes cover;
// - a full render (first paint, zoom or size change) splits the area into
//   bands rendered in parallel.
// Every path paints exactly what StrokeRenderer paints for the whole area,
// since each one uses the same transform and only clips.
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
    // The layer in device pixels (its own ratio is 1), rendered if it is not.
    const QImage& image();

    double pixelsPerPoint() const { return m_zoom * m_dpr; }

private:
    // Clears and re-renders `area` (layer pixels) from the drawing.
    void render(const QRect& area);
    void renderBand(QImage& band, int top, int left, int width) const;
    void paintStrokes(qsizetype from, qsizetype to);
    QRectF drawingRect(const QRect& area) const;
    // Drawing points to the pixels of the layer's rows from `top` down.
    QTransform toLayerPixels(int top) const;
    QRect layerRect(const QRectF& drawingRect) const;

    QImage m_image;
    double m_dpr = 1;
    double m_zoom = 1;
    int m_offset = 0;
    bool m_valid = false;
    Drawing m_drawing;
    std::vector<QRectF> m_bounds;  // one per stroke, so lookups never walk points
};

}  // namespace copybook::ui
