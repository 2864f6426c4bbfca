#include "cli/FontsCommand.h"

#include "catalog/FontLibraryViewModel.h"
#include "catalog/HZFontSection.h"
#include "services/AppServices.h"
#include "stores/LikeManager.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>

namespace copybook::cli {

namespace {

QString stateOf(const HZFont& font) {
    if (font.identifier == QString::fromLatin1(kBuiltInIdentifier)) return QStringLiteral("built-in");
    return FontLibraryViewModel::isDownloaded(font) ? QStringLiteral("downloaded") : QStringLiteral("download");
}

}  // namespace

int runFonts(CommandContext& context) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("List the fonts of the catalogue."));
    parser.addOptions({
        {"section", "all, handwriting, classic or liked (default: all).", "SECTION", "all"},
        {"search", "Only fonts whose name or its pinyin contains KEYWORD, whole-name matches first.", "KEYWORD"},
        {"json", "Print a JSON array of the fonts, each with \"downloaded\"."},
    });
    if (const auto exit = parseCommandLine(parser, "fonts", context)) return *exit;

    const QString sectionName = parser.value("section");
    HZFontSection section;
    if (sectionName == QLatin1String("all")) {
        section = HZFontSection::all(context.services.fontCatalogue());
    } else if (sectionName == QLatin1String("handwriting")) {
        section = HZFontSection::handwriting(context.services.fontCatalogue());
    } else if (sectionName == QLatin1String("classic")) {
        section = HZFontSection::classic(context.services.fontCatalogue());
    } else if (sectionName == QLatin1String("liked")) {
        section = HZFontSection::myCollection();
        section.list = context.services.likedFonts().list();
    } else {
        context.err << "copybook fonts: unknown --section \"" << sectionName
                    << "\" (all, handwriting, classic or liked)\n";
        return kExitUsage;
    }

    const QList<HZFont> fonts = parser.isSet("search")
                                    ? FontLibraryViewModel::searchFonts(section.list, parser.value("search"))
                                    : section.list;
    if (parser.isSet("json")) {
        QJsonArray array;
        for (const HZFont& f : fonts) {
            QJsonObject o = f.toJson();
            o.insert(QStringLiteral("downloaded"), FontLibraryViewModel::isDownloaded(f));
            array.append(o);
        }
        context.out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
        return kExitOk;
    }
    qsizetype width = 0;
    for (const HZFont& f : fonts) width = std::max(width, f.name.value_or(QString()).size());
    for (const HZFont& f : fonts)
        context.out << f.name.value_or(QString()).leftJustified(width + 2) << stateOf(f) << "\n";
    return kExitOk;
}

}  // namespace copybook::cli
