#include "cli/FontsCommand.h"

#include "catalog/FontLibraryViewModel.h"
#include "catalog/HZFontSection.h"
#include "cli/OptionChoices.h"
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
        {"section", "Only this section (listed below; default: all).", "SECTION", "all"},
        {"search", "Only fonts whose name or its pinyin contains KEYWORD, whole-name matches first.", "KEYWORD"},
        {"json", "Print a JSON array of the fonts, each with \"downloaded\"."},
    });
    const QString epilog = QStringLiteral("Sections (--section):\n") + sectionChoices().describe() + QStringLiteral("\n");
    if (const auto exit = parseCommandLine(parser, "fonts", context, epilog)) return *exit;

    const QString sectionName = parser.value("section");
    const std::optional<int> choice = sectionChoices().find(sectionName);
    if (!choice) {
        context.err << "copybook fonts: " << sectionChoices().unknownMessage(QStringLiteral("section"), sectionName) << "\n";
        return kExitUsage;
    }
    HZFontSection section;
    switch (*choice) {
    case sectionAll: section = HZFontSection::all(); break;
    case sectionHandwriting: section = HZFontSection::handwriting(); break;
    case sectionClassic: section = HZFontSection::classic(); break;
    default:
        section = HZFontSection::myCollection();
        section.list = likedFonts().list();
        break;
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
