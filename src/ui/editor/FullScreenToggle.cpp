/*
 * Keeps the full-screen flag and the idle inhibitor in step, inhibiting on entering and releasing
 * on leaving or on destruction while still full screen.
 */
#include "ui/editor/FullScreenToggle.h"

#include "ui/platform/IdleInhibitor.h"

namespace copybook::ui {

FullScreenToggle::~FullScreenToggle() {
    if (m_fullScreen && m_inhibitor) m_inhibitor->release();
}

bool FullScreenToggle::toggle() {
    set(!m_fullScreen);
    return m_fullScreen;
}

void FullScreenToggle::set(bool fullScreen) {
    // An unchanged state returns early, so inhibit and release are never repeated.
    if (fullScreen == m_fullScreen) return;
    m_fullScreen = fullScreen;
    if (!m_inhibitor) return;
    if (m_fullScreen)
        m_inhibitor->inhibit(QStringLiteral("A sheet is shown full screen"));
    else
        m_inhibitor->release();
}

}  // namespace copybook::ui
