/*
 * Computes button frames for one side of a bar. It walks the items from last to first, so the last
 * item sits nearest the bar's edge. The extent is how far the placed buttons reach in from that
 * edge, including the gap after the innermost one.
 */
#include "ui/shell/NavBarLayout.h"

namespace copybook::ui {

NavBarLayout::Result NavBarLayout::place(const QList<NavbarItem>& items, Side side, qreal barWidth,
                                         const std::function<qreal(const QString&)>& textWidth) {
    Result result;
    result.frames.resize(items.size());
    qreal offset = kMargin;
    const qreal top = side == Side::left ? kLeftTop : kRightTop;
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const NavbarItem& item = items[i];
        // Text widths are capped at 1000 px.
        const qreal width = item.isIcon() ? kIconWidth : qMin<qreal>(textWidth(item.title), 1000);
        const qreal x = side == Side::left ? offset : barWidth - offset - width;
        result.frames[i] = QRectF(x, top, width, kButtonHeight);
        // Icons advance 50 for a 26-wide button; text advances its width plus 12. For example, two
        // icons on the right of a 400 px bar: the last sits at x 348, the first at 298, and the
        // extent is 126.
        offset += item.isIcon() ? kIconAdvance : width + kTextGap;
    }
    result.extent = offset;
    return result;
}

}  // namespace copybook::ui
