#include "ui/practice/StrokeBuilder.h"

#include "ui/practice/PressureCurve.h"

#include <algorithm>

namespace copybook::ui {

StrokeBuilder::StrokeBuilder(const Ink& ink, const InputSample& first) {
    m_stroke.ink = ink;
    m_stroke.startTime = first.time;
    m_stroke.hasTilt = first.tilt.has_value();
    m_filtered = first.position;
    const float p = pressureOf(first);
    m_stroke.points.append(pointAt(first.position, first, p));
}

float StrokeBuilder::pressureOf(const InputSample& sample) {
    if (!sample.pressure) return kFingerPressure;
    const float p = PressureCurve::map(*sample.pressure);
    if (p <= 0) return m_havePressure ? m_lastPressure : 0;
    if (!m_havePressure) {
        // The press came in with no pressure: it gets the first real one.
        for (InkPoint& point : m_stroke.points)
            if (point.pressure <= 0) point.pressure = p;
        m_havePressure = true;
    }
    m_lastPressure = p;
    return p;
}

InkPoint StrokeBuilder::pointAt(QPointF position, const InputSample& sample, float pressure) const {
    InkPoint point;
    point.x = float(position.x());
    point.y = float(position.y());
    point.pressure = pressure;
    point.time = float(std::max(0.0, sample.time - m_stroke.startTime));
    if (m_stroke.hasTilt && sample.tilt) {
        point.tiltX = float(sample.tilt->x());
        point.tiltY = float(sample.tilt->y());
    }
    return point;
}

QRectF StrokeBuilder::add(const InputSample& sample) {
    const float p = pressureOf(sample);
    m_filtered += (sample.position - m_filtered) * kSmoothing;
    const qsizetype before = m_stroke.points.size();
    m_stroke.points.append(pointAt(m_filtered, sample, p));
    return dirtyRect(m_stroke, before, m_pixelsPerPoint);
}

QRectF StrokeBuilder::finish(const InputSample& lift) {
    qsizetype changedFrom = m_stroke.points.size();
    if (lift.pressure && !m_havePressure) {
        // A stylus stroke that never reported pressure: a middle width
        // rather than the hairline of pressure 0.
        for (InkPoint& point : m_stroke.points) point.pressure = kUnknownPressure;
        m_lastPressure = kUnknownPressure;
        m_havePressure = true;
        changedFrom = 0;
    }
    // The lift lands where the pen left the surface, unfiltered, so the end
    // the user drew is there; its pressure is the last one the pen had.
    const float p = lift.pressure ? m_lastPressure : kFingerPressure;
    const InkPoint& last = m_stroke.points.last();
    if (QPointF(last.x, last.y) != lift.position) m_stroke.points.append(pointAt(lift.position, lift, p));
    if (changedFrom == m_stroke.points.size()) return {};
    return dirtyRect(m_stroke, changedFrom, m_pixelsPerPoint);
}

QRectF StrokeBuilder::dirtyRect(const InkStroke& stroke, qsizetype from, double pixelsPerPoint) {
    const qsizetype n = stroke.points.size();
    if (n == 0) return {};
    // A new point moves the curve back to the midpoint before its
    // predecessor, so two earlier points are repainted with it.
    const qsizetype start = std::clamp<qsizetype>(from - 2, 0, n - 1);
    double minX = stroke.points[start].x, maxX = minX, minY = stroke.points[start].y, maxY = minY;
    for (qsizetype i = start + 1; i < n; ++i) {
        const InkPoint& p = stroke.points[i];
        minX = std::min<double>(minX, p.x);
        maxX = std::max<double>(maxX, p.x);
        minY = std::min<double>(minY, p.y);
        maxY = std::max<double>(maxY, p.y);
    }
    const double pad = stroke.ink.width / 2 + 1.0 / std::max(pixelsPerPoint, 1e-3);
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY)).adjusted(-pad, -pad, pad, pad);
}

}  // namespace copybook::ui
