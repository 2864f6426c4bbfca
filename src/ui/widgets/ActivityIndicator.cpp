/*
 * A spinner: a 16 ms timer turns the arc by 8 degrees and repaints. start() and stop() switch
 * visibility together with the timer.
 */
#include "ui/widgets/ActivityIndicator.h"

#include <QPainter>

namespace copybook::ui {

ActivityIndicator::ActivityIndicator(QWidget* parent) : QWidget(parent) {
    setFixedSize(32, 32);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // 45 steps of 16 ms make one turn in about 0.72 s.
        m_angle = (m_angle + 8) % 360;
        update();
    });
}

void ActivityIndicator::start() {
    show();
    m_timer.start();
}

void ActivityIndicator::stop() {
    m_timer.stop();
    hide();
}

void ActivityIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    p.setPen(QPen(QColor(0, 0, 0, 40), 3));
    p.drawEllipse(r);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    // QPainter counts angles in sixteenths of a degree. The start goes negative, so the 100 degree
    // arc moves clockwise.
    p.drawArc(r, -m_angle * 16, 100 * 16);
}

}  // namespace copybook::ui
