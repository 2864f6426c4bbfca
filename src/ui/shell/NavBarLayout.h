#pragma once

#include "ui/shell/NavbarItem.h"

#include <QList>
#include <QRectF>
#include <functional>

namespace copybook::ui {

// Where the buttons of one side of a screen's bar go. Items are placed from
// the bar's edge inward, the last item first: left items start at the
// leading edge, right items at the trailing edge, each after the bar margin.
class NavBarLayout {
public:
    enum class Side { left, right };
    static constexpr qreal kMargin = 26;
    static constexpr qreal kButtonHeight = 26;
    static constexpr qreal kIconWidth = 26;
    static constexpr qreal kIconAdvance = 50;
    static constexpr qreal kTextGap = 12;
    static constexpr qreal kLeftTop = 20;
    static constexpr qreal kRightTop = 32;

    struct Result {
        QList<QRectF> frames;  // by item position in the list
        qreal extent = kMargin;
    };

    // `textWidth` measures a text item's title (its fitting width).
    static Result place(const QList<NavbarItem>& items, Side side, qreal barWidth,
                        const std::function<qreal(const QString&)>& textWidth);
};

}  // namespace copybook::ui
