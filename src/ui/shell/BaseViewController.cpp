/*
 * Gives every screen the base background colour. It finds the screen's navigation stack by walking
 * up its parents. Esc pops the screen only when it is the top of a stack and not its root.
 */
#include "ui/shell/BaseViewController.h"

#include "ui/shell/NavigationStack.h"
#include "ui/shell/Style.h"

namespace copybook::ui {

BaseViewController::BaseViewController(QWidget* parent) : QWidget(parent) {
    // Without auto-fill the palette's Window colour would not be painted.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, style::base);
    setPalette(p);
}

NavigationStack* BaseViewController::navigationStack() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* stack = qobject_cast<NavigationStack*>(w)) return stack;
    return nullptr;
}

bool BaseViewController::handleEscape() {
    NavigationStack* stack = navigationStack();
    // Depth under 2 means this is the root, and a screen below the top must not pop; false passes
    // Esc on to what lies below.
    if (!stack || stack->depth() < 2 || stack->topScreen() != this) return false;
    stack->pop(true);
    return true;
}

}  // namespace copybook::ui
