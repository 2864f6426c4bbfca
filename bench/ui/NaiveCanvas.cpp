/*
 * Keeps each stroke of a Drawing as a round-capped path and grows the newest path from tablet
 * samples, stored in drawing points so that 768 of them span the widget's width; every paint
 * strokes all paths again.
 */
#include "NaiveCanvas.h"

#include <QPainter>
#include <QTabletEvent>

void NaiveCanvas::setDrawing(const copybook::Drawing& drawing) {
    m_paths.clear();
    m_paths.reserve(drawing.strokes.size());
    for (const copybook::InkStroke& stroke : drawing.strokes) {
        // Strokes without points are skipped, so m_paths can hold fewer entries than
        // drawing.strokes.
        if (stroke.points.isEmpty()) continue;
        Path p;
        p.color = QColor::fromRgba(stroke.ink.color);
        p.width = stroke.ink.width;
        p.path.moveTo(stroke.points.first().x, stroke.points.first().y);
        for (const copybook::InkPoint& point : stroke.points) p.path.lineTo(point.x, point.y);
        m_paths.append(p);
    }
    update();
}

void NaiveCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The same zoom as the practice canvas: 768 points across.
    const double zoom = width() / 768.0;
    p.scale(zoom, zoom);
    for (const Path& path : m_paths) {
        p.setPen(QPen(path.color, path.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path.path);
    }
}

void NaiveCanvas::tabletEvent(QTabletEvent* event) {
    event->accept();
    // Dividing by the paint zoom stores drawing points: at width 1152 the zoom is 1.5, so a sample
    // at x 300 becomes 200.
    const QPointF at = event->position() / (width() / 768.0);
    switch (event->type()) {
        case QEvent::TabletPress:
            m_down = true;
            m_paths.append({QPainterPath(at), Qt::black, 3});
            break;
        case QEvent::TabletMove:
            // m_down is set only by a press, which also appends a path, so last() never runs on an
            // empty list.
            if (m_down) m_paths.last().path.lineTo(at);
            break;
        case QEvent::TabletRelease:
            m_down = false;
            break;
        default:
            // Other event types return before update(), so only press, move and release schedule a
            // repaint.
            return;
    }
    update();
}
