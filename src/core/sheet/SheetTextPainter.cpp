#include "core/sheet/SheetTextPainter.h"

#include "core/sheet/GlyphCache.h"
#include "core/util/LayoutDevice.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <cmath>

namespace copybook {

namespace {

bool isRaster(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

// The cache serves raster painting with a plain scale: the PNG export and
// the on-screen preview at any device pixel ratio. Anything else (a PDF, a
// rotation) draws text.
bool usesGlyphCache(const QPainter& painter) {
    if (!isRaster(painter)) return false;
    const QTransform t = painter.deviceTransform();
    return t.type() <= QTransform::TxScale && t.m11() > 0 && qFuzzyCompare(t.m11(), t.m22());
}

// What the painter puts between its world coordinates and the device's
// pixels: the device pixel ratio, and on a widget its place in the window
// (the backing store is one image for the whole window). Resetting the world
// transform keeps it, so device coordinates drawn after a reset would get it
// twice; a world transform of its inverse draws them 1:1.
QTransform deviceBase(const QPainter& painter) {
    return painter.worldTransform().inverted() * painter.deviceTransform();
}

// Switches the painter to device pixels for the lifetime of the object.
class DevicePixels {
public:
    explicit DevicePixels(QPainter& painter) : m_painter(painter) {
        m_painter.save();
        m_painter.setWorldTransform(deviceBase(painter).inverted());
    }
    ~DevicePixels() { m_painter.restore(); }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

private:
    QPainter& m_painter;
};

// Glyph images beyond this many pixels a side cost more memory than
// drawing the outline: such text is drawn as text.
constexpr double kMaxCachedGlyphPixels = 1024;

}  // namespace

SheetTextPainter::SheetTextPainter(RunsOfLine runs, double fontSize, GlyphStyle style)
    : m_runs(std::move(runs)), m_fontSize(fontSize), m_style(style) {}

void SheetTextPainter::paint(QPainter& painter, const QRectF& clip, int first, int last,
                             const QPointF& origin, const QColor& color) const {
    if (first > last || color.alpha() == 0) return;
    if (color.alpha() < 255) {
        paintTranslucent(painter, clip, first, last, origin, color);
        return;
    }
    paintOpaque(painter, first, last, origin, color);
    if (m_style.kind != GlyphStyle::Kind::fill && !isRaster(painter))
        paintInvisibleText(painter, first, last, origin);
}

// Where letters of a cursive face join, their outlines overlap; drawn one
// by one at an opacity below 1 the overlaps come out darker. The text is
// therefore drawn opaque and the opacity applied to it as a whole: through
// an image layer on raster devices, and as one outline per line (one fill
// or one stroke, so overlaps count once) on vector devices such as the PDF.
void SheetTextPainter::paintTranslucent(QPainter& painter, const QRectF& clip, int first, int last,
                                        const QPointF& origin, const QColor& color) const {
    QColor opaque = color;
    opaque.setAlphaF(1.0);
    if (isRaster(painter)) {
        const QTransform device = painter.deviceTransform();
        const QRectF deviceArea =
            deviceBase(painter).mapRect(QRectF(0, 0, painter.device()->width(), painter.device()->height()));
        const QRect bounds = device.mapRect(clip).toAlignedRect().intersected(deviceArea.toAlignedRect());
        if (bounds.isEmpty()) return;
        QImage layer(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        useLayoutDpi(layer);
        layer.fill(Qt::transparent);
        {
            QPainter lp(&layer);
            lp.setTransform(device * QTransform::fromTranslate(-bounds.left(), -bounds.top()));
            paintOpaque(lp, first, last, origin, opaque);
        }
        DevicePixels pixels(painter);
        painter.setOpacity(painter.opacity() * color.alphaF());
        painter.drawImage(bounds.topLeft(), layer);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = first; i <= last; ++i) {
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        for (const QGlyphRun& run : m_runs(i)) {
            const QRawFont font = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype k = 0; k < indexes.size(); ++k)
                outline.addPath(font.pathForGlyph(indexes[k]).translated(origin + positions[k]));
        }
        drawStyledPath(painter, outline, m_style, color);
    }
    painter.restore();
    paintInvisibleText(painter, first, last, origin);
}

void SheetTextPainter::paintOpaque(QPainter& painter, int first, int last, const QPointF& origin,
                                   const QColor& color) const {
    if (m_cache && usesGlyphCache(painter) &&
        m_fontSize * painter.deviceTransform().m11() <= kMaxCachedGlyphPixels) {
        paintFromCache(painter, first, last, origin, color);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(color);
    for (int i = first; i <= last; ++i) {
        for (const QGlyphRun& run : m_runs(i)) {
            if (m_style.kind == GlyphStyle::Kind::fill) {
                // From the stored glyph runs: drawing the line itself would
                // walk its text items and look its glyphs up again.
                painter.drawGlyphRun(origin, run);
                continue;
            }
            const QRawFont font = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype k = 0; k < indexes.size(); ++k)
                drawStyledPath(painter, font.pathForGlyph(indexes[k]).translated(origin + positions[k]),
                               m_style, color);
        }
    }
    painter.restore();
}

void SheetTextPainter::paintInvisibleText(QPainter& painter, int first, int last,
                                          const QPointF& origin) const {
    painter.save();
    painter.setPen(QColor(0, 0, 0, 0));
    for (int i = first; i <= last; ++i)
        for (const QGlyphRun& run : m_runs(i)) painter.drawGlyphRun(origin, run);
    painter.restore();
}

void SheetTextPainter::paintFromCache(QPainter& painter, int first, int last, const QPointF& origin,
                                      const QColor& textColor) const {
    const QTransform device = painter.deviceTransform();
    const double scale = device.m11();
    const QRgb color = textColor.rgba();
    GlyphCache& cache = *m_cache;
    DevicePixels pixels(painter);
    for (int i = first; i <= last; ++i) {
        for (const QGlyphRun& run : m_runs(i)) {
            const QRawFont font = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype k = 0; k < indexes.size(); ++k) {
                const QPointF at = device.map(origin + positions[k]);
                // Across, on the nearest whole pixel, as image text usually is:
                // every copy of a letter in a line is then the same pixels,
                // which a PNG packs about a tenth smaller, and no glyph moves
                // by more than half a pixel. Down, a line's baseline keeps its
                // quarter-pixel phase.
                const double fx = std::floor(at.x() + 0.5), fy = std::floor(at.y());
                const GlyphCache::Glyph g =
                    cache.glyph(font, indexes[k], scale, QPointF(0, at.y() - fy), color, m_style);
                if (g.image.isNull()) continue;
                painter.drawImage(
                    QPoint(static_cast<int>(fx) + g.offset.x(), static_cast<int>(fy) + g.offset.y()),
                    g.image);
            }
        }
    }
}

}  // namespace copybook
