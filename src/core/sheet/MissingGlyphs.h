#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <optional>

namespace copybook {

// A character of a sheet's text that its face cannot draw, and the face the
// text layout draws it in instead (none: it shows as a blank or a box).
struct MissingGlyph {
    QString character;  // one user-perceived character
    std::optional<QString> fallbackFamily;
};

// The distinct characters of `text` with no glyph in `font`'s own face, in
// the order they first appear. Spaces and line breaks are never missing.
QList<MissingGlyph> missingGlyphs(const QString& text, const QFont& font);

// "U+1F600 U+FE0F": the code points of a character, for messages.
QString codePointsOf(const QString& character);

}  // namespace copybook
