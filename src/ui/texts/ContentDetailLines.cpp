/*
 * Turns a Content into display rows. A style line comes first when both style and author exist.
 * Text with a Han character is then split into verse rows at its commas. Other text gets its own
 * trimmed lines, with one empty row between stanzas.
 */
#include "ui/texts/ContentDetailLines.h"

#include <QStringView>

namespace copybook::ui {

namespace {

void addChineseVerses(const QString& text, QStringList& lines) {
    const QStringList parts = text.split(QLatin1Char(','));
    // Only ASCII commas split. A text written with full-width commas stays one row. One comma
    // gives two rows: "a,b" becomes "a，" and "b。".
    if (parts.size() < 2) {
        lines << text;
        return;
    }
    for (qsizetype i = 0; i < parts.size(); ++i)
        lines << parts[i] + (i % 2 == 0 ? QStringLiteral("，") : QStringLiteral("。"));
}

// Stanzas are separated by one empty row however many blank lines the text
// has; blank lines at either end would only push the poem down.
void addOwnLines(const QString& text, QStringList& lines) {
    // first marks where this text's rows begin, so rows already added, such as the style line, do
    // not count as content before a break.
    const qsizetype first = lines.size();
    bool pendingBreak = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = QStringView(raw).trimmed().toString();
        if (line.isEmpty()) {
            // Blank lines before any content set no break, and a run of blank lines sets only one.
            pendingBreak = lines.size() > first;
            continue;
        }
        if (pendingBreak) lines << QString();
        pendingBreak = false;
        lines << line;
    }
    // A text made only of blank lines still yields its raw text as one row.
    if (lines.size() == first) lines << text;
}

}  // namespace

bool ContentDetailLines::isChinese(const QString& text) {
    // toUcs4 makes characters outside the basic plane get tested as whole code points, not as
    // surrogate halves.
    for (const char32_t code : text.toUcs4())
        if (QChar::script(code) == QChar::Script_Han) return true;
    return false;
}

ContentDetailLines ContentDetailLines::build(const Content& content) {
    ContentDetailLines result;
    const bool chinese = isChinese(content.content);
    if (content.style && content.author) {
        result.lines << (chinese ? QStringLiteral("【%1】%2") : QStringLiteral("[%1] %2"))
                            .arg(*content.style, *content.author);
        result.firstIsStyleLine = true;
    }
    if (chinese)
        addChineseVerses(content.content, result.lines);
    else
        addOwnLines(content.content, result.lines);
    return result;
}

}  // namespace copybook::ui
