#pragma once

#include <QColor>

namespace copybook::ui {

// What fills the strip behind the handle. `visualEffect` stands for a
// frosted strip; widgets have no live blur, so it is a translucent fill.
struct HandleBackground {
    enum class Kind { color, visualEffect };
    Kind kind = Kind::color;
    QColor color = Qt::transparent;

    static HandleBackground solid(const QColor& c) { return {Kind::color, c}; }
    static HandleBackground visualEffect() { return {Kind::visualEffect, QColor(255, 255, 255, 200)}; }
};

}  // namespace copybook::ui
