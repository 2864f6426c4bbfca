#pragma once

#include "core/ink/InkStroke.h"

#include <QPointF>
#include <QRectF>
#include <optional>

namespace copybook::ui {

// One stylus or finger sample as the canvas receives it, in drawing points.
struct InputSample {
    QPointF position;
    // Raw device pressure 0 to 1; nothing for a finger or the mouse.
    std::optional<double> pressure;
    double time = 0;              // seconds since 1970
    std::optional<QPointF> tilt;  // degrees
};

// Builds the stroke being drawn from input samples, and says which part of
// the drawing each sample changes so the canvas repaints only that.
//
// The faults of stylus input it mends: a press often arrives with pressure 0
// (the first stroke of a session would draw thin), so a zero pressure while
// the pen is down takes the last real one, and the first point is
// back-filled once a real one arrives; the lift event also reports 0, so the
// end keeps the pressure it had (no thin tail or blob) and is never dropped;
// a press and lift without movement stays a one-point stroke (a tap is a
// mark). Positions are low-pass filtered against jitter; the renderer draws
// curves through them.
class StrokeBuilder {
public:
    static constexpr float kFingerPressure = 1.0f;
    static constexpr float kUnknownPressure = 0.5f;
    // Weight of a new sample against the filtered position: 1 follows the
    // pen exactly, lower is smoother but trails it.
    static constexpr double kSmoothing = 0.65;

    StrokeBuilder(const Ink& ink, const InputSample& first);

    // Both return the drawing rectangle that changed.
    QRectF add(const InputSample& sample);
    QRectF finish(const InputSample& lift);

    const InkStroke& stroke() const { return m_stroke; }
    // Device pixels per drawing point, for the antialiasing pad.
    void setPixelsPerPoint(double value) { m_pixelsPerPoint = value; }

    // The area a stroke's points from `from` on may paint, and the curve
    // segment before them that a new point bends, padded by the widest half
    // width and a pixel of antialiasing.
    static QRectF dirtyRect(const InkStroke& stroke, qsizetype from, double pixelsPerPoint);

private:
    float pressureOf(const InputSample& sample);
    InkPoint pointAt(QPointF position, const InputSample& sample, float pressure) const;

    InkStroke m_stroke;
    QPointF m_filtered;
    float m_lastPressure = 0;
    bool m_havePressure = false;
    double m_pixelsPerPoint = 1;
};

}  // namespace copybook::ui
