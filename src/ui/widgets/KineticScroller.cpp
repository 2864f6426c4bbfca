/*
 * Keeps a scroll offset through drags and glides. dragTo() follows the finger but stretches
 * elastically past 0 or the maximum. endDrag() decides whether to glide. step(dt), called each
 * frame, either lets the velocity decay exponentially or springs an out-of-range offset back to
 * its nearer end.
 */
#include "ui/widgets/KineticScroller.h"

#include <algorithm>
#include <cmath>

namespace copybook::ui {

namespace {
// Springing back from an overscroll: critically damped, a quarter second.
constexpr double kBackOmega = 2 * 3.14159265358979 / 0.3;
}  // namespace

void KineticScroller::setRange(double maxOffset, double viewport) {
    m_maxOffset = std::max(0.0, maxOffset);
    m_viewport = std::max(1.0, viewport);
}

void KineticScroller::scrollTo(double offset) {
    stop();
    m_offset = offset;
}

void KineticScroller::beginDrag() {
    m_gliding = false;
    m_velocity = 0;
    m_dragging = true;
    // Catching a stretched strip keeps it where it shows.
    m_dragStart = m_offset;
}

double KineticScroller::rubberBand(double overshoot, double dimension) {
    const double sign = overshoot < 0 ? -1 : 1;
    const double x = std::abs(overshoot);
    // The stretch approaches dimension but never reaches it: an overshoot of 600 in a 600 viewport
    // shows as about 213.
    return sign * (1.0 - 1.0 / (x * 0.55 / dimension + 1.0)) * dimension;
}

void KineticScroller::dragTo(double delta) {
    const double raw = m_dragStart + delta;
    if (raw < 0)
        m_offset = rubberBand(raw, m_viewport);
    else if (raw > m_maxOffset)
        m_offset = m_maxOffset + rubberBand(raw - m_maxOffset, m_viewport);
    else
        m_offset = raw;
}

bool KineticScroller::endDrag(double velocity) {
    m_dragging = false;
    // Released past an end, the fling is dropped and only the spring moves it back.
    m_velocity = outOfRange() ? 0 : velocity;
    m_gliding = outOfRange() || std::abs(m_velocity) >= kStopSpeed;
    if (!m_gliding) m_velocity = 0;
    return m_gliding;
}

bool KineticScroller::step(double dt) {
    if (!m_gliding) return false;
    // A stalled frame counts as 1/30 s at most, keeping the stepwise integration stable.
    dt = std::clamp(dt, 0.0, 1.0 / 30.0);
    if (outOfRange()) {
        const double bound = m_offset < 0 ? 0.0 : m_maxOffset;
        const double d = m_offset - bound;
        // Critically damped spring: acceleration is -omega squared times distance minus 2 omega
        // times velocity, with omega about 20.9 per second.
        m_velocity += (-kBackOmega * kBackOmega * d - 2 * kBackOmega * m_velocity) * dt;
        m_offset += m_velocity * dt;
        // Land exactly on the end once within half a point.
        const bool crossed = (d < 0) != (m_offset - bound < 0);
        if (crossed || (std::abs(m_offset - bound) < 0.5 && std::abs(m_velocity) < 20)) {
            m_offset = bound;
            stop();
        }
        return m_gliding;
    }
    // Decays per millisecond: a 16 ms frame multiplies the velocity by kDecelerationPerMs to the
    // 16th power.
    m_velocity *= std::pow(kDecelerationPerMs, dt * 1000.0);
    m_offset += m_velocity * dt;
    // An offset carried past an end keeps gliding, and the next step takes the spring branch.
    if (!outOfRange() && std::abs(m_velocity) < kStopSpeed) stop();
    return m_gliding;
}

void KineticScroller::stop() {
    m_gliding = false;
    m_velocity = 0;
}

}  // namespace copybook::ui
