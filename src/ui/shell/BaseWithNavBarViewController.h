#pragma once

#include "ui/shell/BaseViewController.h"
#include "ui/shell/NavBarLayout.h"
#include "ui/shell/NavbarItem.h"

#include <QLabel>
#include <QList>
#include <QToolButton>

namespace copybook::ui {

// A screen with its own bar: a large title and buttons on either side,
// placed by NavBarLayout. Subclasses fill the item lists and call
// `addNavButtons`; every tap is reported by `navItemTapped`.
class BaseWithNavBarViewController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr int navbarHeight = 90;
    static constexpr int navbarHeightWithBack = 124;

    explicit BaseWithNavBarViewController(QWidget* parent = nullptr);

    QWidget* navBar = nullptr;
    QLabel* titleLabel = nullptr;
    QString customTitle;
    QList<NavbarItem> leftNavItems;
    QList<NavbarItem> rightNavItems;
    QList<QToolButton*> rightNavButtons;
    QList<QToolButton*> leftNavButtons;
    bool disablePadMargin = false;

    void setTitle(const QString& title);
    // A page pushed over a tab's root: no bottom bar, and a back button
    // (its only one on the left) that pops it.
    void addBackButton();
    // Builds one button per item of `side` and returns the horizontal
    // extent the group uses.
    qreal addNavButtons(const QList<NavbarItem>& items, NavBarLayout::Side side);
    // The button made for `item` on the right, or null.
    QToolButton* rightNavButton(const NavbarItem& item) const;
    // The area below the bar, for subclasses' content.
    QRect contentRect() const;
    // 90, or 124 when a large title sits under a back button.
    int barHeight() const;

Q_SIGNALS:
    // A button of the bar was tapped: the item it was made for.
    void navItemTapped(const NavbarItem& item);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutBar();
    void tapped(NavBarLayout::Side side, int tag);
};

}  // namespace copybook::ui
