/*
 * Keeps a short list of timed positions and divides the travel from the oldest sample still in the
 * window by the time it took.
 */
#include "ui/widgets/VelocityTracker.h"

namespace copybook::ui {

void VelocityTracker::add(qint64 timeMs, const QPointF& position) {
    m_samples.append({timeMs, position});
    // Two samples always stay even when far apart; after a pause the last is alone in the window,
    // so velocity returns zero.
    while (m_samples.size() > 2 && m_samples.last().timeMs - m_samples.first().timeMs > kWindowMs)
        m_samples.removeFirst();
}

QPointF VelocityTracker::velocity() const {
    if (m_samples.size() < 2) return {};
    const Sample& last = m_samples.last();
    // The oldest sample still inside the window.
    const Sample* first = nullptr;
    for (const Sample& s : m_samples)
        if (last.timeMs - s.timeMs <= kWindowMs) {
            first = &s;
            break;
        }
    if (!first || first == &last || last.timeMs == first->timeMs) return {};
    // For example, 30 points over 60 ms gives 500 points per second.
    return (last.position - first->position) * (1000.0 / double(last.timeMs - first->timeMs));
}

}  // namespace copybook::ui
