#pragma once

#include <QtGlobal>

namespace copybook {

// What one text or name may be, wherever it comes from (typed, pasted, the
// command line, a stored file read back). Beyond these the sheet's layout,
// its stored form and every copy of it grow without use: a million
// characters already make a PDF of some 900 tall pages, and no font or
// draft is named in more than a line.
struct TextLimits {
    // Characters (UTF-16 units) of a practice text or a liked text.
    static constexpr qsizetype kMaxTextLength = 1'000'000;
    // Characters of a font's name and its other catalogue fields, and of
    // the name a liked text is kept under.
    static constexpr qsizetype kMaxNameLength = 256;
    // A draft's title is its font's name and the practice mode.
    static constexpr qsizetype kMaxTitleLength = kMaxNameLength + 64;
    // The largest stored sheet read back: the longest text with its two
    // character lists is some 27 to 33 MB of indented JSON.
    static constexpr qint64 kMaxStoredSheetBytes = 64LL << 20;
};

}  // namespace copybook
