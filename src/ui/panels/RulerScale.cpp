#include "panels/RulerScale.h"

#include <algorithm>
#include <cmath>

namespace copybook::ui {

RulerScale::RulerScale(float minValue, float maxValue, float step, int betweenNum, int tickSpacing,
                       int rulerWidth)
    : minValue_(minValue),
      maxValue_(maxValue),
      step_(step > 0 ? step : 1),
      betweenNum_(std::max(1, betweenNum)),
      tickSpacing_(std::max(1, tickSpacing)),
      rulerWidth_(std::max(0, rulerWidth)) {
    const int steps = std::max(0, int((maxValue_ - minValue_) / step_));
    stepNum_ = steps / betweenNum_;
}

float RulerScale::reachableMax() const { return minValue_ + float(stepNum_ * betweenNum_) * step_; }

float RulerScale::valueAt(double offset) const {
    const long long whole = (long long)std::trunc(offset);
    // Whole ticks only: the value steps at each tick, not between them.
    const long long ticks = whole / tickSpacing_;
    return minValue_ + step_ * float(ticks);
}

double RulerScale::offsetFor(float value) const {
    return std::trunc((value - minValue_) / step_) * tickSpacing_;
}

double RulerScale::offsetForPosition(double position) const { return std::floor(position) * tickSpacing_; }

QString RulerScale::displayText(float value) const {
    return QString::asprintf("%.1f", double(std::clamp(value, minValue_, maxValue_)));
}

float RulerScale::clampToRuler(float value) const { return std::clamp(value, minValue_, reachableMax()); }

float RulerScale::segmentStartValue(int k) const { return minValue_ + step_ * float((k - 1) * betweenNum_); }

QString RulerScale::tickLabel(float value) { return QString::asprintf("%.f", double(value)); }

}  // namespace copybook::ui
