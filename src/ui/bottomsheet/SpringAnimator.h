#pragma once

#include <QPointF>
#include <functional>
#include <vector>

namespace copybook::ui {

// An underdamped spring that moves a point towards a target, integrated one
// display frame at a time. It owns no timer: whoever drives it (the sheet's
// frame ticker, or a test) calls step() with the frame's duration, and
// learns through the running hook when frames are wanted.
class SpringAnimator {
public:
    enum class State { inactive, active, stopped };

    explicit SpringAnimator(double dampingRatio = 0.8, double frequencyResponse = 0.4);

    // Rest tolerance for displacement and speed: one device pixel in points.
    void setScale(double scale) { m_scale = scale; }
    double scale() const { return m_scale; }

    void addAnimation(std::function<void(const QPointF&)> animation);
    void clearAnimations() { m_animations.clear(); }
    void setCompletion(std::function<void(bool finished)> completion) {
        m_completion = std::move(completion);
    }
    // Told true when the spring needs frames and false when it no longer does.
    void setRunningHook(std::function<void(bool running)> hook) { m_runningHook = std::move(hook); }

    // Aims the spring from `from` to `to`, leaving `initialVelocity` (points
    // per second, in the direction of travel) as the starting speed.
    void aim(const QPointF& from, const QPointF& to, const QPointF& initialVelocity);

    void startAnimation();
    // A drag takes over: frames stop but the spring keeps its state.
    void pauseAnimation();
    void stopAnimation(bool interrupted);
    // One integration step of `dt` seconds.
    void step(double dt);

    State state() const { return m_state; }
    bool isRunning() const { return m_isRunning; }
    double damping() const { return m_damping; }
    double stiffness() const { return m_stiffness; }
    QPointF fromPosition() const { return m_fromPosition; }
    QPointF toPosition() const { return m_toPosition; }
    QPointF initialVelocity() const { return m_initialVelocity; }
    // Remaining displacement (target minus current) and its rate of change.
    QPointF position() const { return m_position; }
    QPointF velocity() const { return m_velocity; }
    QPointF currentPoint() const { return m_toPosition - m_position; }

    // The longest step integrated at once. A stalled frame (a busy main
    // thread, a suspended window) would otherwise hand the explicit
    // integration a step long enough to diverge.
    static constexpr double kMaxStep = 1.0 / 30.0;

private:
    double m_damping;
    double m_stiffness;
    double m_scale = 1.0;
    State m_state = State::stopped;
    bool m_isRunning = false;
    QPointF m_fromPosition;
    QPointF m_toPosition;
    QPointF m_initialVelocity;
    QPointF m_velocity;
    QPointF m_position;
    std::vector<std::function<void(const QPointF&)>> m_animations;
    std::function<void(bool)> m_completion;
    std::function<void(bool)> m_runningHook;
};

}  // namespace copybook::ui
