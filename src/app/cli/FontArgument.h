#pragma once

#include "core/model/HZFont.h"

#include <QString>
#include <QTextStream>
#include <optional>

namespace copybook {
class AppServices;
}

namespace copybook::cli {

// Turns the value of `--font` into the font a sheet is drawn with: a path
// to a font file (registered for this run), or a family the font database
// knows, or a catalogue font (downloaded and registered when needed).
// Returns nullopt with a one-line reason when it cannot; `workFailed` tells
// a failed download or registration from a value that names no font.
std::optional<HZFont> resolveFontArgument(AppServices& services, const QString& value, QTextStream& progress,
                                          bool progressIsTerminal, QString* error,
                                          bool* workFailed = nullptr);

// Whether a `--font` value names a font file (by its suffix) rather than a
// family or a catalogue font.
bool isFontFilePath(const QString& value);

}  // namespace copybook::cli
