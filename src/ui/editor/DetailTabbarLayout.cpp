/*
 * Computes tab size, strip width and position, and bar height from the screen, the bottom inset
 * and the tab count.
 */
#include "ui/editor/DetailTabbarLayout.h"

#include <algorithm>

namespace copybook::ui {

DetailTabbarLayout DetailTabbarLayout::compute(const QSizeF& screen, double bottomInset, bool isTablet,
                                               int count) {
    const double shortSide = std::min(screen.width(), screen.height());
    DetailTabbarLayout out;
    out.barHeight = kBarHeight + bottomInset;
    // At least one tab, so the tablet division never divides by zero.
    count = std::max(count, 1);
    if (isTablet) {
        // For example, a 768-point short side with 6 tabs gives 128, capped at 80. The strip is
        // then 480 wide and centred.
        const double width = std::min(shortSide / count, kMaxTabletItemWidth);
        out.itemSize = QSizeF(width, kItemHeight);
        out.stripWidth = std::min(count * kMaxTabletItemWidth, shortSide);
        out.stripX = std::max(0.0, (screen.width() - out.stripWidth) / 2);
    } else {
        // A 390-point short side gives tabs about 70.9 wide.
        out.itemSize = QSizeF(shortSide / kPhoneVisibleItems, kItemHeight);
        out.stripWidth = out.itemSize.width() * count;
        out.stripX = 0;
    }
    return out;
}

}  // namespace copybook::ui
