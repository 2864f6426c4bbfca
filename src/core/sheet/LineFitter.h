#pragma once

#include "model/BookConfig.h"
#include "sheet/LineFit.h"

namespace copybook {

// What fitting leaves as the configuration has it: a size or an offset the
// user gave explicitly.
struct LineFitKeep {
    bool size = false;
    bool offset = false;
};

// Measures the configuration's face and works out the placement that puts
// its letters on the ruling, for the current row height R (kept as it is):
// - the size makes the ink of "x" fill the style's x-height band;
// - the vertical offset stands the baseline (the x's ink, with its small
//   overshoot) on the style's baseline;
// - the horizontal offset is a left margin that no glyph of the text (nor
//   of the Latin letters) crosses, plus a quarter of the x-height.
// A style with a baseline but no band keeps the size; a style with neither
// keeps size and vertical offset. The reducer applies the result through
// the `fitToLines` action; measuring stays out of the reducer.
LineFit measureLineFit(const BookConfig& config, LineFitKeep keep = {});

// True when fitting the configuration again would change nothing: the
// editor keeps fitting a sheet automatically only while this holds.
bool isFittedToLines(const BookConfig& config);

// The ink of a lowercase "x" in `font`, in points: its height above the
// baseline, and where its ink stands against the baseline (its overshoot
// below it, positive downwards; 0 when the letter dips too far for that).
struct XInk {
    double height = 0;
    double standsAt = 0;
};
XInk measureXInk(const QFont& font);

}  // namespace copybook
