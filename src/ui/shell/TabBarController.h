#pragma once

#include "ui/shell/EscapeTarget.h"
#include "ui/shell/TabBar.h"

#include <QList>
#include <QStackedWidget>
#include <QWidget>

namespace copybook::ui {

class NavigationStack;

// The tab container: one navigation stack per tab and the bottom bar, which
// hides while the top screen of the shown stack asks for it.
class TabBarController : public QWidget, public EscapeTarget {
    Q_OBJECT
public:
    TabBarController(const QList<NavigationStack*>& stacks, const QList<TabBar::Item>& items,
                     QWidget* parent = nullptr);

    int selectedIndex() const { return m_tabBar->currentIndex(); }
    void setSelectedIndex(int index);
    NavigationStack* stack(int index) const { return m_stacks.value(index); }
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

    QList<NavigationStack*> m_stacks;
    QStackedWidget* m_pages;
    TabBar* m_tabBar;
    bool m_tabBarHidden = false;
};

}  // namespace copybook::ui
