#pragma once

#include <QList>

namespace copybook::ui {

// Which ruler values a size panel passes on. While the user drags or the
// ruler glides, every tick crossed is reported once (with a tick felt in the
// hand); scrolls the panel makes itself are not; at rest the final value is
// reported once more.
class RulerReportFilter {
public:
    RulerReportFilter(double initialValue, double step)
        : m_lastValue(initialValue), m_step(step > 0 ? step : 1) {}

    // The values to report for a scroll to `value`: one per tick between the
    // last reported value and this one, empty for a programmatic scroll.
    QList<double> didScroll(double value, bool dragging);
    // The value to report when the ruler comes to rest, if any.
    QList<double> didEndScroll(double value, bool dragging) const;
    double lastValue() const { return m_lastValue; }

    // A jump of more ticks than this in one event (a strip dragged past
    // several segments at once) reports only the value reached.
    static constexpr int kMaxTicksPerEvent = 50;

private:
    double m_lastValue;
    double m_step;
};

}  // namespace copybook::ui
