#pragma once

#include <QSize>

namespace copybook::ui {

class EasyImpact;

// What a setting panel needs to know about where it is shown.
struct PanelEnvironment {
    bool tablet = true;
    // The window the panel's sheet covers; rulers and rows size from it.
    QSize screenSize{1024, 768};
    EasyImpact* impact = nullptr;  // may be null: no haptics

    int shorterSide() const { return qMin(screenSize.width(), screenSize.height()); }
};

}  // namespace copybook::ui
