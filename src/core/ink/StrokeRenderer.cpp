#include "ink/StrokeRenderer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "ink/StrokeRasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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
    case InkTool::pen: return ink.width / 2 * (0.25 + 0.75 * p);
    case InkTool::pencil: return ink.width / 2 * (0.6 + 0.4 * p);
    case InkTool::marker: return ink.width / 2;
    }
    return ink.width / 2;
}

QColor paintColor(const Ink& ink) {
    QColor c = QColor::fromRgba(ink.color);
    // Graphite never covers like ink.
    if (ink.tool == InkTool::pencil) c.setAlphaF(c.alphaF() * 0.85f);
    return c;
}

double length(QPointF v) { return std::hypot(v.x(), v.y()); }

// Smooths the sampled points with quadratic curves through the midpoints of
// consecutive points (each sample is a control point), subdivided finely
// enough for the device: `pixelsPerPoint` is the painter's scale.
QList<Sample> smoothed(const InkStroke& stroke, double pixelsPerPoint) {
    // Samples closer than a fraction of a device pixel add nothing visible
    // but cost outline vertices (a thumbnail shrinks a whole page to a few
    // pixels per stroke); repeated positions carry no direction at all. The
    // last sample always stays so the stroke ends where the pen lifted.
    constexpr double kMinStepPixels = 0.4;
    QList<Sample> raw;
    raw.reserve(stroke.points.size());
    const qsizetype count = stroke.points.size();
    for (qsizetype i = 0; i < count; ++i) {
        const InkPoint& p = stroke.points[i];
        const QPointF pt(p.x, p.y);
        const double w = halfWidth(stroke.ink, p.pressure);
        if (!raw.isEmpty() && length(pt - raw.last().point) * pixelsPerPoint < kMinStepPixels) {
            if (i + 1 < count || raw.size() == 1) continue;
            raw.last() = {pt, w};  // too close to the one before: the lift point replaces it
            continue;
        }
        raw.append({pt, w});
    }
    if (raw.size() < 3) return raw;

    QList<Sample> out;
    out.reserve(raw.size() * 3);
    out.append(raw.first());
    const qsizetype n = raw.size();
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const Sample& prev = raw[i - 1];
        const Sample& ctrl = raw[i];
        const Sample& next = raw[i + 1];
        const Sample from = i == 1 ? prev : Sample{(prev.point + ctrl.point) / 2, (prev.halfWidth + ctrl.halfWidth) / 2};
        const Sample to = i + 2 == n ? next : Sample{(ctrl.point + next.point) / 2, (ctrl.halfWidth + next.halfWidth) / 2};
        const double span = (length(ctrl.point - from.point) + length(to.point - ctrl.point)) * pixelsPerPoint;
        const int steps = std::clamp(int(std::ceil(span / 3.0)), 1, 16);
        for (int s = 1; s <= steps; ++s) {
            const double t = double(s) / steps;
            const double a = (1 - t) * (1 - t), b = 2 * (1 - t) * t, c = t * t;
            out.append({from.point * a + ctrl.point * b + to.point * c,
                        from.halfWidth * a + ctrl.halfWidth * b + to.halfWidth * c});
        }
    }
    return out;
}

// Half a circle of radius r around `centre`, from `centre + r·normal` turning
// away from `direction`, appended to the outline.
void appendCap(QPolygonF& outline, QPointF centre, QPointF normal, QPointF direction, double r, double pixelsPerPoint) {
    const int segments = std::clamp(int(std::ceil(r * pixelsPerPoint)), 2, 12);
    for (int i = 1; i < segments; ++i) {
        const double angle = std::numbers::pi * i / segments;
        outline.append(centre + normal * (r * std::cos(angle)) - direction * (r * std::sin(angle)));
    }
}

// The stroke's closed outline in drawing coordinates, or for a tap (one
// sample) a circle; `tap` says which.
QPolygonF outlineOf(const InkStroke& stroke, double pixelsPerPoint, bool* tap) {
    const QList<Sample> samples = smoothed(stroke, pixelsPerPoint);
    QPolygonF outline;
    *tap = samples.size() == 1;
    if (*tap) {
        const double r = samples.first().halfWidth;
        const int segments = std::clamp(int(std::ceil(r * pixelsPerPoint * 2)), 8, 64);
        outline.reserve(segments);
        for (int i = 0; i < segments; ++i) {
            const double angle = 2 * std::numbers::pi * i / segments;
            outline.append(samples.first().point + QPointF(std::cos(angle), std::sin(angle)) * r);
        }
        return outline;
    }

    const qsizetype n = samples.size();
    QPolygonF left, right;
    left.reserve(n);
    right.reserve(n);
    QPointF firstDir, lastDir, firstNormal, lastNormal;
    for (qsizetype i = 0; i < n; ++i) {
        QPointF d = samples[std::min(i + 1, n - 1)].point - samples[std::max<qsizetype>(i - 1, 0)].point;
        const double len = length(d);
        d = len > 0 ? d / len : QPointF(1, 0);
        const QPointF normal(-d.y(), d.x());
        left.append(samples[i].point + normal * samples[i].halfWidth);
        right.append(samples[i].point - normal * samples[i].halfWidth);
        if (i == 0) firstDir = d, firstNormal = normal;
        if (i == n - 1) lastDir = d, lastNormal = normal;
    }

    // Start cap from the right edge round to the left, then along the left
    // side, the end cap, and back along the right side: one closed outline.
    outline.reserve(2 * n + 24);
    outline.append(right.first());
    appendCap(outline, samples.first().point, -firstNormal, firstDir, samples.first().halfWidth, pixelsPerPoint);
    outline += left;
    appendCap(outline, samples.last().point, lastNormal, -lastDir, samples.last().halfWidth, pixelsPerPoint);
    for (qsizetype i = right.size() - 1; i >= 0; --i) outline.append(right[i]);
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
        !painter.testRenderHint(QPainter::Antialiasing) || painter.deviceTransform().type() > QTransform::TxScale)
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
    const QPolygonF outline = outlineOf(stroke, pixelsPerPointOf(painter.worldTransform()), &tap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paintColor(stroke.ink));
    if (tap) {
        // A vector output keeps the mark a true circle.
        const QRectF box = outline.boundingRect();
        painter.drawEllipse(box.center(), box.width() / 2, box.height() / 2);
        return;
    }
    painter.drawPolygon(outline, Qt::WindingFill);
}

void StrokeRenderer::renderStroke(StrokeRasterizer& raster, const QTransform& toPixels, const InkStroke& stroke) {
    if (stroke.points.isEmpty()) return;
    bool tap = false;
    const QPolygonF outline = toPixels.map(outlineOf(stroke, pixelsPerPointOf(toPixels), &tap));
    raster.fill(outline.constData(), outline.size(), qPremultiply(paintColor(stroke.ink).rgba()));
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
        if (raster) renderStroke(*raster, toPixels, stroke);
        else renderStroke(painter, stroke);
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
