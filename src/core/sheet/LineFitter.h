#pragma once

#include "core/model/BookConfig.h"
#include "core/sheet/LineFit.h"

namespace copybook {

// What fitting leaves as the configuration has it: a size or an offset the
// user gave explicitly.
struct LineFitKeep {
    bool size = false;
    bool offset = false;
    // With the size kept and a row height that is not the user's: the row
    // height is made so that the small letters at that size fill the
    // style's x-height band (the fit the other way round).
    bool rowsFollowSize = false;
};

// Measures the configuration's face and works out the placement that puts
// its letters on the ruling, for the current row height R (kept as it is,
// unless `keep.rowsFollowSize`):
// - the size makes the small letters' ink (see measureXInk) fill the
//   style's x-height band;
// - the vertical offset stands the baseline (the small letters' ink, with
//   its small overshoot) on the style's baseline;
// - the horizontal offset is a left margin that no glyph of the text (nor
//   of the Latin letters) crosses, plus a quarter of the x-height.
// A style with a baseline but no band keeps the size; a style with neither
// keeps size and vertical offset. The reducer applies the result through
// the `fitToLines` action; measuring stays out of the reducer.
LineFit measureLineFit(const BookConfig& config, LineFitKeep keep = {});

// True when fitting the configuration again would change nothing: the
// editor keeps fitting a sheet automatically only while this holds.
bool isFittedToLines(const BookConfig& config);

// The ink of the small letters of `font`, in points: their height above the
// baseline, and where their ink stands against the baseline (the overshoot
// below it, positive downwards; 0 when the letters dip too far for that).
// Each is the median over the flat-topped small letters "x z v w m n u r"
// the face has: a script's "x" alone may be much smaller or larger than its
// other letters.
struct XInk {
    double height = 0;
    double standsAt = 0;
};
XInk measureXInk(const QFont& font);

// The letters measureXInk takes the median of.
inline constexpr char kSmallLetterProbe[] = "xzvwmnur";

}  // namespace copybook
