/*
 * Implements `copybook texts`. It parses the options, narrows the categories with --category, and
 * collects each category's texts from ContentManager, either all of them or those --search
 * matches. The found texts are kept paired with their category in FoundText. They are printed as a
 * JSON array, as whole texts, or as an aligned table of excerpts. --json is checked before --full,
 * so it wins when both are given.
 */
#include "app/cli/TextsCommand.h"

#include "app/cli/OptionChoices.h"
#include "core/catalog/ContentManager.h"
#include "core/services/AppServices.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>

namespace copybook::cli {

namespace {

// The start of a text on one line, cut at a word where possible.
QString excerpt(const QString& content, qsizetype length = 60) {
    // simplified() collapses all runs of whitespace, line breaks included, into single spaces, so
    // the excerpt fits on one line.
    QString s = content.simplified();
    if (s.size() <= length) return s;
    // This searches backwards from index `length`. With the default of 60, a space at index 52
    // cuts the text to its first 52 characters plus "...".
    qsizetype cut = s.lastIndexOf(QLatin1Char(' '), length);
    // If the last space falls before half the length, for example at index 20 or nowhere (-1), the
    // cut is made at 60 mid-word rather than leaving a very short excerpt.
    if (cut < length / 2) cut = length;
    return s.left(cut).trimmed() + QStringLiteral("...");
}

}  // namespace

namespace {

// Each text carries the category it was found under, for the category column and the [category]
// label.
struct FoundText {
    ContentType type;
    Content content;
};

void printTable(QTextStream& out, const QList<FoundText>& texts, bool withCategory) {
    // Each column is as wide as its longest entry plus two spaces. leftJustified only pads and
    // never truncates, so the widest entry sets the alignment.
    qsizetype titleWidth = 0, authorWidth = 0, categoryWidth = 0;
    for (const FoundText& t : texts) {
        titleWidth = std::max(titleWidth, t.content.title.size());
        authorWidth = std::max(authorWidth, t.content.author.value_or(QString()).size());
        categoryWidth = std::max(categoryWidth, contentTypeName(t.type).size());
    }
    for (const FoundText& t : texts) {
        // The category column is printed only when more than one category was listed.
        if (withCategory) out << contentTypeName(t.type).leftJustified(categoryWidth + 2);
        out << t.content.title.leftJustified(titleWidth + 2)
            << t.content.author.value_or(QString()).leftJustified(authorWidth + 2)
            << excerpt(t.content.content) << "\n";
    }
}

// Whole texts, line by line as they are kept, one blank line between texts.
void printFull(QTextStream& out, const QList<FoundText>& texts) {
    // A blank line goes before every text except the first, so the texts are separated without any
    // trailing blank line.
    bool first = true;
    for (const FoundText& t : texts) {
        if (!first) out << "\n";
        first = false;
        out << t.content.title;
        if (t.content.author) out << " (" << *t.content.author << ")";
        out << " [" << contentTypeName(t.type) << "]\n" << t.content.content << "\n";
    }
}

}  // namespace

int runTexts(CommandContext& context) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("List the texts of the library."));
    parser.addOptions({
        {"category", "Only this category (listed below; default: every category).", "CATEGORY"},
        {"search",
         "Only texts matching KEYWORD: titles equal to it first, then titles, contents and authors "
         "containing it.",
         "KEYWORD"},
        {"full", "Show each text whole, line by line, instead of its start."},
        {"json", "Print a JSON array of the texts."},
    });
    const QString epilog =
        QStringLiteral("Categories (--category):\n") + categoryChoices().describe() + QStringLiteral("\n");
    // A returned value means parsing already finished the command, and that value is the exit
    // code.
    if (const auto exit = parseCommandLine(parser, "texts", context, epilog)) return *exit;
    // With no --category, every category is listed, in the order of kAllContentTypes.
    QList<ContentType> types(kAllContentTypes.begin(), kAllContentTypes.end());
    if (parser.isSet("category")) {
        const auto raw = categoryChoices().find(parser.value("category"));
        if (!raw) {
            context.err << "copybook texts: "
                        << categoryChoices().unknownMessage(QStringLiteral("category"),
                                                            parser.value("category"))
                        << "\n";
            return kExitUsage;
        }
        // A valid --category narrows the list to that single category.
        types = {*contentTypeFromRaw(*raw)};
    }

    ContentManager& manager = context.services.contentManager();
    QList<FoundText> texts;
    for (ContentType type : types) {
        // Each category is searched separately, so results stay grouped by category in the order
        // of the category list.
        const QList<Content> list =
            parser.isSet("search") ? manager.search(type, parser.value("search")) : manager.contents(type);
        for (const Content& c : list) texts.append({type, c});
    }
    // No match is reported on the error stream, but the command still exits with kExitOk. In that
    // case --json prints an empty array and the table prints nothing. Without --search, an empty
    // library prints nothing and no message.
    if (texts.isEmpty() && parser.isSet("search")) {
        const QString where = types.size() == 1 ? QStringLiteral("in ") + contentTypeName(types.first())
                                                : QStringLiteral("in any category");
        context.err << "copybook texts: no text matches \"" << parser.value("search") << "\" " << where
                    << "\n";
    }

    // --json is tested first, so it overrides --full.
    if (parser.isSet("json")) {
        QJsonArray array;
        for (const FoundText& t : texts) array.append(t.content.toJson());
        context.out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
        return kExitOk;
    }
    if (parser.isSet("full"))
        printFull(context.out, texts);
    else
        printTable(context.out, texts, types.size() > 1);
    return kExitOk;
}

}  // namespace copybook::cli
