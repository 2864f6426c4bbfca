/*
 * Chooses between the tablet and phone layouts from the forced-phone flag and the window's size.
 */
#include "ui/shell/DeviceInfo.h"

namespace copybook::ui {

bool DeviceInfo::isPad() const {
    if (m_forcePhone) return false;
    return !m_window || isPadSize(m_window->size());
}

}  // namespace copybook::ui
