#pragma once

#include "ui/shell/EscapeTarget.h"

#include <QWidget>

namespace copybook::ui {

class NavigationStack;

// The base of every full screen: the light background, and what a screen
// knows about the navigation stack it is on.
class BaseViewController : public QWidget, public EscapeTarget {
    Q_OBJECT
public:
    explicit BaseViewController(QWidget* parent = nullptr);

    NavigationStack* navigationStack() const;
    // The bottom tab bar is hidden while this screen is on top of its stack.
    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBar; }
    void setHidesBottomBarWhenPushed(bool hide) { m_hidesBottomBar = hide; }

    // Called when the screen has become the visible top of its stack.
    virtual void viewDidAppear() {}
    // Esc: pops the screen when it is not the root of its stack.
    bool handleEscape() override;

private:
    bool m_hidesBottomBar = false;
};

}  // namespace copybook::ui
