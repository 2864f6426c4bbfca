/*
 * Maps each tab kind to its translation key and icon name through exhaustive switches, and fixes
 * which tabs are shown and in what order.
 */
#include "ui/editor/TabbarType.h"

namespace copybook::ui {

QString titleKey(TabbarType type) {
    switch (type) {
        case TabbarType::lineType:
            return QStringLiteral("wire_frame");
        case TabbarType::color:
            return QStringLiteral("color");
        case TabbarType::textSize:
            return QStringLiteral("font_size");
        case TabbarType::rowHeight:
            return QStringLiteral("row_height");
        case TabbarType::weight:
            return QStringLiteral("font_weight");
        case TabbarType::textOffset:
            return QStringLiteral("text_offset");
        case TabbarType::unsymbol:
            return QStringLiteral("remove_symbol");
        case TabbarType::worksheet:
            return QStringLiteral("worksheet");
    }
    // This is reached only for a value outside the listed enumerators, such as an integer cast to
    // the enum, and yields an empty key.
    return {};
}

QString iconName(TabbarType type) {
    switch (type) {
        case TabbarType::lineType:
            return QStringLiteral("element3");
        case TabbarType::color:
            return QStringLiteral("colorfilter");
        case TabbarType::textSize:
            return QStringLiteral("setting4");
        case TabbarType::rowHeight:
            return QStringLiteral("pharagraphspacing");
        case TabbarType::weight:
            return QStringLiteral("textbold");
        case TabbarType::textOffset:
            return QStringLiteral("component");
        case TabbarType::unsymbol:
            return QStringLiteral("quotedown");
        case TabbarType::worksheet:
            return QStringLiteral("worksheet");
    }
    // As in `titleKey`, an unlisted value yields an empty name.
    return {};
}

// The list is built once, on first call, and the same reference is returned every time. `weight`
// has a title and an icon but is not among the shown tabs.
const QList<TabbarType>& shownTabs() {
    static const QList<TabbarType> tabs{TabbarType::color,     TabbarType::lineType,   TabbarType::textSize,
                                        TabbarType::rowHeight, TabbarType::textOffset, TabbarType::unsymbol,
                                        TabbarType::worksheet};
    return tabs;
}

}  // namespace copybook::ui
