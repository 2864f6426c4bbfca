#pragma once

#include "bottomsheet/TranslationTarget.h"

namespace copybook::ui {

// A resting height with the half-open band of finger offsets
// [lower, upper) that settle on it; the sheet follows the finger exactly.
class RangeTarget final : public TranslationTarget {
public:
    RangeTarget(double targetOffset, double lower, double upper)
        : targetOffset_(targetOffset), lower_(lower), upper_(upper) {}

    double targetOffset() const override { return targetOffset_; }
    bool isBottomTarget() const override { return false; }
    bool contains(double offset) const override { return lower_ <= offset && offset < upper_; }
    double translate(double offset) const override { return offset; }
    QPointF nextVelocity(const QPointF& velocity, double) const override { return velocity; }

    double lower() const { return lower_; }
    double upper() const { return upper_; }

private:
    double targetOffset_;
    double lower_;
    double upper_;
};

}  // namespace copybook::ui
