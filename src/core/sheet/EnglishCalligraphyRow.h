#pragma once

#include "core/model/BookConfig.h"
#include "core/model/LineType.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace copybook {

// Accent colour of the third line of the four-line styles.
enum class EnglishPatternColorType : int { red = 0, green = 1, blue = 2, black = 3 };
std::optional<EnglishPatternColorType> patternFromRaw(qint64 raw);
QColor patternColor(EnglishPatternColorType pattern);

// One row of the sheet: a ruled row carries one line of text, a spacer row
// is the gap below it.
struct EnglishCalligraphyRow {
    bool space = false;
    LineType lineType = LineType::sixian;
    QString lineColorHex = QStringLiteral("FF0000");
    EnglishPatternColorType pattern = EnglishPatternColorType::red;
    // The pattern line's own colour when the sheet gives one (every line in
    // the line colour); absent, the pattern's colour.
    std::optional<QString> patternLineColorHex;
    // Degrees from the horizontal of the slanted guides.
    double slantAngle = 50;
    // The print-friendly greys instead of the line colours.
    bool printLines = false;

    friend bool operator==(const EnglishCalligraphyRow&, const EnglishCalligraphyRow&) = default;
};

// A sheet has this many rows, ruled and spacer alternating from a ruled one;
// text that runs past the last ruled row has no rulings under it.
inline constexpr int kSheetRowCount = 2000;

QList<EnglishCalligraphyRow> initialRows();
// The list for a configuration: same length, each row keeping its spacer
// flag and pattern and taking the configuration's style, colours, slant and
// line preset.
QList<EnglishCalligraphyRow> rowsFor(const QList<EnglishCalligraphyRow>& rows, const BookConfig& config);

}  // namespace copybook
