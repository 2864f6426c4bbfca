#include "ui/app/FirstFrameProbe.h"

#include "ui/fonts/HZFontCellTableViewCell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace copybook {

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!m_seen && event->type() == QEvent::Paint && qobject_cast<ui::HZFontCellTableViewCell*>(watched)) {
        m_seen = true;
        // After this paint has reached the window's backing store. The time is
        // read on the clock a benchmark reads before it starts the process
        // (steady_clock is CLOCK_MONOTONIC), so that the app's shutdown is not
        // part of the figure.
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::fprintf(
                stderr, "first-frame-monotonic-ns %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stderr);
            QCoreApplication::quit();
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace copybook
