#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

namespace copybook::ui {

// Where the sheet preview sits on the editor's screen and at which width
// the sheet is laid out. A tablet always lays the sheet out at the width of
// its long side, so lines wrap the same way in both orientations; in
// portrait that wide sheet is shown scaled down by short / long.
struct PreviewLayout {
    static constexpr double kNavbarHeight = 124;
    static constexpr double kTabbarHeight = 68;

    QRectF frame;           // on screen, in window points
    double sheetWidth = 0;  // the width the sheet's text wraps at
    double scale = 1;       // screen points per sheet point

    // The frame's height in sheet points: what the preview shows at once.
    double sheetViewportHeight() const { return scale > 0 ? frame.height() / scale : 0; }

    // `safeArea` carries the window's top and bottom insets (left and right
    // are not used).
    static PreviewLayout compute(const QSizeF& screen, const QMarginsF& safeArea, bool isTablet,
                                 bool fullScreen);
};

}  // namespace copybook::ui
