/*
 * Maps drag offsets beyond a bound, and scales release velocities there, according to the behavior
 * kind: linear, stop or rubber band.
 */
#include "ui/bottomsheet/LimitTarget.h"

#include <cmath>

namespace copybook::ui {

double LimitTarget::translate(double offset) const {
    switch (m_behavior.kind) {
        case TranslationBehavior::Kind::linear:
            return offset;
        case TranslationBehavior::Kind::stop:
            return m_bound;
        case TranslationBehavior::Kind::rubberBand: {
            const double r = m_behavior.radius;
            // A radius of zero or less behaves like stop.
            if (r <= 0) return m_bound;
            // The overshoot d approaches r but never reaches it: with r = 100, an offset 100 past
            // the bound gives 100 * (1 - e^-1) ≈ 63.
            const double d = r * (1.0 - std::exp(-std::abs(offset - m_bound) / r));
            return offset < m_bound ? m_bound - d : m_bound + d;
        }
    }
    return offset;
}

QPointF LimitTarget::nextVelocity(const QPointF& velocity, double offset) const {
    switch (m_behavior.kind) {
        case TranslationBehavior::Kind::linear:
            return velocity;
        case TranslationBehavior::Kind::stop:
            return {};
        case TranslationBehavior::Kind::rubberBand:
            if (m_behavior.radius <= 0) return {};
            // The velocity shrinks by the same factor, about 0.37 at one radius past the bound.
            return velocity * std::exp(-std::abs(offset - m_bound) / m_behavior.radius);
    }
    return velocity;
}

}  // namespace copybook::ui
