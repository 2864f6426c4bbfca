/*
 * Computes a drawing's bounds as the union of its strokes' bounds.
 */
#include "core/ink/Drawing.h"

namespace copybook {

QRectF Drawing::bounds() const {
    QRectF out;
    for (const InkStroke& s : strokes) out = out.united(s.bounds());
    return out;
}

}  // namespace copybook
