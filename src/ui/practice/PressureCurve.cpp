/*
 * Stores min(raw, 1) to the power 0.7, so 0.5 becomes about 0.616; non-positive and NaN give 0.
 */
#include "ui/practice/PressureCurve.h"

#include <algorithm>
#include <cmath>

namespace copybook::ui {

float PressureCurve::map(double raw) {
    if (!(raw > 0)) return 0;  // also NaN
    return float(std::pow(std::min(raw, 1.0), kExponent));
}

}  // namespace copybook::ui
