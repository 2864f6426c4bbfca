#pragma once

#include <QSize>

namespace copybook {

class ImpactFeedback;

// What a setting panel needs to know about where it is shown.
struct PanelEnvironment {
    bool tablet = true;
    // The window the panel's sheet covers; rulers and rows size from it.
    QSize screenSize{1024, 768};
    ImpactFeedback* impact = nullptr;  // may be null

    int shorterSide() const { return qMin(screenSize.width(), screenSize.height()); }
};

}  // namespace copybook
