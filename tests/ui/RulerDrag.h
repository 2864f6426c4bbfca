#pragma once

#include "PointerInput.h"
#include "ui/panels/ScrollDegreeSliderView.h"

namespace copybook::ui::test {

// A drag starts at this time; later events are stamped after it.
inline constexpr quint64 kDragStartMs = 1000;
// How long a hand holds still before letting go so that nothing glides:
// longer than the window the release speed is measured over.
inline constexpr quint64 kHoldMs = 150;

// Drags the ruler's strip by `dx` points in `moves` even steps 10 ms apart,
// then holds still before letting go, so the ruler comes to rest without
// gliding.
inline void dragRuler(ScrollDegreeSliderView* ruler, double dx, int moves) {
    const double y = ScrollDegreeSliderView::kStripTop + 30;
    const double x0 = ruler->width() / 2.0;
    quint64 t = kDragStartMs;
    sendMouse(ruler, QEvent::MouseButtonPress, {x0, y}, t);
    for (int i = 1; i <= moves; ++i) sendMouse(ruler, QEvent::MouseMove, {x0 + dx * i / moves, y}, t += 10);
    t += kHoldMs;
    sendMouse(ruler, QEvent::MouseMove, {x0 + dx, y}, t);
    sendMouse(ruler, QEvent::MouseButtonRelease, {x0 + dx, y}, t);
}

}  // namespace copybook::ui::test
