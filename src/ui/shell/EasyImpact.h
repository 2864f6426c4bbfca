#pragma once

namespace copybook::ui {

// The light tap a phone gives under the finger. Desktops have no such
// motor: it only counts, so tests can see it was asked for. The heavy
// impact marks a limit reached or a save done.
class EasyImpact {
public:
    void impact() { ++m_count; }
    int count() const { return m_count; }
    void heavyImpact() { ++m_heavyCount; }
    int heavyCount() const { return m_heavyCount; }

private:
    int m_count = 0;
    int m_heavyCount = 0;
};

}  // namespace copybook::ui
