#pragma once

#include <QColor>

class QPainter;
class QPainterPath;

namespace copybook {

// How a letter of the sheet is drawn: filled (the plain sheet), or its
// outline stroked solid or in dots, for tracing.
struct GlyphStyle {
    enum class Kind { fill, outline, dotted };
    Kind kind = Kind::fill;
    // The stroke's width for outline and dotted, in the painter's units.
    double strokeWidth = 0;

    friend bool operator==(const GlyphStyle&, const GlyphStyle&) = default;

    // The same style at `scale` times the size.
    GlyphStyle scaled(double scale) const { return {kind, strokeWidth * scale}; }
    // How far the style's ink reaches beyond the glyph's outline.
    double reach() const { return kind == Kind::fill ? 0 : strokeWidth / 2; }
};

// Draws the glyph outline `path` in `style` and `color`. Strokes stay
// strokes on vector devices: the dots are a dash pattern, not shapes.
void drawStyledPath(QPainter& painter, const QPainterPath& path, const GlyphStyle& style,
                    const QColor& color);

}  // namespace copybook
