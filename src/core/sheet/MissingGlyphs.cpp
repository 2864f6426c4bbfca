#include "core/sheet/MissingGlyphs.h"

#include "core/model/BookConfig.h"
#include "core/util/LayoutDevice.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace copybook {

namespace {

// Joiners and variation selectors choose among glyphs; no face needs one of
// its own.
bool needsNoGlyph(char32_t u) {
    if (u == 0x200C || u == 0x200D) return true;
    if (u >= 0xFE00 && u <= 0xFE0F) return true;
    if (u >= 0xE0100 && u <= 0xE01EF) return true;
    const QChar::Category category = QChar::category(u);
    return category == QChar::Other_Format || category == QChar::Other_Control || QChar::isSpace(u);
}

bool faceHasAll(const QRawFont& face, const QString& character) {
    for (char32_t u : character.toUcs4()) {
        if (!needsNoGlyph(u) && !face.supportsCharacter(u)) return false;
    }
    return true;
}

// The face the layout really draws `character` in, when that is a face
// that has every glyph it needs.
std::optional<QString> fallbackFor(const QString& character, const QFont& font, const QString& ownFamily) {
    QTextLayout layout(character, font, layoutDevice());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return std::nullopt;
    std::optional<QString> family;
    for (const QGlyphRun& run : line.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            if (index == 0) return std::nullopt;  // the face's "no glyph" box
        }
        const QString runFamily = run.rawFont().familyName();
        if (runFamily != ownFamily) family = runFamily;
    }
    return family;
}

}  // namespace

QList<MissingGlyph> missingGlyphs(const QString& text, const QFont& font) {
    QList<MissingGlyph> out;
    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid()) return out;
    // A long text repeats a few dozen characters: each is looked at once,
    // through views into the text, with no string made per character.
    QSet<QStringView> seen;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        const QStringView view = QStringView(text).sliced(start, end - start);
        start = end;
        if (seen.contains(view)) continue;
        seen.insert(view);
        const QString character = view.toString();
        if (faceHasAll(face, character)) continue;
        out.append({character, fallbackFor(character, font, face.familyName())});
    }
    return out;
}

QString codePointsOf(const QString& character) {
    QStringList parts;
    for (char32_t u : character.toUcs4())
        parts << QStringLiteral("U+%1").arg(static_cast<uint>(u), 4, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

}  // namespace copybook
