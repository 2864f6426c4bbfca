#pragma once

#include "ui/shell/EscapeTarget.h"
#include "ui/shell/TabBar.h"

#include <QList>
#include <QStackedWidget>
#include <QWidget>
#include <functional>

namespace copybook::ui {

class NavigationStack;

// The tab container: one navigation stack per tab and the bottom bar, which
// hides while the top screen of the shown stack asks for it.
class TabBarController : public QWidget, public EscapeTarget {
    Q_OBJECT
public:
    // Makes a tab's stack with its root screen.
    using StackMaker = std::function<NavigationStack*()>;

    // Each stack is made when its tab is first selected or asked for with
    // stack(): the window's first frame waits only for the tab it shows.
    TabBarController(const QList<StackMaker>& makers, const QList<TabBar::Item>& items,
                     QWidget* parent = nullptr);

    int selectedIndex() const { return m_tabBar->currentIndex(); }
    void setSelectedIndex(int index);
    // Makes the tab's stack if it is not made yet.
    NavigationStack* stack(int index) const;
    NavigationStack* currentStack() const { return stack(selectedIndex()); }
    TabBar* tabBar() const { return m_tabBar; }
    bool isTabBarHidden() const { return m_tabBarHidden; }

    bool handleEscape() override;

Q_SIGNALS:
    void selectedIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshBarVisibility();
    void layoutChildren();
    void adopt(NavigationStack* stack) const;

    // A tab not made yet has no stack and an empty page; making it is no
    // change a caller of the const stack() sees, beyond the stack it gets.
    mutable QList<NavigationStack*> m_stacks;
    mutable QList<StackMaker> m_makers;
    QStackedWidget* m_pages = nullptr;
    TabBar* m_tabBar = nullptr;
    bool m_tabBarHidden = false;
};

}  // namespace copybook::ui
