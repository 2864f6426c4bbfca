/*
 * Works out the preview frame from the screen size, the top and bottom insets, the device kind and
 * full screen; the bars are subtracted only when they are shown.
 */
#include "ui/editor/PreviewLayout.h"

#include <algorithm>

namespace copybook::ui {

PreviewLayout PreviewLayout::compute(const QSizeF& screen, const QMarginsF& safeArea, bool isTablet,
                                     bool fullScreen) {
    const double longSide = std::max(screen.width(), screen.height());
    const double shortSide = std::min(screen.width(), screen.height());
    const bool portrait = screen.width() < screen.height();
    const double top = safeArea.top();
    const double bottom = safeArea.bottom();

    PreviewLayout out;
    if (isTablet) {
        out.sheetWidth = longSide;
        // Example: a 768 × 1024 portrait tablet lays the sheet out 1024 wide and shows it at 768 /
        // 1024 = 0.75; in landscape it shows at 1.
        out.scale = portrait && longSide > 0 ? shortSide / longSide : 1.0;
        const double width = portrait ? shortSide : longSide;
        // Outside full screen both bars and both insets come off: a 1024-point portrait tablet
        // with a 20-point top inset gets 1024 − 68 − 20 − 124 = 812.
        const double height =
            fullScreen ? (portrait ? longSide : shortSide)
                       : (portrait ? longSide : shortSide) - kTabbarHeight - bottom - top - kNavbarHeight;
        const double y = fullScreen ? top : top + kNavbarHeight;
        // On a window too small for the bars the height would be negative, so it is clamped to
        // zero.
        out.frame = QRectF(0, y, width, std::max(0.0, height));
    } else {
        out.sheetWidth = shortSide;
        out.scale = 1.0;
        const double height =
            fullScreen ? longSide - bottom - top : longSide - kTabbarHeight - bottom - top - kNavbarHeight;
        const double y = fullScreen ? top : top + kNavbarHeight;
        out.frame = QRectF(0, y, shortSide, std::max(0.0, height));
    }
    return out;
}

}  // namespace copybook::ui
