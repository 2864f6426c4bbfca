#pragma once

#include "core/sheet/EnglishCalligraphyRow.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QRectF>
#include <optional>

class QPainter;

namespace copybook {

// What one row draws, in the row's own coordinates (0,0 at its top left),
// as data: the painter only strokes and fills it, and tests read it.
struct RulingLine {
    QLineF line;
    QColor color;
    bool dashed = false;  // 6 points drawn, 2 points gap, phase 0
};

struct RowRuling {
    QList<QRectF> bands;  // filled in bandColor, drawn first
    QColor bandColor;
    QList<RulingLine> lines;  // line1..line6 then the edges, 1 point wide
    QList<QLineF> slants;     // slant guides, clipped to slantClip
    QColor slantColor;
    bool slantsDashed = false;
    QRectF slantClip;

    // Where letters stand, in the row's coordinates: the line the letters
    // sit on and the top of the band their small letters fill (see
    // WritingGuides). Absent on a spacer row and on a style without them.
    std::optional<double> baselineY;
    std::optional<double> xHeightTopY;

    bool isEmpty() const { return bands.isEmpty() && lines.isEmpty() && slants.isEmpty(); }
};

// Where a ruling style wants its letters, as fractions of the row height:
// small letters fill the band from `xHeightTop` down to `baseline`, and
// every letter stands on `baseline`. A style may name a baseline but no
// band; `none` names neither.
struct WritingGuides {
    std::optional<double> baseline;
    std::optional<double> xHeightTop;
};
WritingGuides writingGuidesOf(LineType type);

// The ruling of `row` for a row `width` wide and `height` high.
RowRuling rulingFor(const EnglishCalligraphyRow& row, double width, double height);

// Paints a ruling with its top left at the painter's origin. Every stroke is
// one point wide (scaled with the painter), so a PNG at scale 2 gets
// two-pixel lines and a PDF gets exact vectors.
// The pen of a ruling line: 1 point wide, flat caps, dashed 6 on 2 off.
QPen rulingPen(const QColor& color, bool dashed);

void paintRuling(QPainter& painter, const RowRuling& ruling);

}  // namespace copybook
