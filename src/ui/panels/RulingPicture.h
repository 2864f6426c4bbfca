#pragma once

#include "core/model/LineType.h"

#include <QImage>
#include <QString>

namespace copybook::ui {

// The pictures of the ruling styles, drawn by the sheet's own ruling code
// so the picker always shows what the sheet will draw.
namespace RulingPicture {

// A square picture of one ruled row of `style`, black lines at 80 %.
QImage image(LineType style, int side, qreal devicePixelRatio = 1.0);
// The picture named "line_" + a style's case name; null for any other name.
QImage named(const QString& name, int side, qreal devicePixelRatio = 1.0);

}  // namespace RulingPicture

}  // namespace copybook::ui
