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
    double offset() const { return m_offset; }
    double velocity() const { return m_velocity; }
    bool isGliding() const { return m_gliding; }
    bool isDragging() const { return m_dragging; }
    double maxOffset() const { return m_maxOffset; }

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
    bool outOfRange() const { return m_offset < 0 || m_offset > m_maxOffset; }

    double m_maxOffset = 0;
    double m_viewport = 1;
    double m_offset = 0;
    double m_velocity = 0;
    double m_dragStart = 0;
    bool m_dragging = false;
    bool m_gliding = false;
};

}  // namespace copybook::ui
