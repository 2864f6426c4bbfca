#include "bottomsheet/SpringAnimator.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace copybook::ui {

namespace {
double length(const QPointF& p) { return std::hypot(p.x(), p.y()); }
}  // namespace

SpringAnimator::SpringAnimator(double dampingRatio, double frequencyResponse)
    : damping_(2.0 * dampingRatio * (2.0 * M_PI / frequencyResponse)),
      stiffness_(std::pow(2.0 * M_PI / frequencyResponse, 2.0)) {}

void SpringAnimator::addAnimation(std::function<void(const QPointF&)> animation) {
    animations_.push_back(std::move(animation));
}

void SpringAnimator::aim(const QPointF& from, const QPointF& to, const QPointF& initialVelocity) {
    fromPosition_ = from;
    toPosition_ = to;
    position_ = to - from;
    initialVelocity_ = initialVelocity;
    velocity_ = -initialVelocity;
}

void SpringAnimator::startAnimation() {
    if (isRunning_) return;
    isRunning_ = true;
    state_ = State::active;
    if (runningHook_) runningHook_(true);
}

void SpringAnimator::pauseAnimation() {
    if (!isRunning_) return;
    isRunning_ = false;
    state_ = State::inactive;
    if (runningHook_) runningHook_(false);
}

void SpringAnimator::stopAnimation(bool interrupted) {
    if (!isRunning_ && state_ != State::inactive) return;
    isRunning_ = false;
    state_ = State::stopped;
    if (runningHook_) runningHook_(false);
    // The completion may aim and start the spring again (a sheet moving on
    // to its next target), so it runs last, on a copy.
    if (auto completion = completion_) completion(!interrupted);
}

void SpringAnimator::step(double dt) {
    if (!isRunning_) return;
    dt = std::clamp(dt, 0.0, kMaxStep);
    // Semi-implicit Euler: the new displacement drives the new speed.
    position_ += velocity_ * dt;
    velocity_ += (-damping_ * velocity_ - stiffness_ * position_) * dt;
    const bool atRest = length(position_) < scale_ && length(velocity_) < scale_;
    if (atRest) position_ = QPointF();
    const QPointF point = currentPoint();
    for (const auto& animation : animations_) animation(point);
    if (atRest) stopAnimation(false);
}

}  // namespace copybook::ui
