/*
 * Works out the geometry of a strip of equal cells followed by trailing space: the largest scroll
 * offset, the offset that centres a cell, and the cell under a point.
 */
#include "ui/panels/StripMetrics.h"

#include <algorithm>
#include <cmath>

namespace copybook::ui {

double StripMetrics::maxOffset(double viewport) const { return std::max(0.0, contentWidth() - viewport); }

double StripMetrics::centringOffset(int index, double viewport) const {
    const double centre = (index + 0.5) * cellWidth;
    // With 10 cells of 46 and 24 trailing, content is 484; in a 200 viewport, cell 0 gives 0 and
    // cell 9 gives 284, not 337.
    return std::clamp(centre - viewport / 2, 0.0, maxOffset(viewport));
}

int StripMetrics::indexAt(double x) const {
    if (x < 0 || cellWidth <= 0) return -1;
    const int i = int(std::floor(x / cellWidth));
    // A point in the trailing space gives -1.
    return i < count ? i : -1;
}

}  // namespace copybook::ui
