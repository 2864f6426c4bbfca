#pragma once

#include "core/sheet/GlyphStyle.h"

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <functional>

class QPainter;

namespace copybook {

// Paints lines of a sheet's laid-out text: filled, or stroked in a trace
// style, at one colour. On raster devices with a plain scale (the preview
// at any pixel ratio, PNG export) glyphs come from the glyph cache; on
// vector devices (PDF, print) they stay vectors, and text drawn as strokes
// or at an opacity below 1 also goes in invisibly as text, so readers can
// still find and copy it.
class GlyphCache;

class SheetTextPainter {
public:
    using RunsOfLine = std::function<const QList<QGlyphRun>&(int line)>;

    // `fontSize` is the text's size in sheet points: glyphs too large to
    // cache are drawn as outlines.
    SheetTextPainter(RunsOfLine runs, double fontSize, GlyphStyle style);

    // Lines `first` to `last`, line 0's origin at `origin`; `clip` bounds
    // what a translucent layer needs.
    void paint(QPainter& painter, const QRectF& clip, int first, int last, const QPointF& origin,
               const QColor& color) const;

    // Raster painting copies glyph images from `cache`; without one (and
    // on vector devices) it draws the outlines. Not owned; may be null.
    void setGlyphCache(GlyphCache* cache) { m_cache = cache; }

private:
    void paintOpaque(QPainter& painter, int first, int last, const QPointF& origin,
                     const QColor& color) const;
    void paintTranslucent(QPainter& painter, const QRectF& clip, int first, int last, const QPointF& origin,
                          const QColor& color) const;
    void paintFromCache(QPainter& painter, int first, int last, const QPointF& origin,
                        const QColor& color) const;
    void paintInvisibleText(QPainter& painter, int first, int last, const QPointF& origin) const;

    RunsOfLine m_runs;
    double m_fontSize;
    GlyphStyle m_style;
    GlyphCache* m_cache = nullptr;
};

}  // namespace copybook
