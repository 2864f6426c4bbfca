#pragma once

#include "core/ink/Drawing.h"

#include <QPointF>

namespace copybook::ui {

// What the two erasers do to a drawing where they pass: a circle of
// `radius` drawing points around `centre`.
class InkEraser {
public:
    // The drawing without every stroke the circle touches (its painted
    // width counts); `changed` tells whether any went.
    static Drawing eraseWhole(const Drawing& drawing, QPointF centre, double radius, bool* changed = nullptr);
    // The drawing with the points inside the circle cut out: a stroke the
    // circle crosses splits into the pieces on either side, in place of the
    // original and in its order. A segment that passes through the circle
    // with both ends outside is cut too.
    static Drawing erasePartial(const Drawing& drawing, QPointF centre, double radius,
                                bool* changed = nullptr);

    static bool touches(const InkStroke& stroke, QPointF centre, double radius);
    static double distanceToSegment(QPointF p, QPointF a, QPointF b);
};

}  // namespace copybook::ui
