#pragma once

#include "core/model/BookConfig.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace copybook::cli {

// A sheet configuration as people write it for the command line: any subset
// of the stored keys (the rest take the defaults), "lineType" as a number or
// a ruling name, "font" as a stored font object or a name as --font takes
// it, and keys starting with "//" as comments. The stored "bookstate.conf"
// is not read this way: it must hold every key.
struct SheetConfigFile {
    BookConfig config;
    // "text" as written, when the file gives no character list: it becomes
    // the sheet's text the way typed text does (line breaks and all).
    std::optional<QString> text;
    // "font" given as a name, to resolve like --font.
    std::optional<QString> fontName;
    // The offsets the file sets, which a font resolved by name must not undo.
    bool setsOffsets = false;
    // Whether the file sets the text size, which fitting then keeps.
    bool setsSize = false;
    // Whether the file sets the row height, which a size then keeps.
    bool setsRowHeight = false;
    QStringList unknownKeys;
};

std::optional<SheetConfigFile> readSheetConfigFile(const QString& path, QString* error);

}  // namespace copybook::cli
