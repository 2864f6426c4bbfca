#include "bottomsheet/FrameTicker.h"

#include <cmath>

namespace copybook::ui {

FrameTicker::FrameTicker(double refreshRate, QObject* parent) : QObject(parent) {
    if (!(refreshRate >= 1.0)) refreshRate = 60.0;
    interval_ = 1.0 / refreshRate;
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(std::max(1, int(std::lround(interval_ * 1000.0))));
    connect(&timer_, &QTimer::timeout, this, &FrameTicker::tick);
}

void FrameTicker::start() {
    if (timer_.isActive()) return;
    clock_.invalidate();
    timer_.start();
}

void FrameTicker::stop() { timer_.stop(); }

void FrameTicker::tick() {
    double dt = interval_;
    if (clock_.isValid()) dt = double(clock_.nsecsElapsed()) / 1e9;
    clock_.start();
    ++frames_;
    Q_EMIT frame(dt);
}

}  // namespace copybook::ui
