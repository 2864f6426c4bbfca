#pragma once

#include <QString>

namespace copybook::ui {

// Keeps the screen from dimming or locking while a sheet is shown full
// screen. Inhibiting twice is one inhibition; releasing when not inhibited
// does nothing.
class IdleInhibitor {
public:
    virtual ~IdleInhibitor() = default;
    virtual void inhibit(const QString& reason) = 0;
    virtual void release() = 0;
    virtual bool isInhibited() const = 0;
};

}  // namespace copybook::ui
