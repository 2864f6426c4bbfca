#include "core/sheet/LineFitter.h"

#include "core/sheet/RowRuling.h"
#include "core/sheet/SheetFont.h"
#include "core/sheet/SheetLimits.h"
#include "core/util/LayoutDevice.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace copybook {

namespace {

// Measuring at a fixed size and scaling keeps the fit independent of the
// size the sheet happens to have (unhinted outlines scale linearly).
constexpr double kReferenceSize = 100;

// One line of `text` in `font`, laid out as the sheet lays out its lines.
struct MeasuredLine {
    double ascent = 0;
    QList<QGlyphRun> runs;
};

MeasuredLine measure(const QString& text, const QFont& font) {
    QTextLayout layout(text, font, layoutDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(1e6);
    layout.endLayout();
    MeasuredLine m;
    if (!line.isValid()) return m;
    m.ascent = line.ascent();
    m.runs = line.glyphRuns();
    return m;
}

// The leftmost ink of any glyph, against its own pen position (negative
// when the glyph reaches left of where it starts).
double leftmostInk(const QList<QGlyphRun>& runs) {
    double left = 0;
    for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        for (const quint32 index : run.glyphIndexes()) {
            const QRectF ink = raw.pathForGlyph(index).boundingRect();
            if (!ink.isEmpty()) left = std::min(left, ink.left());
        }
    }
    return left;
}

QString marginProbe(const BookConfig& config) {
    QSet<QString> seen;
    QString probe = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (const QString& c : config.subtextArray) {
        if (c.trimmed().isEmpty() || seen.contains(c)) continue;
        seen.insert(c);
        probe += c;
    }
    return probe;
}

bool nearlyEqual(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

XInk measureXInk(const QFont& font) {
    // Only the face's own letters: one it lacks would be measured in
    // whatever face stands in for it.
    const QString family = QRawFont::fromFont(font).familyName();
    QList<double> tops, bottoms;
    for (const QGlyphRun& run : measure(QString::fromLatin1(kSmallLetterProbe), font).runs) {
        const QRawFont raw = run.rawFont();
        if (raw.familyName() != family) continue;
        for (const quint32 index : run.glyphIndexes()) {
            const QRectF ink = raw.pathForGlyph(index).boundingRect();
            if (index == 0 || ink.isEmpty()) continue;
            tops << ink.top();
            bottoms << ink.bottom();
        }
    }
    if (tops.isEmpty()) {
        // No such letter in the face at all: "x" as drawn.
        QRectF ink;
        for (const QGlyphRun& run : measure(QStringLiteral("x"), font).runs) {
            for (const quint32 index : run.glyphIndexes())
                ink |= run.rawFont().pathForGlyph(index).boundingRect();
        }
        tops << ink.top();
        bottoms << ink.bottom();
    }
    XInk x;
    x.height = -median(tops);
    // Round letters overshoot the baseline a little to look as if they
    // stood on it; that ink is what should touch the line. A stroke that
    // dips much further (a script's tail) is no overshoot: then the
    // baseline itself stands on the line.
    const double bottom = median(bottoms);
    if (std::abs(bottom) <= 0.15 * x.height) x.standsAt = bottom;
    return x;
}

LineFit measureLineFit(const BookConfig& original, LineFitKeep keep) {
    const BookConfig config = clampedForDrawing(original);
    LineFit fit;
    fit.rowHeight = effectiveRowHeight(config);
    fit.fontSize = config.fontSize;
    fit.horizontalOffsetX = config.horizontalOffsetX;
    fit.verticalOffsetY = config.verticalOffsetY;
    const double R = fit.rowHeight;
    const WritingGuides guides = writingGuidesOf(config.lineType);

    if (guides.baseline && guides.xHeightTop) {
        const double bandShare = *guides.baseline - *guides.xHeightTop;
        const XInk x = measureXInk(textFontFor(config.font.systemName, kReferenceSize));
        const double inkAtReference = x.height + x.standsAt;
        if (inkAtReference > 0 && !keep.size) {
            fit.fontSize = std::clamp(bandShare * R * kReferenceSize / inkAtReference,
                                      SheetLimits::kMinFontSize, SheetLimits::kMaxFontSize);
        } else if (inkAtReference > 0 && keep.rowsFollowSize) {
            fit.rowHeight = std::clamp(inkAtReference * fit.fontSize / kReferenceSize / bandShare,
                                       SheetLimits::kMinRowHeight, SheetLimits::kMaxRowHeight);
        }
    }
    if (keep.offset) return fit;

    const QFont font = textFontFor(config.font.systemName, fit.fontSize);
    // A text line starts at the top of its ruled row; its baseline lies one
    // ascent of the face below the line's top (measured on a line of the face
    // alone: a fallback face for some character may be taller).
    const XInk x = measureXInk(font);
    if (guides.baseline)
        fit.verticalOffsetY =
            *guides.baseline * fit.rowHeight - measure(QStringLiteral("x"), font).ascent - x.standsAt;
    const double overhang = -leftmostInk(measure(marginProbe(config), font).runs);
    fit.horizontalOffsetX = overhang + x.height / 4;
    return fit;
}

bool isFittedToLines(const BookConfig& config) {
    if (!config.rowHeight) return false;
    const LineFit fit = measureLineFit(config);
    return nearlyEqual(fit.fontSize, config.fontSize) && nearlyEqual(fit.rowHeight, *config.rowHeight) &&
           nearlyEqual(fit.horizontalOffsetX, config.horizontalOffsetX) &&
           nearlyEqual(fit.verticalOffsetY, config.verticalOffsetY);
}

}  // namespace copybook
