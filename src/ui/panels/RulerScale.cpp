/*
 * Maps a ruler's scroll offsets to values and back, snapping to whole ticks. It also counts how
 * many whole segments fit in the range. Constructor inputs are forced to at least 1 (step
 * positive) so the divisions below never see zero.
 */
#include "ui/panels/RulerScale.h"

#include <algorithm>
#include <cmath>

namespace copybook::ui {

RulerScale::RulerScale(float minValue, float maxValue, float step, int betweenNum, int tickSpacing,
                       int rulerWidth)
    : m_minValue(minValue),
      m_maxValue(maxValue),
      m_step(step > 0 ? step : 1),
      m_betweenNum(std::max(1, betweenNum)),
      m_tickSpacing(std::max(1, tickSpacing)),
      m_rulerWidth(std::max(0, rulerWidth)) {
    const int steps = std::max(0, int((m_maxValue - m_minValue) / m_step));
    // Example: min 8, max 400, step 1, 5 ticks per segment gives 392 steps and 78 whole segments,
    // so reachableMax is 398.
    m_stepNum = steps / m_betweenNum;
}

float RulerScale::reachableMax() const { return m_minValue + float(m_stepNum * m_betweenNum) * m_step; }

float RulerScale::valueAt(double offset) const {
    // Example: offset 30 with a spacing of 12 truncates to 2 ticks, giving minValue + 2·step.
    const long long whole = (long long)std::trunc(offset);
    // Whole ticks only: the value steps at each tick, not between them.
    const long long ticks = whole / m_tickSpacing;
    return m_minValue + m_step * float(ticks);
}

double RulerScale::offsetFor(float value) const {
    // Example: 10.7 with min 8 and step 1 truncates to 2 steps, giving an offset of 24 at a
    // spacing of 12.
    return std::trunc((value - m_minValue) / m_step) * m_tickSpacing;
}

double RulerScale::offsetForPosition(double position) const { return std::floor(position) * m_tickSpacing; }

QString RulerScale::displayText(float value) const {
    return QString::asprintf("%.1f", double(std::clamp(value, m_minValue, m_maxValue)));
}

float RulerScale::clampToRuler(float value) const { return std::clamp(value, m_minValue, reachableMax()); }

float RulerScale::segmentStartValue(int k) const {
    // Segment 1 starts at minValue, and each later segment starts betweenNum steps further on.
    return m_minValue + m_step * float((k - 1) * m_betweenNum);
}

QString RulerScale::tickLabel(float value) { return QString::asprintf("%.f", double(value)); }

}  // namespace copybook::ui
