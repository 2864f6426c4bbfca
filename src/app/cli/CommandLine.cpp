#include "app/cli/CommandLine.h"

#include "app/cli/Command.h"
#include "app/cli/CommandPlatform.h"
#include "app/cli/FontsCommand.h"
#include "app/cli/RenderCommand.h"
#include "app/cli/TextsCommand.h"
#include "core/platform/AppPaths.h"
#include "core/services/AppServices.h"
#include "core/services/Bootstrap.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QTextStream>
#include <QtPlugin>
#include <array>
#include <cstdio>

// The platform a render in the bundled faces starts on (CommandPlatform).
Q_IMPORT_PLUGIN(HeadlessPlatformPlugin)

namespace copybook::cli {

namespace {

// Each subcommand lives in its own file; this table is the only place that
// lists them.
const std::array kCommands = {
    CommandInfo{"render", "make a copybook sheet as a PDF or PNG", &runRender},
    CommandInfo{"fonts", "list the font catalogue (a section, a search)", &runFonts},
    CommandInfo{"texts", "list the text library (a category, a search)", &runTexts},
};

// The language a --lang value names, as a locale name the translations
// know ("zh_CN"); nothing for a language the app has no texts in. Both
// "zh_CN" and "zh-CN" are accepted, in any case.
std::optional<QString> languageFor(const QString& value) {
    QString name = value.trimmed();
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList parts = name.split(QLatin1Char('_'));
    parts[0] = parts[0].toLower();
    if (parts.size() > 1 && parts[1].size() == 2) parts[1] = parts[1].toUpper();
    const QLocale locale(parts.join(QLatin1Char('_')));
    // QLocale answers the C locale for anything it cannot parse.
    if (locale.language() == QLocale::English) return QStringLiteral("en");
    if (locale.language() == QLocale::Chinese) return QStringLiteral("zh_CN");
    return std::nullopt;
}

void printUsage(QTextStream& out) {
    out << "Usage: copybook [--home DIR] [--lang LOCALE] [--phone]\n"
           "       copybook [--home DIR] [--lang LOCALE] COMMAND [OPTIONS]\n"
           "       copybook --help | --version\n\n"
           "Without a command, copybook starts the app (a window). With one, it works\n"
           "headless and opens no window.\n\nCommands:\n";
    for (const auto& c : kCommands)
        out << "  " << QString::fromLatin1(c.name).leftJustified(8) << c.summary << "\n";
    out << "\nGlobal options:\n"
           "  --home DIR     keep the app's files in DIR (default: $COPYBOOK_HOME or the app data folder)\n"
           "  --lang LOCALE  language of the texts: en or zh_CN (also zh-CN)\n"
           "  --phone        (the app only) the phone layout, whatever the window's size\n"
           "  --version      print the version and exit\n"
           "Run 'copybook COMMAND --help' for the options of a command.\n";
}

}  // namespace

int run(int argc, char** argv) {
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);

    QString home;
    QString lang;
    QStringList rest;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (rest.isEmpty() && (a == QLatin1String("--home") || a == QLatin1String("--lang"))) {
            if (i + 1 >= args.size()) {
                err << "copybook: " << a << " needs a value\n";
                return kExitUsage;
            }
            (a == QLatin1String("--home") ? home : lang) = args[++i];
        } else {
            rest << a;
        }
    }

    if (!lang.isEmpty()) {
        const auto language = languageFor(lang);
        if (!language) {
            err << "copybook: unknown --lang \"" << lang << "\" (en or zh_CN)\n";
            return kExitUsage;
        }
        lang = *language;
    }

    if (rest.isEmpty() || rest.first() == QLatin1String("--help") || rest.first() == QLatin1String("-h")) {
        printUsage(out);
        return rest.isEmpty() ? kExitUsage : kExitOk;
    }
    if (rest.first() == QLatin1String("--version")) {
        out << "copybook " << COPYBOOK_VERSION << "\n";
        return kExitOk;
    }

    const QString name = rest.takeFirst();
    for (const auto& c : kCommands) {
        if (name != QLatin1String(c.name)) continue;
        // The commands draw text but never open a window.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", platformForCommand(name, rest, lang));
        // Headless machines often have no runtime folder; Qt would pick the
        // same private one below, but with a warning on every run.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            const QString runtime =
                QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(getuid());
            if (QDir().mkpath(runtime) &&
                QFile::setPermissions(
                    runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        }
        // A command's output is its result; the debug log stays quiet unless
        // QT_LOGGING_RULES asks for it.
        if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
            QLoggingCategory::setFilterRules(QStringLiteral("copybook.*.debug=false\ncopybook.*.info=false"));
        QGuiApplication app(argc, argv);
        QGuiApplication::setApplicationName(QStringLiteral("copybook"));
        bootstrapCore(lang);
        AppServices services{AppPaths(home)};
        CommandContext context{rest, out, err, static_cast<bool>(isatty(fileno(stderr))), services};
        const int code = c.function(context);
        out.flush();
        err.flush();
        return code;
    }
    err << "copybook: unknown command '" << name << "' (try --help)\n";
    return kExitUsage;
}

}  // namespace copybook::cli
