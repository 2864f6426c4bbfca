#pragma once

#include "core/model/BookConfig.h"

namespace copybook {

// The sizes a sheet can be drawn at. Beyond them glyph images, row counts
// and page counts run away (a row a billion points high, a glyph larger
// than any image), so a configuration that holds such values is drawn
// clamped, and the command line refuses them.
struct SheetLimits {
    static constexpr double kMinFontSize = 1;
    static constexpr double kMaxFontSize = 2000;
    static constexpr double kMinRowHeight = 1;
    static constexpr double kMaxRowHeight = 4000;
    static constexpr double kMaxOffset = 10000;  // either way, either axis
};

// `config` with its size, row height and offsets brought into the limits
// (a value that is not a number takes the nearest sensible one).
BookConfig clampedForDrawing(const BookConfig& config);

}  // namespace copybook
