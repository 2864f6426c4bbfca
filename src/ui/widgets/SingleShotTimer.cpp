/*
 * Wraps a precise one-shot QTimer whose timeout it re-emits; in manual mode the real timer is
 * stopped and replaced by a due time on a counter that only advance moves forward.
 */
#include "ui/widgets/SingleShotTimer.h"

namespace copybook::ui {

SingleShotTimer::SingleShotTimer(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SingleShotTimer::timeout);
}

void SingleShotTimer::start(int ms) {
    m_interval = ms;
    if (m_manual)
        m_due = m_now + ms;
    else
        m_timer.start(ms);
}

void SingleShotTimer::stop() {
    m_timer.stop();
    m_due.reset();
}

void SingleShotTimer::runOnManualTime() {
    const bool running = m_timer.isActive();
    const int remaining = running ? m_timer.remainingTime() : 0;
    m_timer.stop();
    m_manual = true;
    // A timer already running keeps its remaining time, so it falls due at the same moment on the
    // manual clock.
    if (running) m_due = m_now + remaining;
}

void SingleShotTimer::advance(int ms) {
    if (!m_manual) return;
    const qint64 until = m_now + ms;
    // A loop rather than a test, because a handler that calls start sets a new due time within the
    // same span: with now 0, due 30 and a handler restarting for 50, advance(100) fires at 30 and
    // 80 and ends at 100.
    while (m_due && *m_due <= until) {
        m_now = *m_due;
        m_due.reset();
        Q_EMIT timeout();
    }
    m_now = until;
}

}  // namespace copybook::ui
