#pragma once

#include "core/model/BookConfig.h"
#include "core/model/ModeType.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <array>

namespace copybook {

// The 28 characters hidden when the user turns punctuation off. The space,
// "!", the double quote and the right single quote are not among them.
const std::array<QString, 28>& punctuationMarks();

// The characters the sheet shows: the configuration's characters, less the
// punctuation marks when `dePunctuation` is on (a line feed kept by
// `keepLineBreaks` stays).
QStringList displayCharacters(const BookConfig& config, bool dePunctuation);

// Everything the sheet needs to stand each wrapped line of text on a ruled
// row. A line of the text font is F high; with line spacing L every line
// advances F + L = R + E, the height of a ruled row plus what follows it.
struct SheetLayout {
    QString displayString;  // kept line breaks as QChar::LineSeparator
    QFont font;
    double rowHeight = 0;     // R
    double glyphHeight = 0;   // F
    double space = 0;         // S, the spacer row between ruled rows
    double extraSpacing = 0;  // E
    double lineSpacing = 0;   // L
    double insetLeft = 0;     // horizontalOffsetX
    double insetTop = 0;      // verticalOffsetY
    int practiceRows = 0;     // empty ruled rows under each line
    QColor textColor;
    QColor backgroundColor;

    double lineAdvance() const { return glyphHeight + lineSpacing; }
};

SheetLayout layoutSheet(const BookConfig& config, ModeType mode, bool dePunctuation);

// Empty ruled rows under each line of text: the worksheet's own count when
// it sets one, else one in copying mode and none in tracing.
int practiceRowsFor(const BookConfig& config, ModeType mode);

// The vertical rhythm alone, for a row height R, a line height F and the
// empty rows under each line.
struct SheetRhythm {
    double space;         // S
    double extraSpacing;  // E
    double lineSpacing;   // L
};
SheetRhythm rhythmFor(double rowHeight, double glyphHeight, int practiceRows);
SheetRhythm rhythmFor(double rowHeight, double glyphHeight, ModeType mode);

// S for a row height R: two thirds of it, rounded up to a whole point.
double spacerHeight(double rowHeight);

}  // namespace copybook
