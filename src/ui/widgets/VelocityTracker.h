#pragma once

#include <QList>
#include <QPointF>

namespace copybook::ui {

// The velocity of a finger or pointer at release, in points per second,
// from the samples of the last moments of its movement: a pause before
// lifting the finger gives no speed, a flick gives its speed. Times are
// the input events' own timestamps, so the speed is the hand's and not
// that of whenever the events were handled.
class VelocityTracker {
public:
    // Samples older than this before the last one are not used.
    static constexpr qint64 kWindowMs = 100;

    void reset() { m_samples.clear(); }
    void add(qint64 timeMs, const QPointF& position);
    QPointF velocity() const;

private:
    struct Sample {
        qint64 timeMs;
        QPointF position;
    };
    QList<Sample> m_samples;
};

}  // namespace copybook::ui
