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
    void setScale(double scale) { scale_ = scale; }
    double scale() const { return scale_; }

    void addAnimation(std::function<void(const QPointF&)> animation);
    void clearAnimations() { animations_.clear(); }
    void setCompletion(std::function<void(bool finished)> completion) { completion_ = std::move(completion); }
    // Told true when the spring needs frames and false when it no longer does.
    void setRunningHook(std::function<void(bool running)> hook) { runningHook_ = std::move(hook); }

    // Aims the spring from `from` to `to`, leaving `initialVelocity` (points
    // per second, in the direction of travel) as the starting speed.
    void aim(const QPointF& from, const QPointF& to, const QPointF& initialVelocity);

    void startAnimation();
    // A drag takes over: frames stop but the spring keeps its state.
    void pauseAnimation();
    void stopAnimation(bool interrupted);
    // One integration step of `dt` seconds.
    void step(double dt);

    State state() const { return state_; }
    bool isRunning() const { return isRunning_; }
    double damping() const { return damping_; }
    double stiffness() const { return stiffness_; }
    QPointF fromPosition() const { return fromPosition_; }
    QPointF toPosition() const { return toPosition_; }
    QPointF initialVelocity() const { return initialVelocity_; }
    // Remaining displacement (target minus current) and its rate of change.
    QPointF position() const { return position_; }
    QPointF velocity() const { return velocity_; }
    QPointF currentPoint() const { return toPosition_ - position_; }

    // The longest step integrated at once. A stalled frame (a busy main
    // thread, a suspended window) would otherwise hand the explicit
    // integration a step long enough to diverge.
    static constexpr double kMaxStep = 1.0 / 30.0;

private:
    double damping_;
    double stiffness_;
    double scale_ = 1.0;
    State state_ = State::stopped;
    bool isRunning_ = false;
    QPointF fromPosition_;
    QPointF toPosition_;
    QPointF initialVelocity_;
    QPointF velocity_;
    QPointF position_;
    std::vector<std::function<void(const QPointF&)>> animations_;
    std::function<void(bool)> completion_;
    std::function<void(bool)> runningHook_;
};

}  // namespace copybook::ui
