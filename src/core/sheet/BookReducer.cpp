/*
 * Computes the next `BookConfig` for an edit action. `reduce` copies the config, and `std::visit`
 * sends the action to one lambda per variant alternative; each lambda changes only the fields of
 * its action. Text arrives through `sheetText`, which normalises line breaks, and is then split
 * into characters again. Loading a book, line count, weight and unsymbol leave the config as it
 * was.
 */
#include "core/sheet/BookReducer.h"

#include "core/sheet/SheetFont.h"

namespace copybook {

namespace {

// Only these three count as breaks. Spaces are kept as typed.
bool isBreak(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char('\r'); }

// The text as a sheet holds it. Line feeds, tabs and carriage returns go,
// but a run of them between two visible characters leaves one space, so
// that "My name\nis Sam" does not become "My nameis Sam". When line breaks
// start rows, each break (CR LF, CR or LF) stays as one line feed.
QString sheetText(const QString& input, bool keepLineBreaks) {
    QString text = input;
    // CR LF is replaced first so that it becomes one line feed, not two, and only then are the
    // lone CRs replaced.
    if (keepLineBreaks) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (keepLineBreaks && text[i] == QLatin1Char('\n')) {
            out += text[i++];
            continue;
        }
        if (!isBreak(text[i])) {
            out += text[i++];
            continue;
        }
        qsizetype end = i;
        // With kept breaks, a run stops at a line feed. For "a\t\nb", the tab run ends at the line
        // feed, which is whitespace, so no space is added; the line feed is then copied, giving
        // "a\nb".
        while (end < text.size() && isBreak(text[end]) && !(keepLineBreaks && text[end] == QLatin1Char('\n')))
            ++end;
        const bool visibleBefore = i > 0 && !text[i - 1].isSpace();
        const bool visibleAfter = end < text.size() && !text[end].isSpace();
        // For "My name\nis", the character before the break is 'e' and the one after is 'i', so
        // one space goes in. For "a \nb", the character before is a space, so nothing is added and
        // no double space appears. At the start or end of the text nothing is added either.
        if (visibleBefore && visibleAfter) out += QLatin1Char(' ');
        i = end;
    }
    return out;
}

// Merges the lambdas into one visitor whose overloaded call operator `std::visit` picks from by
// action type.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang 14).
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

BookConfig reduce(const BookActionType& action, const BookConfig& config) {
    // Works on a copy, so the caller's config is never changed.
    BookConfig next = config;
    namespace a = book_action;
    std::visit(Overloaded{
                   [&](const a::updateContent& act) {
                       // Uses the config's current `keepLineBreaks` setting, so that setting
                       // applies to text set after it and not to text set before.
                       next.text = sheetText(act.string, next.keepLineBreaks);
                       next.subtextArray = splitIntoCharacters(next.text);
                   },
                   [&](const a::font& act) {
                       next.font = act.font;
                       next.horizontalOffsetX = 0;
                       next.verticalOffsetY = 0;
                       next.subtextArray = splitIntoCharacters(next.text);
                   },
                   [&](const a::textSize& act) { next.fontSize = act.size; },
                   [&](const a::rowHeight& act) {
                       next.fontSize = act.size;
                       // A row-height action also sets the font size, then measures the line
                       // height of the current face at that size, so the rows fit the letters.
                       next.rowHeight = measuredLineHeight(textFontFor(next.font.systemName, act.size));
                   },
                   [&](const a::lineType& act) { next.lineType = act.type; },
                   [&](const a::textColor& act) {
                       next.textColorHex = act.hex;
                       next.textColorAlpha = act.opacity;
                   },
                   [&](const a::lineColor& act) { next.lineColorHex = act.hex; },
                   [&](const a::backgroundColor& act) { next.backgroundColorHex = act.hex; },
                   [&](const a::textAdjust& act) {
                       next.horizontalOffsetX = act.value.x();
                       next.verticalOffsetY = act.value.y();
                   },
                   [&](const a::fitToLines& act) {
                       // All four placement values are set together from the measured fit,
                       // replacing any manual adjustment.
                       next.fontSize = act.fit.fontSize;
                       next.rowHeight = act.fit.rowHeight;
                       next.horizontalOffsetX = act.fit.horizontalOffsetX;
                       next.verticalOffsetY = act.fit.verticalOffsetY;
                   },
                   [&](const a::worksheet& act) { next.worksheet = act.value; },
                   [&](const a::loadBook&) {},
                   [&](const a::lineCount&) {},
                   [&](const a::fontWeight&) {},
                   [&](const a::unsymbol&) {},
                   [&](const a::keepLineBreaks& act) {
                       next.keepLineBreaks = act.value;
                       // Without the option a sheet's text holds no breaks at all.
                       if (!act.value && next.text.contains(QLatin1Char('\n'))) {
                           next.text = sheetText(next.text, false);
                           next.subtextArray = splitIntoCharacters(next.text);
                       }
                   },
               },
               action);
    return next;
}

}  // namespace copybook
