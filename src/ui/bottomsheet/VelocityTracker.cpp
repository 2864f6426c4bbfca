/*
 * Keeps recent timed positions and turns them into a speed in points per second, measured over the
 * samples within kWindowMs of the newest.
 */
#include "bottomsheet/VelocityTracker.h"

namespace copybook::ui {

void VelocityTracker::add(qint64 timeMs, const QPointF& position) {
    samples_.append({timeMs, position});
    // Trimming stops at two samples, so the oldest may lie outside the window; velocity() skips
    // such samples.
    while (samples_.size() > 2 && samples_.last().timeMs - samples_.first().timeMs > kWindowMs)
        samples_.removeFirst();
}

QPointF VelocityTracker::velocity() const {
    if (samples_.size() < 2) return {};
    const Sample& last = samples_.last();
    // The oldest sample still inside the window.
    const Sample* first = nullptr;
    for (const Sample& s : samples_)
        if (last.timeMs - s.timeMs <= kWindowMs) {
            first = &s;
            break;
        }
    if (!first || first == &last || last.timeMs == first->timeMs) return {};
    // Scaled from milliseconds to seconds: 30 points over 100 ms gives 30 × 10 = 300 points per
    // second.
    return (last.position - first->position) * (1000.0 / double(last.timeMs - first->timeMs));
}

}  // namespace copybook::ui
