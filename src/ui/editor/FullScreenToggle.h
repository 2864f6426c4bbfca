#pragma once

#include <QString>

namespace copybook::ui {

class IdleInhibitor;

// The editor's full-screen state: entering keeps the screen awake, leaving
// (or the editor going away while full screen) lets it sleep again.
class FullScreenToggle {
public:
    // Without an inhibitor the state still flips; the screen may sleep.
    explicit FullScreenToggle(IdleInhibitor* inhibitor) : m_inhibitor(inhibitor) {}
    ~FullScreenToggle();
    FullScreenToggle(const FullScreenToggle&) = delete;
    FullScreenToggle& operator=(const FullScreenToggle&) = delete;

    // Flips the state and returns the new one.
    bool toggle();
    void set(bool fullScreen);
    bool isFullScreen() const { return m_fullScreen; }

private:
    IdleInhibitor* m_inhibitor;
    bool m_fullScreen = false;
};

}  // namespace copybook::ui
