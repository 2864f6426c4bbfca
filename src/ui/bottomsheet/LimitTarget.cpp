#include "bottomsheet/LimitTarget.h"

#include <cmath>

namespace copybook::ui {

double LimitTarget::translate(double offset) const {
    switch (behavior_.kind) {
        case TranslationBehavior::Kind::linear:
            return offset;
        case TranslationBehavior::Kind::stop:
            return bound_;
        case TranslationBehavior::Kind::rubberBand: {
            const double r = behavior_.radius;
            if (r <= 0) return bound_;
            const double d = r * (1.0 - std::exp(-std::abs(offset - bound_) / r));
            return offset < bound_ ? bound_ - d : bound_ + d;
        }
    }
    return offset;
}

QPointF LimitTarget::nextVelocity(const QPointF& velocity, double offset) const {
    switch (behavior_.kind) {
        case TranslationBehavior::Kind::linear:
            return velocity;
        case TranslationBehavior::Kind::stop:
            return {};
        case TranslationBehavior::Kind::rubberBand:
            if (behavior_.radius <= 0) return {};
            return velocity * std::exp(-std::abs(offset - bound_) / behavior_.radius);
    }
    return velocity;
}

}  // namespace copybook::ui
