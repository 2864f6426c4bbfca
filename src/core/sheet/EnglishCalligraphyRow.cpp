/*
 * Helpers for the rows of English calligraphy sheets: they turn a stored number into a pattern
 * colour type and a pattern into an RGB colour, build the starting list of rows, and restyle a
 * list of rows from a `BookConfig` while keeping each row's own fields.
 */
#include "core/sheet/EnglishCalligraphyRow.h"

#include "core/sheet/FaceSlant.h"

namespace copybook {

std::optional<EnglishPatternColorType> patternFromRaw(qint64 raw) {
    // Only 0 through 3 are accepted. Any other number, including a negative one, gives nullopt
    // instead of an out-of-range enum.
    if (raw < 0 || raw > 3) return std::nullopt;
    return static_cast<EnglishPatternColorType>(raw);
}

QColor patternColor(EnglishPatternColorType pattern) {
    switch (pattern) {
        case EnglishPatternColorType::red:
            return QColor(255, 119, 121);
        case EnglishPatternColorType::green:
            return QColor(69, 192, 112);
        case EnglishPatternColorType::blue:
            return QColor(81, 159, 209);
        case EnglishPatternColorType::black:
            return QColor(0, 0, 0);
    }
    // Reached only for a value outside the enumerators, which gets the same colour as red.
    return QColor(255, 119, 121);
}

QList<EnglishCalligraphyRow> initialRows() {
    QList<EnglishCalligraphyRow> rows;
    rows.reserve(kSheetRowCount);
    for (int i = 0; i < kSheetRowCount; ++i) {
        EnglishCalligraphyRow row;
        // Rows at odd indexes are spaces, so the list alternates and starts with a non-space row
        // at index 0.
        row.space = (i % 2) == 1;
        rows.append(row);
    }
    return rows;
}

QList<EnglishCalligraphyRow> rowsFor(const QList<EnglishCalligraphyRow>& rows, const BookConfig& config) {
    // Only the slanted styles draw guides: only they need the face's slant
    // looked up.
    const bool slanted = config.lineType == LineType::esGexian || config.lineType == LineType::esGexianShadow;
    // Other styles get `Worksheet::kDefaultSlantAngle` without a lookup.
    const double slant = slanted ? slantAngleFor(config) : Worksheet::kDefaultSlantAngle;
    QList<EnglishCalligraphyRow> out;
    out.reserve(rows.size());
    for (const EnglishCalligraphyRow& row : rows) {
        // Copying keeps each row's `space` flag; only the style fields below are overwritten from
        // the config.
        EnglishCalligraphyRow next = row;
        next.lineType = config.lineType;
        next.lineColorHex = config.lineColorHex;
        next.patternLineColorHex = config.worksheet.patternLineColorHex;
        next.slantAngle = slant;
        // True only for the print style of lines.
        next.printLines = config.worksheet.lines == Worksheet::Lines::print;
        out.append(next);
    }
    return out;
}

}  // namespace copybook
