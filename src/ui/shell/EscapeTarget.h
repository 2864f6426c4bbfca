#pragma once

namespace copybook::ui {

// Something on screen that Esc can close or step back from. The window asks
// the topmost one first; false passes Esc on to what lies below.
class EscapeTarget {
public:
    virtual ~EscapeTarget() = default;
    virtual bool handleEscape() = 0;
};

}  // namespace copybook::ui
