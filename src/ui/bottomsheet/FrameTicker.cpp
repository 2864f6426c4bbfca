/*
 * Drives animation frames from a precise repeating timer and reports the real time between ticks.
 */
#include "bottomsheet/FrameTicker.h"

#include <cmath>

namespace copybook::ui {

FrameTicker::FrameTicker(double refreshRate, QObject* parent) : QObject(parent) {
    // Written as !(x >= 1) so that NaN also falls back to 60.
    if (!(refreshRate >= 1.0)) refreshRate = 60.0;
    m_interval = 1.0 / refreshRate;
    m_timer.setTimerType(Qt::PreciseTimer);
    // Milliseconds, rounded and at least 1: 60 Hz gives 17, 144 Hz gives 7.
    m_timer.setInterval(std::max(1, int(std::lround(m_interval * 1000.0))));
    connect(&m_timer, &QTimer::timeout, this, &FrameTicker::tick);
}

void FrameTicker::start() {
    if (m_timer.isActive()) return;
    // Invalidating the clock makes the first tick report one interval instead of the idle gap.
    m_clock.invalidate();
    m_timer.start();
}

void FrameTicker::stop() { m_timer.stop(); }

void FrameTicker::tick() {
    double dt = m_interval;
    if (m_clock.isValid()) dt = double(m_clock.nsecsElapsed()) / 1e9;
    m_clock.start();
    ++m_frames;
    Q_EMIT frame(dt);
}

}  // namespace copybook::ui
