/*
 * Drives per-frame callbacks from a precise timer. Each tick measures dt on the clock.
 */
#include "ui/widgets/FrameTicker.h"

#include <chrono>
#include <cmath>

namespace copybook::ui {

qint64 FrameTicker::monotonicNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

FrameTicker::FrameTicker(double refreshRate, QObject* parent) : QObject(parent) {
    // Values below 1, and NaN, fall back to 60.
    if (!(refreshRate >= 1.0)) refreshRate = 60.0;
    m_interval = 1.0 / refreshRate;
    m_timer.setTimerType(Qt::PreciseTimer);
    // At 60 Hz this is 16.67, rounded to 17 ms; at 144 Hz it is 7 ms. The minimum is 1.
    m_timer.setInterval(std::max(1, int(std::lround(m_interval * 1000.0))));
    connect(&m_timer, &QTimer::timeout, this, &FrameTicker::tick);
}

void FrameTicker::start() {
    if (m_timer.isActive()) return;
    // Clearing the last frame gives the first tick one nominal interval.
    m_lastFrame.reset();
    m_timer.start();
}

void FrameTicker::stop() { m_timer.stop(); }

void FrameTicker::tick() {
    const qint64 now = m_clock();
    const double dt = m_lastFrame ? double(now - *m_lastFrame) / 1e9 : m_interval;
    m_lastFrame = now;
    ++m_frames;
    Q_EMIT frame(dt);
}

}  // namespace copybook::ui
