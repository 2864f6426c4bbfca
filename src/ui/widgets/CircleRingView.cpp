/*
 * Paints a grey track and a coloured progress arc that starts at the top.
 */
#include "ui/widgets/CircleRingView.h"

#include "ui/shell/Style.h"

#include <QPainter>

namespace copybook::ui {

CircleRingView::CircleRingView(QWidget* parent)
    : QWidget(parent), progerssColor(style::yellow), progerssBackgroundColor(QColor(0xD3, 0xD3, 0xD3)) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void CircleRingView::setProgress(double value) {
    progress = value;
    update();
}

void CircleRingView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half the pen width, so the stroke stays inside the widget's width.
    const double radius = width() / 2.0 - progerWidth / 2.0;
    const QPointF centre(width() / 2.0, height() / 2.0);
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPen pen(progerssBackgroundColor, progerWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.drawEllipse(ring);
    if (progress == 0) return;
    pen.setColor(progerssColor);
    p.setPen(pen);
    // drawArc takes at most one turn; a progress past one draws the rest on top.
    double sweep = sweepAngle(progress);
    double start = startAngle();
    // Progress 1.5 gives a sweep of -540: a full turn from 90 degrees, then -180 from -270.
    while (sweep != 0) {
        const double part = qBound(-360.0, sweep, 360.0);
        p.drawArc(ring, qRound(start * 16), qRound(part * 16));
        sweep -= part;
        start += part;
    }
}

}  // namespace copybook::ui
