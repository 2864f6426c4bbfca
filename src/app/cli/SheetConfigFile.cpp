/*
 * Reads a hand-written sheet configuration into a SheetConfigFile. The file is refused when it is
 * too large, not valid JSON, or not one object. Its keys are then laid over the default
 * BookConfig's stored form, and BookConfig::fromJson checks the result. knownKeys decides which
 * keys are accepted, and keys outside that set are collected rather than rejected. After the
 * merge, flags record which keys the file itself gave, so that later font and size resolution
 * keeps those values.
 */
#include "app/cli/SheetConfigFile.h"

#include "app/cli/OptionChoices.h"
#include "core/model/TextLimits.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace copybook::cli {

namespace {

// The accepted keys are those the default config writes, three keys it does not write, and every
// key a fully set Worksheet writes.
QStringList knownKeys() {
    QStringList keys = BookConfig::makeDefault(true).toJson().keys();
    keys << QStringLiteral("rowHeight") << QStringLiteral("fontWeight") << QStringLiteral("keepLineBreaks");
    // The worksheet's keys are written only when set: a worksheet with
    // every one of them names them all.
    Worksheet every;
    every.fill = Worksheet::Fill::row;
    every.repeat = 1;
    every.practiceRows = 0;
    every.traceStyle = Worksheet::TraceStyle::solid;
    every.header = Worksheet::Header::nameDate;
    every.title = QString();
    every.footer = Worksheet::Footer::app;
    every.lines = Worksheet::Lines::print;
    every.patternLineColorHex = QString();
    every.slantAngle = Worksheet::kDefaultSlantAngle;
    // Only the fields set above produce keys here, so a worksheet field left unset in this list
    // would be reported as unknown in a file.
    QJsonObject worksheetKeys;
    every.writeInto(worksheetKeys);
    keys << worksheetKeys.keys();
    return keys;
}

}  // namespace

std::optional<SheetConfigFile> readSheetConfigFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // Parsing takes several times a file's size: one larger than any sheet's
    // stored form is refused unread.
    if (file.size() > TextLimits::kMaxStoredSheetBytes) {
        *error = QStringLiteral("%1 is %2 MB, more than any sheet configuration (%3 MB at most)")
                     .arg(path)
                     .arg(double(file.size()) / 1e6, 0, 'f', 1)
                     .arg(double(TextLimits::kMaxStoredSheetBytes) / 1e6, 0, 'f', 1);
        return std::nullopt;
    }
    // The file is read only after the size check, so an oversized file is never loaded into
    // memory.
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1 is not valid JSON: %2 at offset %3")
                     .arg(path, parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("%1 must hold one sheet configuration object").arg(path);
        return std::nullopt;
    }
    const QJsonObject given = doc.object();
    SheetConfigFile out;
    // The merge starts from every stored key of the default config, and each given key replaces
    // its default. This lets a file give any subset of keys.
    QJsonObject merged = BookConfig::makeDefault(true).toJson();
    const QStringList known = knownKeys();
    for (auto it = given.begin(); it != given.end(); ++it) {
        const QString& key = it.key();
        // Keys starting with "//" act as comments and are skipped before the known-key check, so
        // they never show up in unknownKeys.
        if (key.startsWith(QStringLiteral("//"))) continue;
        if (!known.contains(key)) {
            // An unknown key is not an error here; it is collected and left for the caller to
            // report.
            out.unknownKeys << key;
            continue;
        }
        QJsonValue value = it.value();
        // A font given as a string is kept aside to be resolved like --font. A font given as an
        // object falls through and is merged as is.
        if (key == QLatin1String("font") && value.isString()) {
            out.fontName = value.toString();
            continue;
        }
        // A ruling name is mapped to its number. A numeric lineType passes unchanged, and fromJson
        // then judges it.
        if (key == QLatin1String("lineType") && value.isString()) {
            const auto type = rulingChoices().find(value.toString());
            if (!type) {
                *error = QStringLiteral("%1: \"lineType\" \"%2\" is not a ruling (one of: %3)")
                             .arg(path, value.toString(), rulingChoices().names());
                return std::nullopt;
            }
            value = *type;
        }
        merged.insert(key, value);
    }
    QString why;
    // fromJson validates the whole merged object, and its reason is prefixed with the file's path.
    auto config = BookConfig::fromJson(merged, &why);
    if (!config) {
        *error = QStringLiteral("%1: %2").arg(path, why);
        return std::nullopt;
    }
    out.config = *config;
    // A text written by hand comes without its character lists.
    if (given.contains(QStringLiteral("text")) && !given.contains(QStringLiteral("subtextArray")))
        out.text = out.config.text;
    // When the file gives no unsymbolSubtextArray, it is split from the final text. That is the
    // default text when the file gives no "text".
    if (!given.contains(QStringLiteral("unsymbolSubtextArray")))
        out.config.unsymbolSubtextArray = splitIntoCharacters(out.config.text);
    // These flags test whether the key is present, not whether its value differs. A file that sets
    // fontSize to its default value still counts as setting the size.
    out.setsSize = given.contains(QStringLiteral("fontSize"));
    out.setsRowHeight = given.contains(QStringLiteral("rowHeight"));
    out.setsOffsets = given.contains(QStringLiteral("horizontalOffsetX")) ||
                      given.contains(QStringLiteral("verticalOffsetY"));
    return out;
}

}  // namespace copybook::cli
