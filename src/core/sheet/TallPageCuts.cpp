/*
 * Cuts a tall sheet into pages from the top down, pulling each page's bottom back to a row top;
 * whatever remains becomes the last page.
 */
#include "core/sheet/TallPageCuts.h"

#include <cmath>

namespace copybook {

QList<QPair<double, double>> tallPageCuts(double total, double limit, double pitch, double rowsEnd,
                                          double rowsStart) {
    QList<QPair<double, double>> pages;
    double start = 0;
    while (total - start > limit) {
        double end = start + limit;
        if (pitch > 0 && end < rowsEnd && end > rowsStart) {
            // With limit 400, pitch 60 and rows from 50, an end at 400 snaps to 50 + 5 × 60 = 350.
            const double cut = rowsStart + std::floor((end - rowsStart) / pitch) * pitch;
            if (cut > start) end = cut;
        }
        pages.append({start, end});
        start = end;
    }
    pages.append({start, total});
    return pages;
}

}  // namespace copybook
