#pragma once

#include <QWidget>

namespace copybook::ui {

// Geometry of the font and text library headers: 130 high, the tab titles
// 40 high and 14 above the header's bottom.
struct FontLibraryHeader {
    static constexpr int kHeight = 130;
    static constexpr int kTabsHeight = 40;
    static constexpr int kTabsBottom = 14;
    static QRect tabsRect(int width) {
        return QRect(0, kHeight - kTabsBottom - kTabsHeight, width, kTabsHeight);
    }
    // Tablets centre the tab row a little; phones keep 14 at the sides.
    static int tabsMargin(int width, bool isPad) { return isPad ? qMax(14, width / 40) : 14; }
};

}  // namespace copybook::ui
