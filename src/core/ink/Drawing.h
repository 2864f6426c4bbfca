#pragma once

#include "core/ink/InkStroke.h"

#include <QList>
#include <QRectF>

namespace copybook {

// A handwritten drawing: strokes in the order they were drawn, in points of
// the canvas. A plain value; copies share the strokes until one changes.
struct Drawing {
    QList<InkStroke> strokes;

    bool isEmpty() const { return strokes.isEmpty(); }
    // The union of the strokes' bounds; empty for an empty drawing.
    QRectF bounds() const;

    friend bool operator==(const Drawing&, const Drawing&) = default;
};

}  // namespace copybook
