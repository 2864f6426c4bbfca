/*
 * Keeps a stepper's value inside its range and sets the auto-repeat timing; callers test canStep
 * to decide whether to arm another repeat and use stepBy or setValue to move.
 */
#include "ui/panels/StepperModel.h"

#include <algorithm>

namespace copybook::ui {

// A reversed range collapses to the minimum alone and a non-positive step becomes 1, so std::clamp
// always gets low <= high; for example (10, 5, 0, 7) gives range 10..10, step 1, value 10.
StepperModel::StepperModel(double minimum, double maximum, double step, double value)
    : m_minimum(minimum),
      m_maximum(std::max(minimum, maximum)),
      m_step(step > 0 ? step : 1),
      m_value(std::clamp(value, m_minimum, m_maximum)) {}

bool StepperModel::setValue(double value) {
    const double clamped = std::clamp(value, m_minimum, m_maximum);
    // Returning false on no change lets callers skip their signal.
    if (clamped == m_value) return false;
    m_value = clamped;
    return true;
}

bool StepperModel::canStep(int direction) const {
    return direction > 0 ? m_value < m_maximum : m_value > m_minimum;
}

bool StepperModel::stepBy(int direction) {
    if (direction == 0 || !canStep(direction)) return false;
    return setValue(m_value + (direction > 0 ? m_step : -m_step));
}

// The hold schedule: 0 repeats gives 500 ms, 1 to 19 give 100 ms, 20 or more give 50 ms.
int StepperModel::repeatDelayMs(int repeatsSoFar) {
    if (repeatsSoFar <= 0) return kInitialDelayMs;
    return repeatsSoFar < kRepeatsBeforeFast ? kRepeatIntervalMs : kFastRepeatIntervalMs;
}

}  // namespace copybook::ui
