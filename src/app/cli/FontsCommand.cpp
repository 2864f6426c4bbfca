/*
 * Implements `copybook fonts`: it parses --section, --search and --json, takes the section's list
 * from the catalogue or the liked fonts, optionally narrows it by search, and prints JSON or an
 * aligned table. A font's state depends on whether its identifier is the built-in one or it is
 * found downloaded under the app's paths. Built-in fonts also show the face BuiltInFaces maps
 * their system name to.
 */
#include "app/cli/FontsCommand.h"

#include "app/cli/OptionChoices.h"
#include "core/catalog/BuiltInFaces.h"
#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/HZFontSection.h"
#include "core/services/AppServices.h"
#include "core/stores/LikeManager.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>

namespace copybook::cli {

namespace {

// A font counts as built in exactly when its identifier equals kBuiltInIdentifier; the state, face
// column and JSON face fields all branch on this.
bool isBuiltIn(const HZFont& font) { return font.identifier == QString::fromLatin1(kBuiltInIdentifier); }

QString stateOf(const AppPaths& paths, const HZFont& font) {
    if (isBuiltIn(font)) return QStringLiteral("built-in");
    return FontLibraryViewModel::isDownloaded(paths, font) ? QStringLiteral("downloaded")
                                                           : QStringLiteral("download");
}

// The face a built-in font is drawn with here; a downloadable font brings
// its own face, known once its archive is registered.
std::optional<QString> faceOf(const HZFont& font, const BuiltInFaces& faces) {
    // Downloadable fonts give nullopt here, which faceColumn and the JSON output treat as having
    // no face entry.
    if (!isBuiltIn(font)) return std::nullopt;
    return faces.faceFor(font.systemName.value_or(QString()));
}

QString faceColumn(const HZFont& font, const BuiltInFaces& faces) {
    const auto face = faceOf(font, faces);
    // A built-in font whose system name BuiltInFaces cannot map shows "no face"; a downloadable
    // font shows that its face comes with the download.
    if (!face)
        return isBuiltIn(font) ? QStringLiteral("no face") : QStringLiteral("its own, from the download");
    // The flag from faces.isStandIn is marked after the face name in the table and written as a
    // separate boolean in the JSON.
    if (faces.isStandIn(font.systemName.value_or(QString()))) return *face + QStringLiteral(" (stand-in)");
    return *face;
}

}  // namespace

int runFonts(CommandContext& context) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("List the fonts of the catalogue."));
    parser.addOptions({
        {"section", "Only this section (listed below; default: all).", "SECTION", "all"},
        {"search", "Only fonts whose name or its pinyin contains KEYWORD, whole-name matches first.",
         "KEYWORD"},
        {"json",
         "Print a JSON array of the fonts, each with \"downloaded\"; a built-in font also with the "
         "\"face\" it is drawn with and whether that is a \"standIn\"."},
    });
    // The epilog lists each section from the same Choices that validates --section, so the help
    // and the parsing cannot disagree.
    const QString epilog =
        QStringLiteral("Sections (--section):\n") + sectionChoices().describe() + QStringLiteral("\n");
    if (const auto exit = parseCommandLine(parser, "fonts", context, epilog)) return *exit;

    const QString sectionName = parser.value("section");
    // Matching ignores case and surrounding spaces, so "--section Classic" picks the classic list;
    // the default "all" always matches.
    const std::optional<int> choice = sectionChoices().find(sectionName);
    if (!choice) {
        context.err << "copybook fonts: "
                    << sectionChoices().unknownMessage(QStringLiteral("section"), sectionName) << "\n";
        return kExitUsage;
    }
    HZFontSection section;
    switch (*choice) {
        case sectionAll:
            section = HZFontSection::all(context.services.fontCatalogue());
            break;
        case sectionHandwriting:
            section = HZFontSection::handwriting(context.services.fontCatalogue());
            break;
        case sectionClassic:
            section = HZFontSection::classic(context.services.fontCatalogue());
            break;
        // Of the values sectionChoices can give, only sectionLiked reaches here; it takes the
        // user's liked fonts instead of a catalogue section.
        default:
            section = HZFontSection::myCollection();
            section.list = context.services.likedFonts().list();
            break;
    }

    // Search runs only within the chosen section's list, not the whole catalogue.
    const QList<HZFont> fonts = parser.isSet("search") ? context.services.fontCatalogue().searchFonts(
                                                             section.list, parser.value("search"))
                                                       : section.list;
    const BuiltInFaces faces;
    if (parser.isSet("json")) {
        QJsonArray array;
        for (const HZFont& f : fonts) {
            QJsonObject o = f.toJson();
            // Every JSON object keeps the font's own fields and gains "downloaded"; "face" and
            // "standIn" are added only for built-in fonts that have a mapped face.
            o.insert(QStringLiteral("downloaded"),
                     FontLibraryViewModel::isDownloaded(context.services.paths(), f));
            if (const auto face = faceOf(f, faces)) {
                o.insert(QStringLiteral("face"), *face);
                o.insert(QStringLiteral("standIn"), faces.isStandIn(f.systemName.value_or(QString())));
            }
            array.append(o);
        }
        context.out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
        return kExitOk;
    }
    qsizetype width = 0;
    // Names are padded to the longest plus two: with names of 6 and 10 characters the state column
    // starts at 12 and the face column at 24; a font with no name prints an empty name.
    for (const HZFont& f : fonts) width = std::max(width, f.name.value_or(QString()).size());
    for (const HZFont& f : fonts) {
        context.out << f.name.value_or(QString()).leftJustified(width + 2)
                    << stateOf(context.services.paths(), f).leftJustified(12) << faceColumn(f, faces) << "\n";
    }
    return kExitOk;
}

}  // namespace copybook::cli
