/*
 * Turns raw ruler values into the reports a panel emits: intermediate ticks are filled in for
 * multi-tick jumps during a drag, and non-drag scrolls report nothing.
 */
#include "ui/panels/RulerReportFilter.h"

#include <cmath>

namespace copybook::ui {

QList<double> RulerReportFilter::didScroll(double value, bool dragging) {
    if (!dragging || std::abs(value - m_lastValue) <= 0.001) return {};
    QList<double> reports;
    // Worked numbers: last value 20, new value 24, step 1 gives 4 ticks, so it reports 21, 22, 23
    // and then 24.
    const double ticks = std::round((value - m_lastValue) / m_step);
    if (std::abs(ticks) > 1 && std::abs(ticks) <= kMaxTicksPerEvent) {
        const double direction = ticks > 0 ? 1 : -1;
        for (int i = 1; i < int(std::abs(ticks)); ++i) reports.append(m_lastValue + direction * i * m_step);
    }
    reports.append(value);
    m_lastValue = value;
    return reports;
}

QList<double> RulerReportFilter::didEndScroll(double value, bool dragging) const {
    if (!dragging) return {};
    return {value};
}

}  // namespace copybook::ui
