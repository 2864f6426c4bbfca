#pragma once

#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace copybook::ui {

// The draft grid's geometry: 20-point gaps and margins, two columns when
// the screen stands upright and three when it lies, cards 9/16 as tall as
// wide on a tablet and square on a phone.
struct DraftGridMetrics {
    static constexpr double kSpacing = 20;
    static constexpr double kFooterHeight = 44;

    static int columns(QSizeF screen) { return screen.height() > screen.width() ? 2 : 3; }
    static QSizeF cardSize(double viewWidth, int columns, bool isPad) {
        const double w = (viewWidth - (columns + 1) * kSpacing) / columns;
        return {w, isPad ? w * 9 / 16 : w};
    }

    // The drafts [first, end) whose rows meet the band from `top` down
    // `height` points, widened by a row on each side, in a grid of `count`
    // cards whose rows are `cardHeight` tall.
    struct Range {
        int first = 0;
        int end = 0;
        bool operator==(const Range&) const = default;
    };
    static Range rowsInView(int count, int columns, double cardHeight, double top, double height) {
        if (count <= 0 || columns <= 0 || cardHeight <= 0 || height <= 0) return {};
        const double pitch = cardHeight + kSpacing;
        const int rows = (count + columns - 1) / columns;
        const int firstRow = std::clamp(int(std::floor(top / pitch)) - 1, 0, rows - 1);
        const int lastRow = std::clamp(int(std::floor((top + height) / pitch)) + 1, 0, rows - 1);
        return {firstRow * columns, std::min(count, (lastRow + 1) * columns)};
    }
};

}  // namespace copybook::ui
