/*
 * Keeps where the user left off in the preferences as compact JSON text under three keys: the last
 * sheet's font, its text, and a list of recent fonts capped at kMaxFonts. noteOpened reads the
 * stored list, moves the font to its front and writes the list, text and font back. lastSheet and
 * recentFonts parse these back, and fontFrom drops any record that is not a JSON object, that
 * HZFont::fromJson refuses, or that has no name. noteText only takes effect once noteOpened has
 * stored a font. recentFirst is a pure merge that uses no preferences.
 */
#include "core/stores/RecentSheets.h"

#include "core/platform/Preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace copybook {

namespace {
const QString kFont = QStringLiteral("recent/lastFont");
const QString kText = QStringLiteral("recent/lastText");
const QString kFonts = QStringLiteral("recent/fonts");

std::optional<HZFont> fontFrom(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    auto font = HZFont::fromJson(value.toObject());
    // A record without a name can be neither shown nor opened.
    if (!font || !font->name || font->name->isEmpty()) return std::nullopt;
    return font;
}
}  // namespace

void RecentSheets::noteOpened(const HZFont& font, const QString& text) {
    if (!font.name || font.name->isEmpty()) return;
    QList<HZFont> fonts = recentFonts();
    // Names are compared as optionals, so reopening a font moves it rather than listing it twice:
    // with [A, B, C] stored, opening B gives [B, A, C].
    fonts.removeIf([&font](const HZFont& f) { return f.name == font.name; });
    fonts.prepend(font);
    // With eight stored, a ninth new font makes nine after the prepend, and the oldest one is
    // dropped.
    if (fonts.size() > kMaxFonts) fonts.resize(kMaxFonts);
    QJsonArray array;
    for (const HZFont& f : fonts) array.append(f.toJson());
    m_preferences.setValue(kFonts, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    m_preferences.setValue(kText, text);
    m_preferences.setValue(kFont,
                           QString::fromUtf8(QJsonDocument(font.toJson()).toJson(QJsonDocument::Compact)));
}

void RecentSheets::noteText(const QString& text) {
    // Without a stored font lastSheet returns nothing anyway, so a text on its own would never be
    // read.
    if (m_preferences.contains(kFont)) m_preferences.setValue(kText, text);
}

std::optional<RecentSheets::LastSheet> RecentSheets::lastSheet() const {
    const QJsonDocument doc = QJsonDocument::fromJson(m_preferences.value(kFont).toString().toUtf8());
    // A missing key reads as an empty string, which fails to parse, so doc is not an object and
    // fontFrom gets a value it rejects.
    const auto font = fontFrom(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue());
    if (!font) return std::nullopt;
    return LastSheet{*font, m_preferences.value(kText).toString()};
}

QList<HZFont> RecentSheets::recentFonts() const {
    QList<HZFont> fonts;
    // A missing or damaged value gives a document whose array() is empty, so the list comes back
    // empty rather than failing.
    const QJsonDocument doc = QJsonDocument::fromJson(m_preferences.value(kFonts).toString().toUtf8());
    for (const auto& v : doc.array())
        if (const auto font = fontFrom(v)) fonts.append(*font);
    return fonts;
}

QList<HZFont> RecentSheets::recentFirst(const QList<HZFont>& recent, const QList<HZFont>& liked,
                                        const QList<HZFont>& catalogue) {
    QList<HZFont> out;
    const auto listed = [&out](const HZFont& f) {
        return std::any_of(out.cbegin(), out.cend(), [&f](const HZFont& o) { return o.name == f.name; });
    };
    for (const HZFont& r : recent) {
        // The catalogue's record replaces the stored one, and a recent font the catalogue no
        // longer has is skipped.
        const auto it = std::find_if(catalogue.cbegin(), catalogue.cend(),
                                     [&r](const HZFont& c) { return c.name == r.name; });
        if (it != catalogue.cend() && !listed(*it)) out.append(*it);
    }
    // Liked fonts are appended as given, whether or not the catalogue has them: recent [X, Y],
    // liked [Y, Z] and a catalogue with only X and Z give [X, Y, Z].
    for (const HZFont& f : liked)
        if (!listed(f)) out.append(f);
    return out;
}

}  // namespace copybook
