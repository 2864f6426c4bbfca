/*
 * Turns a BookConfig into a SheetLayout: it filters the characters to show, picks the text font
 * and measures its line height F, then derives the vertical rhythm from the row height R, F and
 * the practice rows. layoutSheet calls displayCharacters, textFont, measuredLineHeight,
 * practiceRowsFor and rhythmFor in that order, and every spacing it stores follows from R and F.
 */
#include "core/sheet/SheetLayout.h"

#include "core/model/Color.h"
#include "core/sheet/PrintTones.h"
#include "core/sheet/SheetFont.h"

#include <cmath>

namespace copybook {

// The function-local static is built on the first call and returned by reference, so every caller
// shares one array.
const std::array<QString, 28>& punctuationMarks() {
    static const std::array<QString, 28> marks = {
        QStringLiteral(","),      QStringLiteral("\uFF0C"), QStringLiteral("."),
        QStringLiteral("\u3002"), QStringLiteral(";"),      QStringLiteral("\uFF1B"),
        QStringLiteral("\u3001"), QStringLiteral("\\"),     QStringLiteral("\n"),
        QStringLiteral("\uFF1A"), QStringLiteral(":"),      QStringLiteral("<"),
        QStringLiteral(">"),      QStringLiteral("\u300A"), QStringLiteral("\u300B"),
        QStringLiteral("\u00B7"), QStringLiteral("?"),      QStringLiteral("\uFF1F"),
        QStringLiteral("\u201C"), QStringLiteral("\u201D"), QStringLiteral("\uFF01"),
        QStringLiteral("'"),      QStringLiteral("\u2018"), QStringLiteral(")"),
        QStringLiteral("("),      QStringLiteral("\uFF09"), QStringLiteral("\uFF08"),
        QStringLiteral("-"),
    };
    return marks;
}

QStringList displayCharacters(const BookConfig& config, bool dePunctuation) {
    // With the filter off the configuration's list comes back unchanged, line feeds included
    // whether or not keepLineBreaks is set.
    if (!dePunctuation) return config.subtextArray;
    const auto& marks = punctuationMarks();
    QStringList out;
    out.reserve(config.subtextArray.size());
    for (const QString& c : config.subtextArray) {
        // A kept line break is the shape of the text, not punctuation.
        const bool keptBreak = config.keepLineBreaks && c == QLatin1String("\n");
        // std::find compares whole strings, so an entry of more than one character is kept unless
        // it equals a mark exactly.
        if (keptBreak || std::find(marks.begin(), marks.end(), c) == marks.end()) out.append(c);
    }
    return out;
}

// For example R = 10 gives 10 / 3 * 2 = 6.67, rounded up to 7.
double spacerHeight(double rowHeight) { return std::ceil(rowHeight / 3.0 * 2.0); }

int practiceRowsFor(const BookConfig& config, ModeType mode) {
    if (config.worksheet.practiceRows) return *config.worksheet.practiceRows;
    return mode == ModeType::lm ? 1 : 0;
}

// Worked example with R = 10, F = 8 and one practice row: S = 7, E = 7 + 1 * (10 + 7) = 24, L = 10
// - 8 + 24 = 26, so each line advances F + L = 34 = R + E.
SheetRhythm rhythmFor(double R, double F, int practiceRows) {
    SheetRhythm r;
    r.space = spacerHeight(R);
    // Each empty ruled row (with its spacer) under a line is room the line
    // skips: copying leaves one.
    r.extraSpacing = r.space + practiceRows * (R + r.space);
    r.lineSpacing = R - F + r.extraSpacing;
    return r;
}

SheetRhythm rhythmFor(double R, double F, ModeType mode) {
    return rhythmFor(R, F, mode == ModeType::lm ? 1 : 0);
}

SheetLayout layoutSheet(const BookConfig& config, ModeType mode, bool dePunctuation) {
    SheetLayout l;
    l.displayString = displayCharacters(config, dePunctuation).join(QString());
    // The text layout ends a line at a line separator; a line feed it would
    // draw as an unknown character.
    if (config.keepLineBreaks) l.displayString.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    l.font = textFont(config);
    l.glyphHeight = measuredLineHeight(l.font);
    // A stored row height is used as it stands, even below F, which shrinks L = R - F + E by the
    // difference.
    l.rowHeight = config.rowHeight ? *config.rowHeight : l.glyphHeight;
    l.practiceRows = practiceRowsFor(config, mode);
    const SheetRhythm rhythm = rhythmFor(l.rowHeight, l.glyphHeight, l.practiceRows);
    l.space = rhythm.space;
    l.extraSpacing = rhythm.extraSpacing;
    l.lineSpacing = rhythm.lineSpacing;
    l.insetLeft = config.horizontalOffsetX;
    l.insetTop = config.verticalOffsetY;
    l.textColor = sheetTextColor(config);
    l.backgroundColor = withOpacity(colorFromHex(config.backgroundColorHex), 1.0);
    return l;
}

}  // namespace copybook
