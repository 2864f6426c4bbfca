#pragma once

namespace copybook::ui {

// A horizontal strip of equal cells: where cell i lies and the scroll
// offset that centres it without scrolling past either end.
struct StripMetrics {
    double cellWidth = 46;
    int count = 0;
    double trailingSpace = 24;

    double contentWidth() const { return count * cellWidth + trailingSpace; }
    double maxOffset(double viewport) const;
    double centringOffset(int index, double viewport) const;
    // The cell under content position x, or -1.
    int indexAt(double x) const;
};

}  // namespace copybook::ui
