/*
 * Renders a ruling style's preview by filling a one-row sheet model with black lines and passing
 * it to the sheet's own ruling painter. The row is drawn on a transparent square image at the
 * requested pixel ratio.
 */
#include "ui/panels/RulingPicture.h"

#include "core/sheet/RowRuling.h"

#include <QPainter>
#include <cmath>

namespace copybook::ui::RulingPicture {

QImage image(LineType style, int side, qreal devicePixelRatio) {
    // At least one pixel, so a zero or negative side still yields a valid image.
    const int pixels = std::max(1, int(std::lround(side * devicePixelRatio)));
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    EnglishCalligraphyRow row;
    row.lineType = style;
    row.lineColorHex = QStringLiteral("000000");
    row.pattern = EnglishPatternColorType::black;
    // One row across the middle, as tall as it is on a sheet relative to its width.
    const double rowHeight = side * 0.6;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.8);
    p.translate(0, (side - rowHeight) / 2);
    paintRuling(p, rulingFor(row, side, rowHeight));
    return picture;
}

QImage named(const QString& name, int side, qreal devicePixelRatio) {
    static const QString prefix = QStringLiteral("line_");
    if (!name.startsWith(prefix)) return {};
    // Takes the text after "line_" as the style's case name; an unknown name returns a null image.
    const auto style = lineTypeFromCaseName(name.mid(prefix.size()));
    if (!style) return {};
    return image(*style, side, devicePixelRatio);
}

}  // namespace copybook::ui::RulingPicture
