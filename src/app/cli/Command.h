#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace copybook {
class AppServices;
}

namespace copybook::cli {

// What a subcommand gets: its own arguments (global options already taken
// out), the two streams, so tests can run commands in-process, and the
// instances of the home it works with (its paths and settings among them).
struct CommandContext {
    QStringList arguments;
    QTextStream& out;
    QTextStream& err;
    bool errIsTerminal = false;
    AppServices& services;
};

using CommandFunction = int (*)(CommandContext&);

struct CommandInfo {
    const char* name;
    const char* summary;
    CommandFunction function;
};

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the work failed (a write, a download)
inline constexpr int kExitUsage = 2;    // the input was wrong

// Parses a command's arguments with the parser's options plus --help. Returns
// nullopt when the command should go on; otherwise the exit code, after the
// help (kExitOk) or a one-line error (kExitUsage, stray arguments included).
// `epilog` follows the options in the help (lists of an option's values).
std::optional<int> parseCommandLine(QCommandLineParser& parser, const char* command, CommandContext& context,
                                    const QString& epilog = {});

}  // namespace copybook::cli
