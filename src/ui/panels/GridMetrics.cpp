/*
 * Lays out a fixed-size cell grid within margins: as many columns as fit, rows filled left to
 * right, spare width spread between the columns. The other methods all build on columns() and
 * cellRect(), so their results follow from width, margins, cell size, row spacing and count.
 */
#include "ui/panels/GridMetrics.h"

#include <algorithm>
#include <cmath>

namespace copybook::ui {

int GridMetrics::columns() const {
    const double available = width - margins.left() - margins.right();
    // At least one column even when the cells are wider than the space. For a width of 375,
    // margins of 20 each side and 100-wide cells, 335 / 100 gives 3.
    return std::max(1, int(std::floor(available / cellSize.width())));
}

// Rounds up, so 7 cells in 3 columns take 3 rows.
int GridMetrics::rows() const { return count == 0 ? 0 : (count + columns() - 1) / columns(); }

QRectF GridMetrics::cellRect(int index) const {
    const int c = columns();
    const int row = index / c;
    const int col = index % c;
    const double available = width - margins.left() - margins.right();
    // A single column is centred; otherwise the outer cells touch the margins.
    double x;
    if (c == 1) {
        x = margins.left() + std::max(0.0, (available - cellSize.width()) / 2);
    } else {
        // Spare width is shared between the gaps: (335 − 300) / 2 = 17.5, so column 2 starts at 20
        // + 2 × 117.5 = 255.
        const double gap = (available - c * cellSize.width()) / (c - 1);
        x = margins.left() + col * (cellSize.width() + gap);
    }
    const double y = margins.top() + row * (cellSize.height() + rowSpacing);
    return QRectF(QPointF(x, y), cellSize);
}

double GridMetrics::contentHeight() const {
    const int r = rows();
    if (r == 0) return margins.top() + margins.bottom();
    return margins.top() + r * cellSize.height() + (r - 1) * rowSpacing + margins.bottom();
}

double GridMetrics::centringOffset(int index, double viewport) const {
    const double centre = cellRect(index).center().y();
    // Puts the cell's centre mid-viewport, clamped so the offset never passes either end of the
    // content.
    return std::clamp(centre - viewport / 2, 0.0, std::max(0.0, contentHeight() - viewport));
}

int GridMetrics::indexAt(const QPointF& p) const {
    for (int i = 0; i < count; ++i)
        if (cellRect(i).contains(p)) return i;
    // Points in the gaps or margins hit no cell and give −1.
    return -1;
}

}  // namespace copybook::ui
