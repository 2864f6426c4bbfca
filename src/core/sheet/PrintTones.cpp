/*
 * The print preset swaps the configured colour for its fixed letters' grey; the configured opacity
 * applies either way.
 */
#include "core/sheet/PrintTones.h"

#include "core/model/Color.h"

namespace copybook {

QColor sheetTextColor(const BookConfig& config) {
    const QColor color = config.worksheet.lines == Worksheet::Lines::print
                             ? PrintTones::letters()
                             : colorFromHex(config.textColorHex);
    return withOpacity(color, config.textColorAlpha);
}

}  // namespace copybook
