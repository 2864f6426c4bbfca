#include "panels/RulerReportFilter.h"

#include <cmath>

namespace copybook::ui {

QList<double> RulerReportFilter::didScroll(double value, bool dragging) {
    if (!dragging || std::abs(value - lastValue_) <= 0.001) return {};
    QList<double> reports;
    const double ticks = std::round((value - lastValue_) / step_);
    if (std::abs(ticks) > 1 && std::abs(ticks) <= kMaxTicksPerEvent) {
        const double direction = ticks > 0 ? 1 : -1;
        for (int i = 1; i < int(std::abs(ticks)); ++i) reports.append(lastValue_ + direction * i * step_);
    }
    reports.append(value);
    lastValue_ = value;
    return reports;
}

QList<double> RulerReportFilter::didEndScroll(double value, bool dragging) const {
    if (!dragging) return {};
    return {value};
}

}  // namespace copybook::ui
