#pragma once

#include <QSizeF>

namespace copybook::ui {

// The draft grid's geometry: 20-point gaps and margins, two columns when
// the screen stands upright and three when it lies, cards 9/16 as tall as
// wide on a tablet and square on a phone.
struct DraftGridMetrics {
    static constexpr double kSpacing = 20;
    static constexpr double kFooterHeight = 44;

    static int columns(QSizeF screen) { return screen.height() > screen.width() ? 2 : 3; }
    static QSizeF cardSize(double viewWidth, int columns, bool isPad) {
        const double w = (viewWidth - (columns + 1) * kSpacing) / columns;
        return {w, isPad ? w * 9 / 16 : w};
    }
};

}  // namespace copybook::ui
