#pragma once

#include "bottomsheet/TranslationBehavior.h"
#include "bottomsheet/TranslationTarget.h"

namespace copybook::ui {

// The region beyond the outermost resting heights: below the lowest one
// (`below` = true, offsets at or past the bound) or above the highest one
// (offsets before the bound).
class LimitTarget final : public TranslationTarget {
public:
    LimitTarget(double targetOffset, double bound, TranslationBehavior behavior, bool isBottomTarget,
                bool below)
        : targetOffset_(targetOffset),
          bound_(bound),
          behavior_(behavior),
          isBottomTarget_(isBottomTarget),
          below_(below) {}

    double targetOffset() const override { return targetOffset_; }
    bool isBottomTarget() const override { return isBottomTarget_; }
    bool contains(double offset) const override { return below_ ? offset >= bound_ : offset < bound_; }
    double translate(double offset) const override;
    QPointF nextVelocity(const QPointF& velocity, double offset) const override;

    double bound() const { return bound_; }
    TranslationBehavior behavior() const { return behavior_; }

private:
    double targetOffset_;
    double bound_;
    TranslationBehavior behavior_;
    bool isBottomTarget_;
    bool below_;
};

}  // namespace copybook::ui
