/*
 * Parses one subcommand's arguments and handles --help and stray positional arguments itself, so
 * each command only acts further when the result is nullopt.
 */
#include "app/cli/Command.h"

#include <QRegularExpression>

namespace copybook::cli {

std::optional<int> parseCommandLine(QCommandLineParser& parser, const char* command, CommandContext& context,
                                    const QString& epilog) {
    const QString name = QStringLiteral("copybook ") + QLatin1String(command);
    parser.addOption({{"h", "help"}, "Show this help."});
    // The command's full name goes first because the parser treats the first entry as the program
    // name and parses only what follows.
    if (!parser.parse(QStringList{name} + context.arguments)) {
        context.err << name << ": " << parser.errorText() << "\n";
        return kExitUsage;
    }
    if (parser.isSet("help")) {
        // The parser names the program as it was started; say the command.
        QString help = parser.helpText();
        // Without multiline mode ^ anchors at the start of the text, so only the first usage line
        // becomes "Usage: copybook render [OPTIONS]".
        help.replace(QRegularExpression(QStringLiteral("^Usage: [^\\n]*")),
                     QStringLiteral("Usage: ") + name + QStringLiteral(" [OPTIONS]"));
        context.out << help;
        if (!epilog.isEmpty()) context.out << "\n" << epilog;
        return kExitOk;
    }
    if (!parser.positionalArguments().isEmpty()) {
        context.err << name << ": unexpected argument \"" << parser.positionalArguments().first() << "\"\n";
        return kExitUsage;
    }
    return std::nullopt;
}

}  // namespace copybook::cli
