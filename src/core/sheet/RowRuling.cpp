/*
 * Turns a row's line style into plain drawing data and then paints that data. styleOf maps each
 * LineType to a table of which of six horizontal lines show and which are dashed, plus side edges,
 * slant guides and shaded bands. rulingFor places these at fractions of the row height, picks
 * their colours and adds the letter guides from writingGuidesOf. paintRuling and rulingPen then
 * only stroke and fill the result, so a RowRuling can be checked without any painter.
 */
#include "core/sheet/RowRuling.h"

#include "core/model/Color.h"
#include "core/sheet/PrintTones.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace copybook {

namespace {

// Per style, index i of shown and dashed is line i+1 from the top, and bands[b] is the (2b+1)th
// fifth of the row height.
struct StyleTable {
    bool shown[6];
    bool dashed[6];
    bool patternThirdLine;
    bool edges;
    bool slants;
    bool bands[3];
};

StyleTable styleOf(LineType t) {
    const bool y = true, n = false;
    switch (t) {
        case LineType::none:
            return {{n, n, n, n, n, n}, {n, n, n, n, n, n}, n, n, n, {n, n, n}};
        case LineType::sixian:
            return {{y, y, y, y, n, n}, {n, n, n, n, n, n}, y, n, n, {n, n, n}};
        case LineType::sixianXu:
            return {{y, y, y, y, n, n}, {y, y, n, y, n, n}, y, n, n, {n, n, n}};
        case LineType::sanxian:
            return {{y, n, y, y, n, n}, {n, n, n, n, n, n}, n, n, n, {n, n, n}};
        case LineType::dangxian:
            return {{n, n, y, n, n, n}, {n, n, n, n, n, n}, n, n, n, {n, n, n}};
        case LineType::xuxiangezi:
            return {{y, y, y, y, n, n}, {n, y, y, n, n, n}, y, y, n, {n, n, n}};
        case LineType::liuxianShadow:
            return {{y, y, y, y, y, y}, {n, n, n, n, n, n}, n, n, n, {y, y, y}};
        case LineType::liuxian:
            return {{y, y, y, y, y, y}, {n, n, n, n, n, n}, n, n, n, {n, n, n}};
        case LineType::esGexian:
            return {{y, y, y, y, y, y}, {y, y, y, y, y, y}, n, n, y, {n, n, n}};
        case LineType::esGexianShadow:
            return {{y, y, y, y, y, y}, {y, y, y, y, y, y}, n, n, y, {n, y, n}};
    }
    // Reached only for a value outside the enumeration, which then draws nothing.
    return styleOf(LineType::none);
}

}  // namespace

WritingGuides writingGuidesOf(LineType type) {
    switch (type) {
        case LineType::none:
            return {};
        // Thirds: the small letters fill the middle third and stand on line 3,
        // the line the four-line styles draw in the pattern colour.
        case LineType::sixian:
        case LineType::sixianXu:
        case LineType::sanxian:
        case LineType::dangxian:
        case LineType::xuxiangezi:
            return {2.0 / 3.0, 1.0 / 3.0};
        // Fifths: the small letters fill the middle band.
        case LineType::liuxianShadow:
        case LineType::liuxian:
        case LineType::esGexian:
        case LineType::esGexianShadow:
            return {3.0 / 5.0, 2.0 / 5.0};
    }
    return {};
}

RowRuling rulingFor(const EnglishCalligraphyRow& row, double width, double height) {
    RowRuling r;
    // A spacer row gets an empty ruling, which paintRuling skips at once.
    if (row.space) return r;
    const StyleTable style = styleOf(row.lineType);
    const double W = width, H = height;
    // Six-line styles divide the height into fifths and the others into thirds, so every line
    // lands on a multiple of H/d.
    const double d = isSixLine(row.lineType) ? 5 : 3;
    const QColor lineColor =
        row.printLines ? PrintTones::guides() : withOpacity(colorFromHex(row.lineColorHex), 1.0);
    // Bands and slant guides share this 30% tint of the line colour.
    const QColor shade = withOpacity(lineColor, 0.3);
    // The line the letters stand on: drawn in the pattern colour by the
    // four-line styles, darkest of all with the print greys.
    const int baselineIndex = isSixLine(row.lineType) ? 3 : 2;
    QColor patternLine = patternColor(row.pattern);
    if (row.patternLineColorHex && isColorHex(*row.patternLineColorHex))
        patternLine = withOpacity(colorFromHex(*row.patternLineColorHex), 1.0);

    const double ys[6] = {0.5, H / d, 2 * H / d, d == 5 ? 3 * H / d : H - 1, 4 * H / d, H - 1};
    // line6 and the slant guides follow line5's dash setting.
    bool dashed[6];
    std::copy(std::begin(style.dashed), std::end(style.dashed), dashed);
    dashed[5] = dashed[4];

    for (int b = 0; b < 3; ++b) {
        // With H = 50 the bands cover y 0..10, 20..30 and 40..50.
        if (style.bands[b]) r.bands.append(QRectF(0, b * 2 * H / 5, W, H / 5));
    }
    r.bandColor = shade;
    for (int i = 0; i < 6; ++i) {
        if (!style.shown[i]) continue;
        QColor color = (i == 2 && style.patternThirdLine) ? patternLine : lineColor;
        // The print greys darken the line the letters stand on: index 3 at 3H/5 or index 2 at
        // 2H/3, the same fractions writingGuidesOf gives as baseline.
        if (row.printLines && i == baselineIndex) color = PrintTones::baseline();
        r.lines.append({QLineF(0, ys[i], W, ys[i]), color, dashed[i]});
    }
    if (style.slants) {
        const double s = 2 * H / 5;
        // Guides are 2H/5 apart and run from one spacing left of the row to the first at or past
        // its right edge. With W = 100 and H = 50, s = 20 and n = 5, so seven guides start at x =
        // -20, 0, …, 100. The clip trims whatever leans outside the row.
        const int n = static_cast<int>(std::ceil(W / s));
        // Each guide rises to the right at the slant angle from the horizontal.
        const double k = H * std::tan((90.0 - row.slantAngle) * std::numbers::pi / 180.0);
        for (int i = -1; i <= n; ++i) r.slants.append(QLineF(i * s, H, i * s + k, 0));
        r.slantColor = shade;
        r.slantsDashed = dashed[4];
        r.slantClip = QRectF(0, 0, W, H);
    }
    if (style.edges) {
        // The edges are inset half a point so their strokes stay within 0..W.
        r.lines.append({QLineF(0.5, 0.5, 0.5, H), lineColor, false});
        r.lines.append({QLineF(W - 0.5, 0.5, W - 0.5, H), lineColor, false});
    }
    const WritingGuides guides = writingGuidesOf(row.lineType);
    if (guides.baseline) r.baselineY = *guides.baseline * H;
    if (guides.xHeightTop) r.xHeightTopY = *guides.xHeightTop * H;
    return r;
}

QPen rulingPen(const QColor& color, bool dashed) {
    QPen pen(color, 1.0);
    // Flat caps end each stroke and dash exactly at its given points rather than half a width
    // beyond them.
    pen.setCapStyle(Qt::FlatCap);
    if (dashed) {
        pen.setDashPattern({6.0, 2.0});
        pen.setDashOffset(0);
    }
    return pen;
}

void paintRuling(QPainter& painter, const RowRuling& ruling) {
    if (ruling.isEmpty()) return;
    for (const QRectF& band : ruling.bands) painter.fillRect(band, ruling.bandColor);
    for (const RulingLine& line : ruling.lines) {
        painter.setPen(rulingPen(line.color, line.dashed));
        painter.drawLine(line.line);
    }
    if (!ruling.slants.isEmpty()) {
        // The clip is saved and restored so it cannot cut anything painted after the ruling.
        painter.save();
        painter.setClipRect(ruling.slantClip, Qt::IntersectClip);
        painter.setPen(rulingPen(ruling.slantColor, ruling.slantsDashed));
        painter.drawLines(ruling.slants);
        painter.restore();
    }
}

}  // namespace copybook
