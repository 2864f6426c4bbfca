#pragma once

#include <QPointF>

namespace copybook::ui {

// One region of finger positions and the sheet position it leads to.
// Offsets are distances of the sheet's top below the container's top.
class TranslationTarget {
public:
    virtual ~TranslationTarget() = default;
    // Where the sheet settles when released in this region.
    virtual double targetOffset() const = 0;
    // Settling here means the sheet is dismissed.
    virtual bool isBottomTarget() const = 0;
    virtual bool contains(double offset) const = 0;
    // The sheet offset shown for a finger offset.
    virtual double translate(double offset) const = 0;
    // The release velocity handed on to the spring.
    virtual QPointF nextVelocity(const QPointF& velocity, double offset) const = 0;
};

}  // namespace copybook::ui
