/*
 * Records the left press's screen position and, on release, compares it with the release's, so the
 * widget moving between them does not count as pointer travel.
 */
#include "ui/widgets/TapRecognizer.h"

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <utility>

namespace copybook::ui {

void TapRecognizer::press(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) m_pressAt = event.globalPosition();
}

bool TapRecognizer::release(const QMouseEvent& event, const QRect& rect) {
    if (event.button() != Qt::LeftButton) return false;
    // The press is cleared before any check, so every return below still ends it.
    const std::optional<QPointF> pressAt = std::exchange(m_pressAt, std::nullopt);
    if (!pressAt || !rect.contains(event.position().toPoint())) return false;
    const QPointF moved = event.globalPosition() - *pressAt;
    // Travel is the sum of both axes: a move of 3 across and 4 down counts as 7.
    return std::abs(moved.x()) + std::abs(moved.y()) < QApplication::startDragDistance();
}

}  // namespace copybook::ui
