#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace copybook::ui {

// A per-frame callback: a precise timer at the screen's refresh rate that
// reports the time since the previous frame from a monotonic clock (the
// timer itself may fire late; the animation must still move by real time).
class FrameTicker : public QObject {
    Q_OBJECT
public:
    explicit FrameTicker(double refreshRate = 60.0, QObject* parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }
    double frameInterval() const { return m_interval; }
    int framesTicked() const { return m_frames; }

Q_SIGNALS:
    // `dt` in seconds; the first frame after start gets one frame interval.
    void frame(double dt);

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_interval;
    int m_frames = 0;
};

}  // namespace copybook::ui
