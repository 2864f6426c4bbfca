#include "ui/editor/PinchZoom.h"

namespace copybook::ui {

PinchZoom::Step PinchZoom::stepFrom(double size, int direction) {
    const double next = size + direction;
    if (next >= kMinSize && next <= kMaxSize) return {Step::Kind::changed, next};
    return {Step::Kind::atBound, size};
}

PinchZoom::Step PinchZoom::change(double factor, double size) {
    if (!(factor > 0)) return {};
    m_scaleValue *= factor;
    int direction = 0;
    if (m_scaleValue > 1.1)
        direction = 1;
    else if (m_scaleValue < 0.9)
        direction = -1;
    if (direction == 0) return {};
    m_scaleValue = 1;
    return stepFrom(size, direction);
}

PinchZoom::Step PinchZoom::wheel(int angleDelta, double size) {
    // A change of direction starts counting afresh, so a half notch one way
    // and a half notch back never make a step.
    if ((angleDelta > 0 && m_wheelRemainder < 0) || (angleDelta < 0 && m_wheelRemainder > 0))
        m_wheelRemainder = 0;
    m_wheelRemainder += angleDelta;
    if (m_wheelRemainder >= kWheelNotch) {
        m_wheelRemainder -= kWheelNotch;
        return stepFrom(size, 1);
    }
    if (m_wheelRemainder <= -kWheelNotch) {
        m_wheelRemainder += kWheelNotch;
        return stepFrom(size, -1);
    }
    return {};
}

}  // namespace copybook::ui
