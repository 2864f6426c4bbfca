#pragma once

#include <QList>
#include <QString>

namespace copybook::ui {

// The editor's setting tabs, in declaration order. `weight` exists but is
// never shown: the bar's list is fixed by `shownTabs`. `worksheet` comes
// after the sheet's own six.
enum class TabbarType { lineType, color, textSize, rowHeight, weight, textOffset, unsymbol, worksheet };

// The translation key of a tab's title and its icon's asset name.
QString titleKey(TabbarType type);
QString iconName(TabbarType type);
// The tabs of the bar, in the order shown.
const QList<TabbarType>& shownTabs();

}  // namespace copybook::ui
