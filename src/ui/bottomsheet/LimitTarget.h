#pragma once

#include "ui/bottomsheet/TranslationBehavior.h"
#include "ui/bottomsheet/TranslationTarget.h"

namespace copybook::ui {

// The region beyond the outermost resting heights: below the lowest one
// (`below` = true, offsets at or past the bound) or above the highest one
// (offsets before the bound).
class LimitTarget final : public TranslationTarget {
public:
    LimitTarget(double targetOffset, double bound, TranslationBehavior behavior, bool isBottomTarget,
                bool below)
        : m_targetOffset(targetOffset),
          m_bound(bound),
          m_behavior(behavior),
          m_isBottomTarget(isBottomTarget),
          m_below(below) {}

    double targetOffset() const override { return m_targetOffset; }
    bool isBottomTarget() const override { return m_isBottomTarget; }
    bool contains(double offset) const override { return m_below ? offset >= m_bound : offset < m_bound; }
    double translate(double offset) const override;
    QPointF nextVelocity(const QPointF& velocity, double offset) const override;

    double bound() const { return m_bound; }
    TranslationBehavior behavior() const { return m_behavior; }

private:
    double m_targetOffset;
    double m_bound;
    TranslationBehavior m_behavior;
    bool m_isBottomTarget;
    bool m_below;
};

}  // namespace copybook::ui
