#include "panels/StepperModel.h"

#include <algorithm>

namespace copybook::ui {

StepperModel::StepperModel(double minimum, double maximum, double step, double value)
    : minimum_(minimum),
      maximum_(std::max(minimum, maximum)),
      step_(step > 0 ? step : 1),
      value_(std::clamp(value, minimum_, maximum_)) {}

bool StepperModel::setValue(double value) {
    const double clamped = std::clamp(value, minimum_, maximum_);
    if (clamped == value_) return false;
    value_ = clamped;
    return true;
}

bool StepperModel::canStep(int direction) const {
    return direction > 0 ? value_ < maximum_ : value_ > minimum_;
}

bool StepperModel::stepBy(int direction) {
    if (direction == 0 || !canStep(direction)) return false;
    return setValue(value_ + (direction > 0 ? step_ : -step_));
}

int StepperModel::repeatDelayMs(int repeatsSoFar) {
    if (repeatsSoFar <= 0) return kInitialDelayMs;
    return repeatsSoFar < kRepeatsBeforeFast ? kRepeatIntervalMs : kFastRepeatIntervalMs;
}

}  // namespace copybook::ui
