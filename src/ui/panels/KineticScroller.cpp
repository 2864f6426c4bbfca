/*
 * Implements one scroll axis as a small state machine. beginDrag records the start offset, and
 * dragTo maps finger travel to an offset, resisting with a rubber band past either end. endDrag
 * decides whether a glide follows, and step advances that glide one frame at a time. Inside the
 * range a glide decays exponentially; outside it, a damped spring pulls the offset back to the
 * nearer end. setRange should come first, because the ends and the stretch length come from it.
 */
#include "panels/KineticScroller.h"

#include <algorithm>
#include <cmath>

namespace copybook::ui {

namespace {
// Springing back from an overscroll: critically damped, a quarter second.
constexpr double kBackOmega = 2 * 3.14159265358979 / 0.3;
}  // namespace

void KineticScroller::setRange(double maxOffset, double viewport) {
    maxOffset_ = std::max(0.0, maxOffset);
    viewport_ = std::max(1.0, viewport);
}

void KineticScroller::scrollTo(double offset) {
    stop();
    offset_ = offset;
}

void KineticScroller::beginDrag() {
    gliding_ = false;
    velocity_ = 0;
    dragging_ = true;
    // Catching a stretched strip keeps it where it shows.
    dragStart_ = offset_;
}

// Worked numbers: an overshoot of one dimension shows as (1 − 1/1.55) ≈ 0.35 of it, and two
// dimensions as about 0.52. The result approaches the full dimension but never reaches it, and the
// sign of the overshoot is kept.
double KineticScroller::rubberBand(double overshoot, double dimension) {
    const double sign = overshoot < 0 ? -1 : 1;
    const double x = std::abs(overshoot);
    return sign * (1.0 - 1.0 / (x * 0.55 / dimension + 1.0)) * dimension;
}

void KineticScroller::dragTo(double delta) {
    const double raw = dragStart_ + delta;
    if (raw < 0)
        offset_ = rubberBand(raw, viewport_);
    else if (raw > maxOffset_)
        offset_ = maxOffset_ + rubberBand(raw - maxOffset_, viewport_);
    else
        offset_ = raw;
}

bool KineticScroller::endDrag(double velocity) {
    dragging_ = false;
    // A release while stretched drops the flick's speed, so the spring alone brings the content
    // back.
    velocity_ = outOfRange() ? 0 : velocity;
    gliding_ = outOfRange() || std::abs(velocity_) >= kStopSpeed;
    if (!gliding_) velocity_ = 0;
    return gliding_;
}

bool KineticScroller::step(double dt) {
    if (!gliding_) return false;
    // Capping a frame at 1/30 s keeps a stalled frame from moving the content or the spring a long
    // way in one step.
    dt = std::clamp(dt, 0.0, 1.0 / 30.0);
    if (outOfRange()) {
        const double bound = offset_ < 0 ? 0.0 : maxOffset_;
        const double d = offset_ - bound;
        // Spring acceleration −ω²·d with damping 2ω·v, integrated one step at a time.
        velocity_ += (-kBackOmega * kBackOmega * d - 2 * kBackOmega * velocity_) * dt;
        offset_ += velocity_ * dt;
        // Land exactly on the end once within half a point.
        const bool crossed = (d < 0) != (offset_ - bound < 0);
        if (crossed || (std::abs(offset_ - bound) < 0.5 && std::abs(velocity_) < 20)) {
            offset_ = bound;
            stop();
        }
        return gliding_;
    }
    // The decay is per millisecond: after 100 ms the speed is 0.998^100 ≈ 0.82 of what it was.
    velocity_ *= std::pow(kDecelerationPerMs, dt * 1000.0);
    offset_ += velocity_ * dt;
    if (!outOfRange() && std::abs(velocity_) < kStopSpeed) stop();
    return gliding_;
}

void KineticScroller::stop() {
    gliding_ = false;
    velocity_ = 0;
}

}  // namespace copybook::ui
