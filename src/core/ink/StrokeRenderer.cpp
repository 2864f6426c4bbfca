#include "core/ink/StrokeRenderer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "core/ink/StrokeRasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace copybook {

namespace {

struct Sample {
    QPointF point;
    double halfWidth;
};

// Half the painted width at a pressure. A pen swells from a fine line to the
// full width, a pencil varies less, a marker not at all.
double halfWidth(const Ink& ink, float pressure) {
    const double p = std::clamp(double(pressure), 0.0, 1.0);
    switch (ink.tool) {
        case InkTool::pen:
            return ink.width / 2 * (0.25 + 0.75 * p);
        case InkTool::pencil:
            return ink.width / 2 * (0.6 + 0.4 * p);
        case InkTool::marker:
            return ink.width / 2;
    }
    return ink.width / 2;
}

QColor paintColor(const Ink& ink) {
    QColor c = QColor::fromRgba(ink.color);
    // Graphite never covers like ink.
    if (ink.tool == InkTool::pencil) c.setAlphaF(c.alphaF() * 0.85f);
    return c;
}

// Not std::hypot: stroke geometry is far from overflow, and hypot is several
// times slower, a tenth of filling a page of strokes.
double length(QPointF v) { return std::sqrt(v.x() * v.x() + v.y() * v.y()); }

// `wanted` rounded up into [low, high], also when a hostile file makes it
// huge, infinite or not a number (then `low`).
int countWithin(double wanted, int low, int high) {
    const double up = std::ceil(wanted);
    if (up >= high) return high;
    return up > low ? int(up) : low;
}

// Smooths the sampled points with quadratic curves through the midpoints of
// consecutive points (each sample is a control point), subdivided finely
// enough for the device: `pixelsPerPoint` is the painter's scale.
std::vector<Sample> smoothed(const InkStroke& stroke, double pixelsPerPoint) {
    // Samples closer than a fraction of a device pixel add nothing visible
    // but cost outline vertices (a thumbnail shrinks a whole page to a few
    // pixels per stroke); repeated positions carry no direction at all. The
    // last sample always stays so the stroke ends where the pen lifted.
    constexpr double kMinStepPixels = 0.4;
    std::vector<Sample> raw;
    raw.reserve(size_t(stroke.points.size()));
    const qsizetype count = stroke.points.size();
    for (qsizetype i = 0; i < count; ++i) {
        const InkPoint& p = stroke.points[i];
        const QPointF pt(p.x, p.y);
        const double w = halfWidth(stroke.ink, p.pressure);
        if (!raw.empty() && length(pt - raw.back().point) * pixelsPerPoint < kMinStepPixels) {
            if (i + 1 < count || raw.size() == 1) continue;
            raw.back() = {pt, w};  // too close to the one before: the lift point replaces it
            continue;
        }
        raw.push_back({pt, w});
    }
    if (raw.size() < 3) return raw;

    std::vector<Sample> out;
    out.reserve(raw.size() * 4);
    out.push_back(raw.front());
    const size_t n = raw.size();
    for (size_t i = 1; i + 1 < n; ++i) {
        const Sample& prev = raw[i - 1];
        const Sample& ctrl = raw[i];
        const Sample& next = raw[i + 1];
        const Sample from =
            i == 1 ? prev : Sample{(prev.point + ctrl.point) / 2, (prev.halfWidth + ctrl.halfWidth) / 2};
        const Sample to =
            i + 2 == n ? next : Sample{(ctrl.point + next.point) / 2, (ctrl.halfWidth + next.halfWidth) / 2};
        const double span =
            (length(ctrl.point - from.point) + length(to.point - ctrl.point)) * pixelsPerPoint;
        const int steps = countWithin(span / 3.0, 1, 16);
        for (int s = 1; s <= steps; ++s) {
            const double t = double(s) / steps;
            const double a = (1 - t) * (1 - t), b = 2 * (1 - t) * t, c = t * t;
            out.push_back({from.point * a + ctrl.point * b + to.point * c,
                           from.halfWidth * a + ctrl.halfWidth * b + to.halfWidth * c});
        }
    }
    return out;
}

// Half a circle of radius r around `centre`, from `centre + r·normal` turning
// away from `direction`, appended to the outline.
void appendCap(std::vector<QPointF>& outline, QPointF centre, QPointF normal, QPointF direction, double r,
               double pixelsPerPoint) {
    const int segments = countWithin(r * pixelsPerPoint, 2, 12);
    for (int i = 1; i < segments; ++i) {
        const double angle = std::numbers::pi * i / segments;
        outline.push_back(centre + normal * (r * std::cos(angle)) - direction * (r * std::sin(angle)));
    }
}

bool isUniform(const QTransform& t) { return t.type() <= QTransform::TxScale && t.m11() == t.m22(); }

// The stroke's closed outline, or for a tap (one sample) a circle; `tap`
// says which. `place` (scale and translation) maps drawing points to where
// the outline is wanted, but for a uniform scale (isUniform) only its
// scale is applied; `pixelsPerPoint` is how many pixels a point is there,
// for how finely curves are divided.
std::vector<QPointF> outlineOf(const InkStroke& stroke, const QTransform& place, double pixelsPerPoint,
                               bool* tap) {
    std::vector<Sample> samples = smoothed(stroke, pixelsPerPoint);
    // A uniform scale moves the samples and their widths alike, so the
    // outline is built at that scale instead of mapped there after. Its
    // translation is left to the caller: outlines built apart from where
    // they land are the same wherever that is.
    const bool uniform = isUniform(place);
    if (uniform && place.m11() != 1) {
        const double scale = place.m11();
        for (Sample& sample : samples) sample = {sample.point * scale, sample.halfWidth * scale};
        pixelsPerPoint /= scale;
    }
    std::vector<QPointF> outline;
    *tap = samples.size() == 1;
    if (*tap) {
        const double r = samples.front().halfWidth;
        const int segments = countWithin(r * pixelsPerPoint * 2, 8, 64);
        outline.reserve(size_t(segments));
        for (int i = 0; i < segments; ++i) {
            const double angle = 2 * std::numbers::pi * i / segments;
            outline.push_back(samples.front().point + QPointF(std::cos(angle), std::sin(angle)) * r);
        }
    } else {
        const size_t n = samples.size();
        std::vector<QPointF> right;
        right.reserve(n);
        outline.reserve(2 * n + 24);
        QPointF firstDir, lastDir, firstNormal, lastNormal;
        for (size_t i = 0; i < n; ++i) {
            QPointF d = samples[std::min(i + 1, n - 1)].point - samples[i > 0 ? i - 1 : 0].point;
            const double len = length(d);
            d = len > 0 ? d / len : QPointF(1, 0);
            const QPointF normal(-d.y(), d.x());
            right.push_back(samples[i].point - normal * samples[i].halfWidth);
            if (i == 0) {
                firstDir = d, firstNormal = normal;
                // Start cap from the right edge round to the left, then
                // along the left side, the end cap, and back along the
                // right side: one closed outline.
                outline.push_back(right.front());
                appendCap(outline, samples.front().point, -firstNormal, firstDir, samples.front().halfWidth,
                          pixelsPerPoint);
            }
            outline.push_back(samples[i].point + normal * samples[i].halfWidth);
            if (i == n - 1) lastDir = d, lastNormal = normal;
        }
        appendCap(outline, samples.back().point, lastNormal, -lastDir, samples.back().halfWidth,
                  pixelsPerPoint);
        outline.insert(outline.end(), right.rbegin(), right.rend());
    }
    if (!uniform)
        for (QPointF& point : outline) point = place.map(point);
    return outline;
}

double pixelsPerPointOf(const QTransform& t) { return std::max(1e-3, std::sqrt(std::abs(t.determinant()))); }

// The painter's image, when it paints one the rasterizer can fill with
// what the painter would do: antialiased source-over at full opacity, no
// clip, no rotation.
QImage* rasterTarget(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (!StrokeRasterizer::canFill(*image) || painter.hasClipping() || painter.opacity() < 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        !painter.testRenderHint(QPainter::Antialiasing) ||
        painter.deviceTransform().type() > QTransform::TxScale)
        return nullptr;
    return image;
}

}  // namespace

void StrokeRenderer::renderStroke(QPainter& painter, const InkStroke& stroke) {
    if (stroke.points.isEmpty()) return;
    if (QImage* image = rasterTarget(painter)) {
        StrokeRasterizer raster(*image, image->rect());
        renderStroke(raster, painter.deviceTransform(), stroke);
        return;
    }
    bool tap = false;
    const std::vector<QPointF> outline =
        outlineOf(stroke, QTransform(), pixelsPerPointOf(painter.worldTransform()), &tap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paintColor(stroke.ink));
    if (tap) {
        // A vector output keeps the mark a true circle.
        const QRectF box = QPolygonF(QList<QPointF>(outline.begin(), outline.end())).boundingRect();
        painter.drawEllipse(box.center(), box.width() / 2, box.height() / 2);
        return;
    }
    painter.drawPolygon(outline.data(), int(outline.size()), Qt::WindingFill);
}

void StrokeRenderer::renderStroke(StrokeRasterizer& raster, const QTransform& toPixels,
                                  const InkStroke& stroke) {
    if (stroke.points.isEmpty()) return;
    bool tap = false;
    const std::vector<QPointF> outline = outlineOf(stroke, toPixels, pixelsPerPointOf(toPixels), &tap);
    std::vector<qint32> xy;
    QPoint shift;
    if (isUniform(toPixels)) {
        // Moved by the translation's whole pixels after snapping, as the
        // canvas moves the outlines it keeps: the same pixels either way.
        const QPointF t(toPixels.dx(), toPixels.dy());
        QPointF whole(std::floor(t.x()), std::floor(t.y()));
        if (!(std::abs(whole.x()) < (1 << 30) && std::abs(whole.y()) < (1 << 30))) whole = QPointF();
        if (!StrokeRasterizer::snap(outline.data(), qsizetype(outline.size()), t - whole, xy)) return;
        shift = QPoint(int(whole.x()), int(whole.y()));
    } else if (!StrokeRasterizer::snap(outline.data(), qsizetype(outline.size()), QPointF(), xy)) {
        return;
    }
    fillOutline(raster, xy, stroke.ink, shift);
}

std::vector<qint32> StrokeRenderer::snappedOutline(const InkStroke& stroke, double pixelsPerPoint) {
    std::vector<qint32> xy;
    if (stroke.points.isEmpty()) return xy;
    bool tap = false;
    const std::vector<QPointF> outline =
        outlineOf(stroke, QTransform::fromScale(pixelsPerPoint, pixelsPerPoint), pixelsPerPoint, &tap);
    StrokeRasterizer::snap(outline.data(), qsizetype(outline.size()), QPointF(), xy);
    xy.shrink_to_fit();
    return xy;
}

void StrokeRenderer::fillOutline(StrokeRasterizer& raster, const std::vector<qint32>& outline, const Ink& ink,
                                 QPoint shift) {
    raster.fill(outline.data(), qsizetype(outline.size() / 2), qPremultiply(paintColor(ink).rgba()), shift);
}

void StrokeRenderer::fillOutline(StrokeRasterizer& raster, const std::vector<qint32>& outline, const Ink& ink,
                                 QPoint shift, const StrokeRasterizer::Extent& extent) {
    raster.fill(outline.data(), qsizetype(outline.size() / 2), qPremultiply(paintColor(ink).rgba()), shift,
                extent);
}

void StrokeRenderer::render(QPainter& painter, const Drawing& drawing, const QRectF& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QImage* image = rasterTarget(painter);
    std::optional<StrokeRasterizer> raster;
    if (image) raster.emplace(*image, image->rect());
    const QTransform toPixels = painter.deviceTransform();
    for (const InkStroke& stroke : drawing.strokes) {
        if (!rect.isNull() && !rect.intersects(stroke.bounds())) continue;
        if (raster)
            renderStroke(*raster, toPixels, stroke);
        else
            renderStroke(painter, stroke);
    }
    painter.restore();
}

QImage StrokeRenderer::image(const Drawing& drawing, const QRectF& rect, double scale) {
    const QSize pixels(std::max(1, int(std::ceil(rect.width() * scale - 1e-9))),
                       std::max(1, int(std::ceil(rect.height() * scale - 1e-9))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-rect.topLeft());
    render(painter, drawing, rect);
    painter.end();
    return image;
}

}  // namespace copybook
