#pragma once

namespace copybook::ui {

// The light tap a phone gives under the finger. Desktops have no such
// motor: it only counts, so tests can see it was asked for.
class EasyImpact {
public:
    void impact() { ++m_count; }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

}  // namespace copybook::ui
