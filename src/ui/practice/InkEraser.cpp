/*
 * Does circular erasing of ink strokes. touches() tests a stroke segment by segment; eraseWhole
 * keeps only the untouched strokes; erasePartial splits each touched stroke around the circle.
 * Both hand back the input drawing itself when nothing changed.
 */
#include "ui/practice/InkEraser.h"

#include <algorithm>
#include <cmath>

namespace copybook::ui {

namespace {

QPointF at(const InkPoint& p) { return {p.x, p.y}; }

}  // namespace

// Projects p onto ab, clamps t to the segment and measures to that point. Example: p=(1,1),
// a=(0,0), b=(2,0) gives len2=4, t=0.5, nearest point (1,0), distance 1. A zero-length segment
// measures to a.
double InkEraser::distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + ab * t);
    return std::hypot(d.x(), d.y());
}

bool InkEraser::touches(const InkStroke& stroke, QPointF centre, double radius) {
    // The quick reject grows the bounds by the radius; the exact test adds half the ink width. A
    // single point is a zero-length segment; a stroke with no points never touches.
    const double reach = radius + stroke.ink.width / 2;
    if (!stroke.bounds().adjusted(-radius, -radius, radius, radius).contains(centre)) return false;
    const qsizetype n = stroke.points.size();
    if (n == 1) return distanceToSegment(centre, at(stroke.points[0]), at(stroke.points[0])) <= reach;
    for (qsizetype i = 1; i < n; ++i)
        if (distanceToSegment(centre, at(stroke.points[i - 1]), at(stroke.points[i])) <= reach) return true;
    return false;
}

Drawing InkEraser::eraseWhole(const Drawing& drawing, QPointF centre, double radius, bool* changed) {
    Drawing out;
    out.strokes.reserve(drawing.strokes.size());
    for (const InkStroke& stroke : drawing.strokes)
        if (!touches(stroke, centre, radius)) out.strokes.append(stroke);
    if (changed) *changed = out.strokes.size() != drawing.strokes.size();
    // Nothing removed returns the original drawing.
    return out.strokes.size() == drawing.strokes.size() ? drawing : out;
}

Drawing InkEraser::erasePartial(const Drawing& drawing, QPointF centre, double radius, bool* changed) {
    bool any = false;
    Drawing out;
    // One extra slot, as a split stroke can give more strokes than went in.
    out.strokes.reserve(drawing.strokes.size() + 1);
    for (const InkStroke& stroke : drawing.strokes) {
        if (!touches(stroke, centre, radius)) {
            out.strokes.append(stroke);
            continue;
        }
        any = true;
        // Each piece keeps the stroke's ink, start time and tilt flag; only its points differ.
        InkStroke piece;
        piece.ink = stroke.ink;
        piece.startTime = stroke.startTime;
        piece.hasTilt = stroke.hasTilt;
        auto flush = [&] {
            if (!piece.points.isEmpty()) out.strokes.append(piece);
            piece.points.clear();
        };
        const qsizetype n = stroke.points.size();
        for (qsizetype i = 0; i < n; ++i) {
            const InkPoint& p = stroke.points[i];
            // Unlike touches(), this tests the radius alone, without the ink's width.
            const bool inside = std::hypot(p.x - centre.x(), p.y - centre.y()) <= radius;
            if (inside) {
                // An inside point ends the current piece and is itself dropped.
                flush();
                continue;
            }
            // Both ends outside but the segment runs through the circle.
            if (!piece.points.isEmpty() &&
                distanceToSegment(centre, at(piece.points.last()), at(p)) <= radius)
                flush();
            piece.points.append(p);
        }
        // Keeps the piece after the last cut.
        flush();
    }
    if (changed) *changed = any;
    // With no touched stroke, the input drawing comes back unchanged.
    return any ? out : drawing;
}

}  // namespace copybook::ui
