/*
 * A damped spring that moves a point from one position to another: aim sets the gap and the
 * starting speed, startAnimation marks the spring running, and each step advances the gap, hands
 * the point to every animation callback and, once at rest, stops and runs the completion.
 */
#include "ui/bottomsheet/SpringAnimator.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace copybook::ui {

namespace {
double length(const QPointF& p) { return std::hypot(p.x(), p.y()); }
}  // namespace

// The frequency response is a period in seconds: ω = 2π / response, stiffness is ω² and damping is
// 2ζω; a 0.5 s response gives ω ≈ 12.57 and a stiffness of about 158.
SpringAnimator::SpringAnimator(double dampingRatio, double frequencyResponse)
    : m_damping(2.0 * dampingRatio * (2.0 * M_PI / frequencyResponse)),
      m_stiffness(std::pow(2.0 * M_PI / frequencyResponse, 2.0)) {}

void SpringAnimator::addAnimation(std::function<void(const QPointF&)> animation) {
    m_animations.push_back(std::move(animation));
}

void SpringAnimator::aim(const QPointF& from, const QPointF& to, const QPointF& initialVelocity) {
    m_fromPosition = from;
    m_toPosition = to;
    // The spring works on the remaining gap and pulls it to zero; speed toward the target shrinks
    // the gap, hence the negated velocity.
    m_position = to - from;
    m_initialVelocity = initialVelocity;
    m_velocity = -initialVelocity;
}

void SpringAnimator::startAnimation() {
    if (m_isRunning) return;
    m_isRunning = true;
    m_state = State::active;
    if (m_runningHook) m_runningHook(true);
}

void SpringAnimator::pauseAnimation() {
    if (!m_isRunning) return;
    m_isRunning = false;
    m_state = State::inactive;
    if (m_runningHook) m_runningHook(false);
}

void SpringAnimator::stopAnimation(bool interrupted) {
    // A paused spring can still be stopped; any other spring that is not running returns here.
    if (!m_isRunning && m_state != State::inactive) return;
    m_isRunning = false;
    m_state = State::stopped;
    if (m_runningHook) m_runningHook(false);
    // The completion may aim and start the spring again (a sheet moving on
    // to its next target), so it runs last, on a copy.
    if (auto completion = m_completion) completion(!interrupted);
}

void SpringAnimator::step(double dt) {
    if (!m_isRunning) return;
    // Clamped so that a stalled frame cannot take one huge step.
    dt = std::clamp(dt, 0.0, kMaxStep);
    // Semi-implicit Euler: the new displacement drives the new speed.
    m_position += m_velocity * dt;
    m_velocity += (-m_damping * m_velocity - m_stiffness * m_position) * dt;
    // The spring is at rest when both gap and speed fall under m_scale.
    const bool atRest = length(m_position) < m_scale && length(m_velocity) < m_scale;
    // Snapping the gap to zero makes the last frame land exactly on the target, and the callbacks
    // see it before the completion runs.
    if (atRest) m_position = QPointF();
    const QPointF point = currentPoint();
    for (const auto& animation : m_animations) animation(point);
    if (atRest) stopAnimation(false);
}

}  // namespace copybook::ui
