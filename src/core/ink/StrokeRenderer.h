#pragma once

#include "core/ink/Drawing.h"
#include "core/ink/StrokeRasterizer.h"

#include <QImage>
#include <QPoint>
#include <QRectF>

#include <vector>

class QPainter;
class QTransform;

namespace copybook {

// The one way strokes become pixels or vectors: the canvas, draft preview
// images, thumbnails and exports all draw through here, so they agree.
// Each stroke is one filled outline: its width follows the pressure along a
// smoothed curve and its ends are rounded into the outline, so there is no
// separate dot at either end and overlapping parts of a translucent stroke
// are not darker.
class StrokeRenderer {
public:
    // Draws the strokes that reach `rect` (drawing coordinates; a null rect
    // means all) with the painter's current transform. On an image with
    // nothing unusual in the painter (see StrokeRasterizer) the pixels come
    // from our own rasterizer, elsewhere from the painter's vectors.
    static void render(QPainter& painter, const Drawing& drawing, const QRectF& rect = QRectF());
    static void renderStroke(QPainter& painter, const InkStroke& stroke);
    // Straight to pixels: `toPixels` maps drawing points to the raster's
    // image (scale and translation only).
    static void renderStroke(StrokeRasterizer& raster, const QTransform& toPixels, const InkStroke& stroke);

    // The stroke's outline at `pixelsPerPoint` and no translation, snapped
    // for the rasterizer (StrokeRasterizer::snap): empty when it cannot be
    // filled. Filled `shift` pixels away it gives exactly the pixels of
    // renderStroke() with that scale and translation, so a canvas can keep
    // outlines across scrolls.
    static std::vector<qint32> snappedOutline(const InkStroke& stroke, double pixelsPerPoint);
    static void fillOutline(StrokeRasterizer& raster, const std::vector<qint32>& outline, const Ink& ink,
                            QPoint shift);
    // The same, given the outline's extent (StrokeRasterizer::extentOf).
    static void fillOutline(StrokeRasterizer& raster, const std::vector<qint32>& outline, const Ink& ink,
                            QPoint shift, const StrokeRasterizer::Extent& extent);

    // `rect` of the drawing at `scale` pixels per point on a transparent
    // image of rect.size() × scale pixels (rounded up).
    static QImage image(const Drawing& drawing, const QRectF& rect, double scale);
};

}  // namespace copybook
