#pragma once

namespace copybook::ui {

// One axis of touch scrolling without a widget: the content follows the
// finger, stretches when pulled past an end, glides after a flick with
// the usual deceleration and springs back inside its range. Frames are
// driven from outside with their duration.
class KineticScroller {
public:
    // Speed lost per millisecond of glide (the common "normal" rate).
    static constexpr double kDecelerationPerMs = 0.998;
    // Below this speed (points per second) a glide has ended.
    static constexpr double kStopSpeed = 8.0;

    void setRange(double maxOffset, double viewport);
    double offset() const { return offset_; }
    double velocity() const { return velocity_; }
    bool isGliding() const { return gliding_; }
    bool isDragging() const { return dragging_; }
    double maxOffset() const { return maxOffset_; }

    // Programmatic scroll: jumps there and stays, even outside the range.
    void scrollTo(double offset);
    void beginDrag();
    // The finger moved the content by `delta` points since beginDrag.
    void dragTo(double delta);
    // Returns whether a glide (or a spring back) follows.
    bool endDrag(double velocity);
    // Advances a glide; returns whether it is still moving.
    bool step(double dt);
    void stop();

    // How far content pulled `overshoot` past an end shows, for a viewport
    // `dimension` long: half-way at about two viewports, never a full one.
    static double rubberBand(double overshoot, double dimension);

private:
    bool outOfRange() const { return offset_ < 0 || offset_ > maxOffset_; }

    double maxOffset_ = 0;
    double viewport_ = 1;
    double offset_ = 0;
    double velocity_ = 0;
    double dragStart_ = 0;
    bool dragging_ = false;
    bool gliding_ = false;
};

}  // namespace copybook::ui
