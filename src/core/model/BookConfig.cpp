/*
 * Builds, compares and converts to and from JSON the settings record of one copybook sheet, and
 * splits its text into user-perceived characters. fromJson pulls every field through one
 * JsonReader that keeps only the first problem. Reads therefore go on after a failure, and the
 * record is dropped at the end if anything failed. The font reports into that reader through
 * failNested, and the worksheet is handed the same reader. makeDefault fills the text and both
 * character lists from defaultSampleText and splitIntoCharacters.
 */
#include "core/model/BookConfig.h"

#include "core/model/JsonReader.h"
#include "core/model/TextLimits.h"

#include <QTextBoundaryFinder>
#include <array>

namespace copybook {

bool operator==(const BookConfig& a, const BookConfig& b) {
    return a.text == b.text && a.lineType == b.lineType && a.fontSize == b.fontSize &&
           a.font.systemName == b.font.systemName && a.font.name == b.font.name &&
           a.rowHeight == b.rowHeight && a.textColorHex == b.textColorHex &&
           a.textColorAlpha == b.textColorAlpha && a.lineColorHex == b.lineColorHex &&
           a.gridColorAlpha == b.gridColorAlpha && a.backgroundColorHex == b.backgroundColorHex &&
           a.backgroundColorAlpha == b.backgroundColorAlpha && a.horizontalOffsetX == b.horizontalOffsetX &&
           a.verticalOffsetY == b.verticalOffsetY && a.keepLineBreaks == b.keepLineBreaks &&
           a.worksheet == b.worksheet;
}

QJsonObject BookConfig::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("text"), text);
    o.insert(QStringLiteral("subtextArray"), QJsonArray::fromStringList(subtextArray));
    o.insert(QStringLiteral("unsymbolSubtextArray"), QJsonArray::fromStringList(unsymbolSubtextArray));
    o.insert(QStringLiteral("lineType"), rawValue(lineType));
    // rowHeight and fontWeight are written only when set, so a file without them reads back as
    // nullopt through the optional reads in fromJson.
    if (rowHeight) o.insert(QStringLiteral("rowHeight"), *rowHeight);
    o.insert(QStringLiteral("fontSize"), fontSize);
    o.insert(QStringLiteral("font"), font.toJson());
    o.insert(QStringLiteral("textColorHex"), textColorHex);
    o.insert(QStringLiteral("textColorAlpha"), textColorAlpha);
    o.insert(QStringLiteral("lineColorHex"), lineColorHex);
    o.insert(QStringLiteral("gridColorAlpha"), gridColorAlpha);
    o.insert(QStringLiteral("backgroundColorHex"), backgroundColorHex);
    o.insert(QStringLiteral("backgroundColorAlpha"), backgroundColorAlpha);
    o.insert(QStringLiteral("horizontalOffsetX"), horizontalOffsetX);
    o.insert(QStringLiteral("verticalOffsetY"), verticalOffsetY);
    if (fontWeight) o.insert(QStringLiteral("fontWeight"), *fontWeight);
    if (keepLineBreaks) o.insert(QStringLiteral("keepLineBreaks"), true);
    // The worksheet writes its keys straight into this top-level object, not under a nested key.
    worksheet.writeInto(o);
    return o;
}

std::optional<BookConfig> BookConfig::fromJson(const QJsonObject& object, QString* error) {
    JsonReader r(object);
    BookConfig c;
    c.text = r.requireString(QStringLiteral("text"));
    c.subtextArray = r.requireStringList(QStringLiteral("subtextArray"));
    c.unsymbolSubtextArray = r.requireStringList(QStringLiteral("unsymbolSubtextArray"));
    // Limits are checked after the reads. A failed read leaves an empty value whose size passes,
    // and the earlier failure is the message kept. For the two lists the limit counts items, not
    // characters.
    r.limitLength(QStringLiteral("text"), c.text.size(), TextLimits::kMaxTextLength);
    r.limitLength(QStringLiteral("subtextArray"), c.subtextArray.size(), TextLimits::kMaxTextLength);
    r.limitLength(QStringLiteral("unsymbolSubtextArray"), c.unsymbolSubtextArray.size(),
                  TextLimits::kMaxTextLength);
    // The inner check matters: a missing or non-integer lineType comes back as 0, which
    // lineTypeFromRaw would accept as LineType::none.
    if (r.ok()) {
        const qint64 raw = r.requireInteger(QStringLiteral("lineType"));
        if (r.ok()) {
            if (auto t = lineTypeFromRaw(raw)) {
                c.lineType = *t;
            } else {
                // For example, raw 12 gives "\"lineType\" 12 is not a ruling style (0 to 9)".
                r.fail(QStringLiteral("\"lineType\" %1 is not a ruling style (0 to 9)").arg(raw));
            }
        }
    }
    c.rowHeight = r.optionalDouble(QStringLiteral("rowHeight"));
    c.fontSize = r.requireDouble(QStringLiteral("fontSize"));
    const QJsonObject fontObject = r.requireObject(QStringLiteral("font"));
    // requireObject yields an empty object on failure, and HZFont::fromJson would accept that as a
    // font with every field absent. The guard keeps c.font at its default instead.
    if (r.ok()) {
        QString fontError;
        if (auto f = HZFont::fromJson(fontObject, &fontError)) {
            c.font = *f;
        } else {
            // The font's own message is wrapped as "in \"font\": ..." so the user sees where it
            // sits.
            r.failNested(QStringLiteral("font"), fontError);
        }
    }
    c.textColorHex = r.requireString(QStringLiteral("textColorHex"));
    c.textColorAlpha = r.requireDouble(QStringLiteral("textColorAlpha"));
    c.lineColorHex = r.requireString(QStringLiteral("lineColorHex"));
    c.gridColorAlpha = r.requireDouble(QStringLiteral("gridColorAlpha"));
    c.backgroundColorHex = r.requireString(QStringLiteral("backgroundColorHex"));
    c.backgroundColorAlpha = r.requireDouble(QStringLiteral("backgroundColorAlpha"));
    c.horizontalOffsetX = r.requireDouble(QStringLiteral("horizontalOffsetX"));
    c.verticalOffsetY = r.requireDouble(QStringLiteral("verticalOffsetY"));
    c.fontWeight = r.optionalDouble(QStringLiteral("fontWeight"));
    // An absent or null keepLineBreaks reads as false, but a value of the wrong type still fails
    // the reader.
    c.keepLineBreaks = r.optionalBool(QStringLiteral("keepLineBreaks")).value_or(false);
    c.worksheet = Worksheet::readFrom(r);
    // Any recorded problem drops the whole record; the message is copied out only when a pointer
    // was given.
    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return c;
}

QString defaultSampleText() {
    return QStringLiteral(
        "Write each letter slowly and let your hand learn the shape of every curve and line "
        "before you try to go faster it's the quiet daily practice that turns steady copying "
        "into a graceful hand you'll keep for life");
}

BookConfig BookConfig::makeDefault(bool isTablet) {
    BookConfig c;
    c.text = defaultSampleText();
    c.subtextArray = splitIntoCharacters(c.text);
    // Starts as an exact copy of the character list.
    c.unsymbolSubtextArray = c.subtextArray;
    // 90 on tablets and 56 otherwise; every field not set here keeps the struct's default.
    c.fontSize = isTablet ? 90 : 56;
    c.font = HZFont::defaultFont();
    return c;
}

namespace {

// Below U+0300 every code unit is a character of its own, except a carriage
// return before a line feed: no combining marks, surrogates, joiners or
// Hangul there.
bool eachUnitIsACharacter(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x300 || c == QLatin1Char('\r')) return false;
    return true;
}

}  // namespace

QStringList splitIntoCharacters(const QString& text) {
    QStringList out;
    // Empty text returns an empty list before any reserve.
    if (text.isEmpty()) return out;
    // At most one character per code unit: one allocation, not a regrowth
    // every few thousand characters of a long text.
    out.reserve(text.size());
    if (eachUnitIsACharacter(text)) {
        // A long text repeats a few dozen letters: each is made once and the
        // list shares it, instead of a string of its own per character.
        std::array<QString, 0x300> made;
        for (QChar c : text) {
            // The index stays inside the 0x300-slot table because eachUnitIsACharacter rejected
            // every unit at or above 0x300. For "aba", slot 'a' is filled on the first letter and
            // reused on the third, giving ["a","b","a"].
            QString& letter = made[c.unicode()];
            if (letter.isNull()) letter = QString(c);
            out.append(letter);
        }
        return out;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // The finder starts at position 0, so each call lands on the end of the next cluster; it
    // returns -1 once past the end.
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        out.append(text.mid(start, end - start));
        start = end;
    }
    return out;
}

}  // namespace copybook
