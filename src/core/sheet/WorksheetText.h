#pragma once

#include "core/model/Worksheet.h"

#include <QFont>
#include <QString>

namespace copybook {

// The text a worksheet writes out, from the model the user typed: the
// model `repeat` times, each copy from a new row (rows break at
// QChar::LineSeparator); with `fill` = row each copy's last row is then
// filled with more of the model's words, and with `fill` = page the words
// go on until `pageLines` lines are full. Words are never cut. The text
// wraps as the sheet wraps it: `font` at `wrapWidth`, on the layout
// reference.
QString worksheetText(const QString& model, const Worksheet& worksheet, const QFont& font, double wrapWidth,
                      int pageLines);

// How many lines `text` takes, wrapped as the sheet wraps it.
int wrappedLineCount(const QString& text, const QFont& font, double wrapWidth);

}  // namespace copybook
