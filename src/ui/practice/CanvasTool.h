#pragma once

#include "core/ink/InkStroke.h"

namespace copybook::ui {

// What the canvas does under the pen: draw with an ink, or erase.
struct CanvasTool {
    enum class Kind { ink, eraseWhole, erasePartial };
    Kind kind = Kind::ink;
    Ink ink;
    double eraserRadius = 10;  // drawing points

    friend bool operator==(const CanvasTool&, const CanvasTool&) = default;
};

}  // namespace copybook::ui
