#pragma once

#include "core/model/BookConfig.h"

#include <QFont>
#include <optional>

namespace copybook {

// The font the sheet's text is set in: the face named by the font's
// systemName when the font database knows it (a built-in face this machine
// lacks through its stand-in), else the system font.
QFont textFont(const BookConfig& config);
QFont textFontFor(const std::optional<QString>& systemName, double pointSize);

// Height of one line of "f" in a font, on the 72-dpi layout reference.
double measuredLineHeight(const QFont& font);

// The height of a ruled row: the stored rowHeight, else the line height.
double effectiveRowHeight(const BookConfig& config);

}  // namespace copybook
