/*
 * Gives the area a stroke can paint, used to size pages and clip rendering.
 */
#include "core/ink/InkStroke.h"

#include <algorithm>

namespace copybook {

QRectF InkStroke::bounds() const {
    if (points.isEmpty()) return {};
    float minX = points.first().x, maxX = minX, minY = points.first().y, maxY = minY;
    for (const InkPoint& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // A width of 3 gives a margin of 2.5 around the point box. An empty stroke returns a null
    // rectangle before this line.
    const double margin = ink.width / 2 + 1;  // +1: antialiasing spills a little
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY)).adjusted(-margin, -margin, margin, margin);
}

}  // namespace copybook
