#pragma once

#include <QList>
#include <QPair>

namespace copybook {

// The pages, as (top, bottom) in points, that a tall sheet of `total` points
// is cut into so that none is taller than `limit`: each cut falls at the top
// of a row (`rowsStart` plus a multiple of `pitch`: the rows may stand under
// a header), the last one that keeps the page under the limit; past
// `rowsEnd`, or with rows taller than a page, at the limit itself.
QList<QPair<double, double>> tallPageCuts(double total, double limit, double pitch, double rowsEnd,
                                          double rowsStart = 0);

}  // namespace copybook
