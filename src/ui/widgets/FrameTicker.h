#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace copybook::ui {

// A per-frame callback: a precise timer at the screen's refresh rate that
// reports the time since the previous frame from a monotonic clock (the
// timer itself may fire late; the animation must still move by real time).
class FrameTicker : public QObject {
    Q_OBJECT
public:
    // Nanoseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;
    static qint64 monotonicNow();

    explicit FrameTicker(double refreshRate = 60.0, QObject* parent = nullptr);

    // The clock frames are timed by; a test hands in one it moves itself.
    void setClock(Clock clock) { m_clock = std::move(clock); }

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
    Clock m_clock = &FrameTicker::monotonicNow;
    std::optional<qint64> m_lastFrame;
    double m_interval;
    int m_frames = 0;
};

}  // namespace copybook::ui
