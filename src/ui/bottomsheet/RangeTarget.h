#pragma once

#include "ui/bottomsheet/TranslationTarget.h"

namespace copybook::ui {

// A resting height with the half-open band of finger offsets
// [lower, upper) that settle on it; the sheet follows the finger exactly.
class RangeTarget final : public TranslationTarget {
public:
    RangeTarget(double targetOffset, double lower, double upper)
        : m_targetOffset(targetOffset), m_lower(lower), m_upper(upper) {}

    double targetOffset() const override { return m_targetOffset; }
    bool isBottomTarget() const override { return false; }
    bool contains(double offset) const override { return m_lower <= offset && offset < m_upper; }
    double translate(double offset) const override { return offset; }
    QPointF nextVelocity(const QPointF& velocity, double) const override { return velocity; }

    double lower() const { return m_lower; }
    double upper() const { return m_upper; }

private:
    double m_targetOffset;
    double m_lower;
    double m_upper;
};

}  // namespace copybook::ui
