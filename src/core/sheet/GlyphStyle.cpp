#include "core/sheet/GlyphStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace copybook {

namespace {
// Round dots, each followed by a gap of this many dot widths: close enough
// to read the letter, open enough to write over.
constexpr double kDotGap = 2.2;
}  // namespace

void drawStyledPath(QPainter& painter, const QPainterPath& path, const GlyphStyle& style,
                    const QColor& color) {
    if (style.kind == GlyphStyle::Kind::fill || style.strokeWidth <= 0) {
        painter.fillPath(path, color);
        return;
    }
    QPen pen(color, style.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A dash of almost no length with a round cap is a dot; the pattern is
    // in pen widths.
    if (style.kind == GlyphStyle::Kind::dotted) pen.setDashPattern({0.001, kDotGap});
    painter.strokePath(path, pen);
}

}  // namespace copybook
