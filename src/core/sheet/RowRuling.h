#pragma once

#include "sheet/EnglishCalligraphyRow.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QRectF>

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
    QList<QRectF> bands;       // filled in bandColor, drawn first
    QColor bandColor;
    QList<RulingLine> lines;   // line1..line6 then the edges, 1 point wide
    QList<QLineF> slants;      // slant guides, clipped to slantClip
    QColor slantColor;
    bool slantsDashed = false;
    QRectF slantClip;

    bool isEmpty() const { return bands.isEmpty() && lines.isEmpty() && slants.isEmpty(); }
};

// The ruling of `row` for a row `width` wide and `height` high.
RowRuling rulingFor(const EnglishCalligraphyRow& row, double width, double height);

// Paints a ruling with its top left at the painter's origin. Every stroke is
// one point wide (scaled with the painter), so a PNG at scale 2 gets
// two-pixel lines and a PDF gets exact vectors.
void paintRuling(QPainter& painter, const RowRuling& ruling);

}  // namespace copybook
