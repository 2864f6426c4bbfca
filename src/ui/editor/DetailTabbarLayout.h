#pragma once

#include <QSizeF>

namespace copybook::ui {

// Sizes of the editor's settings bar. A phone shows five and a half tabs of
// its short side so the bar visibly scrolls; a tablet gives each tab up to
// 80 points and centres the strip.
struct DetailTabbarLayout {
    static constexpr double kBarHeight = 68;
    static constexpr double kItemHeight = 56;
    static constexpr double kMaxTabletItemWidth = 80;
    static constexpr double kPhoneVisibleItems = 5.5;

    QSizeF itemSize;
    double stripWidth = 0;  // all items side by side
    double stripX = 0;      // where the strip starts inside the bar
    double barHeight = 0;   // 68 plus the bottom safe-area inset

    static DetailTabbarLayout compute(const QSizeF& screen, double bottomInset, bool isTablet, int count);
};

}  // namespace copybook::ui
