#pragma once

#include "model/BookConfig.h"
#include "sheet/BookAction.h"

namespace copybook {

class Preferences;

// The next configuration for an action. Pure but for the per-font offset
// preferences, which `textAdjust` writes and `font` reads back; without
// `preferences` nothing is remembered and a font's offsets are 0.
BookConfig reduce(const BookActionType& action, const BookConfig& config, Preferences* preferences = nullptr);

// Preference keys of a font's remembered text offsets: N_x and N_y.
QString offsetKeyX(const QString& fontName);
QString offsetKeyY(const QString& fontName);

// Preference that hides punctuation on the sheet.
inline constexpr const char* kDePunctuationKey = "dePunctuation";

}  // namespace copybook
