#pragma once

#include "core/model/BookConfig.h"

#include <QColor>

namespace copybook {

// The greys of the print-friendly lines ("lines": "print"). On a
// black-and-white printer colours turn into greys by their brightness, and a
// pink baseline can come out lighter than the guides around it. These keep
// their order whatever the printer does: the pupil's ink (black) darkest,
// then the letters to trace, then the baseline, then the other lines, then
// the shaded bands and slanted guides (the lines' grey at 0.3).
struct PrintTones {
    static QColor letters() { return QColor(0x60, 0x60, 0x60); }
    static QColor baseline() { return QColor(0x8C, 0x8C, 0x8C); }
    static QColor guides() { return QColor(0xBE, 0xBE, 0xBE); }
};

// The colour the sheet's letters are drawn in: the configured text colour
// and opacity, or with the print preset its letters' grey at that opacity.
QColor sheetTextColor(const BookConfig& config);

}  // namespace copybook
