/*
 * Brings a configuration's drawing sizes into SheetLimits before rendering: clampFinite maps NaN
 * to a fallback and clamps every other value, infinities included, to the nearest bound.
 */
#include "core/sheet/SheetLimits.h"

#include <algorithm>
#include <cmath>

namespace copybook {

namespace {
double clampFinite(double v, double lo, double hi, double fallback) {
    if (std::isnan(v)) return fallback;
    return std::clamp(v, lo, hi);
}
}  // namespace

BookConfig clampedForDrawing(const BookConfig& config) {
    using L = SheetLimits;
    BookConfig c = config;
    c.fontSize = clampFinite(c.fontSize, L::kMinFontSize, L::kMaxFontSize, L::kMinFontSize);
    // An unset row height stays unset, so the measured line height still applies.
    if (c.rowHeight)
        c.rowHeight = clampFinite(*c.rowHeight, L::kMinRowHeight, L::kMaxRowHeight, L::kMinRowHeight);
    // A NaN offset falls back to zero, no shift.
    c.horizontalOffsetX = clampFinite(c.horizontalOffsetX, -L::kMaxOffset, L::kMaxOffset, 0);
    c.verticalOffsetY = clampFinite(c.verticalOffsetY, -L::kMaxOffset, L::kMaxOffset, 0);
    return c;
}

}  // namespace copybook
