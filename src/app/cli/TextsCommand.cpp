#include "cli/TextsCommand.h"

#include "catalog/ContentManager.h"
#include "services/AppServices.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>

namespace copybook::cli {

namespace {

// The start of a text on one line, cut at a word where possible.
QString excerpt(const QString& content, qsizetype length = 60) {
    QString s = content.simplified();
    if (s.size() <= length) return s;
    qsizetype cut = s.lastIndexOf(QLatin1Char(' '), length);
    if (cut < length / 2) cut = length;
    return s.left(cut).trimmed() + QStringLiteral("...");
}

}  // namespace

int runTexts(CommandContext& context) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("List the texts of the library."));
    parser.addOptions({
        {"category", "liked, poesy, alphabet or lyric (default: poesy).", "CATEGORY", "poesy"},
        {"search",
         "Only texts matching KEYWORD: titles equal to it first, then titles, contents and authors containing it.",
         "KEYWORD"},
        {"json", "Print a JSON array of the texts."},
    });
    if (const auto exit = parseCommandLine(parser, "texts", context)) return *exit;
    const QString categoryName = parser.value("category");
    const std::optional<ContentType> type = contentTypeFromName(categoryName);
    if (!type) {
        context.err << "copybook texts: unknown --category \"" << categoryName
                    << "\" (liked, poesy, alphabet or lyric)\n";
        return kExitUsage;
    }

    ContentManager& manager = context.services.contentManager();
    const QList<Content> texts =
        parser.isSet("search") ? manager.search(*type, parser.value("search")) : manager.contents(*type);

    if (parser.isSet("json")) {
        QJsonArray array;
        for (const Content& c : texts) array.append(c.toJson());
        context.out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
        return kExitOk;
    }
    qsizetype titleWidth = 0, authorWidth = 0;
    for (const Content& c : texts) {
        titleWidth = std::max(titleWidth, c.title.size());
        authorWidth = std::max(authorWidth, c.author.value_or(QString()).size());
    }
    for (const Content& c : texts) {
        context.out << c.title.leftJustified(titleWidth + 2) << c.author.value_or(QString()).leftJustified(authorWidth + 2)
                    << excerpt(c.content) << "\n";
    }
    return kExitOk;
}

}  // namespace copybook::cli
