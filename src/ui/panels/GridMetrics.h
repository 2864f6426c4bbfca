#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

namespace copybook::ui {

// A vertically scrolling grid of equal cells laid out like a flow layout:
// as many columns as fit between the margins, the spare width shared out
// between them, rows a fixed gap apart.
struct GridMetrics {
    QSizeF cellSize{80, 100};
    double rowSpacing = 12;
    QMarginsF margins{16, 12, 16, 12};
    int count = 0;
    double width = 0;

    int columns() const;
    int rows() const;
    QRectF cellRect(int index) const;
    double contentHeight() const;
    // The scroll offset that centres cell `index` vertically in a viewport
    // `viewport` high, without scrolling past either end.
    double centringOffset(int index, double viewport) const;
    // The cell at content point p, or -1.
    int indexAt(const QPointF& p) const;
};

}  // namespace copybook::ui
