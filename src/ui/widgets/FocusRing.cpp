#include "ui/widgets/FocusRing.h"

#include <QWidget>

namespace copybook::ui {

// Qt marks the window when Tab, Backtab or a shortcut moves its focus, and
// leaves the mark for whoever draws focus to clear.
bool FocusRing::shown(const QWidget& widget) {
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void FocusRing::pointerPressed(QWidget& widget) {
    QWidget* window = widget.window();
    if (!window->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    window->setAttribute(Qt::WA_KeyboardFocusChange, false);
    // Whatever has the focus repaints without its mark.
    if (QWidget* focused = window->focusWidget()) focused->update();
}

}  // namespace copybook::ui
