#pragma once

#include <QColor>
#include <QString>

namespace copybook {

// Colours travel as hex strings ("FF0000", "#f4c", with or without "#") and
// their opacity as a separate number. A string that is not a colour yields
// transparent white, so a bad value hides an element instead of failing.
QColor colorFromHex(const QString& hex);

// Whether `hex` is a colour string at all (3 or 6 hex digits, optional "#").
bool isColorHex(const QString& hex);

// The opacity replaces the colour's own; it does not multiply it.
QColor withOpacity(QColor color, double opacity);

}  // namespace copybook
