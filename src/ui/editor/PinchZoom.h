#pragma once

namespace copybook::ui {

// Turns pinching into text-size steps: every 10 % of accumulated pinch
// (touch pinch, touchpad pinch, or one notch of Ctrl + wheel) is one point
// more or less, within 1...300. A step that would leave the range changes
// nothing and asks for the heavy haptic instead of the light one.
class PinchZoom {
public:
    static constexpr double kMinSize = 1;
    static constexpr double kMaxSize = 300;
    static constexpr int kWheelNotch = 120;

    struct Step {
        enum class Kind { none, changed, atBound };
        Kind kind = Kind::none;
        double size = 0;  // the new size when changed
    };

    // A pinch gesture began: the accumulated scale starts at 1.
    void begin() { m_scaleValue = 1; }
    // The gesture's scale since the last call; `size` is the sheet's
    // current text size.
    Step change(double factor, double size);
    // Ctrl + wheel: angle deltas add up; each full notch is one step (a
    // touchpad's small deltas add up to one). An event of several notches
    // leaves the rest counted: call again with 0 until it returns none.
    Step wheel(int angleDelta, double size);

    double scaleValue() const { return m_scaleValue; }

private:
    static Step stepFrom(double size, int direction);

    double m_scaleValue = 1;
    int m_wheelRemainder = 0;
};

}  // namespace copybook::ui
