/*
 * Decides from the command line whether to start the app, and if so runs it. parse reads the
 * arguments for wantsApp and again for runApp, so both agree. runApp sets up logging, the Qt
 * application and the core for the chosen home and language, then shows the delegate's window and
 * blocks in the event loop.
 */
#include "AppLaunch.h"

#include "FirstFrameProbe.h"

#include "platform/AppPaths.h"
#include "services/Bootstrap.h"
#include "shell/AppDelegate.h"
#include "shell/MainWindow.h"
#include "services/AppServices.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QLoggingCategory>
#include <cstring>

namespace copybook {

namespace {
struct AppArguments {
    QString home;
    QString lang;
    bool phone = false;
    bool other = false;
};

// Any argument other than --phone, or --home/--lang followed by a value, sets other. For example,
// "--lang" as the last argument has no value, so wantsApp returns false.
AppArguments parse(int argc, char** argv) {
    AppArguments a;
    for (int i = 1; i < argc; ++i) {
        if ((!std::strcmp(argv[i], "--home") || !std::strcmp(argv[i], "--lang")) && i + 1 < argc) {
            (std::strcmp(argv[i], "--home") ? a.lang : a.home) = QString::fromLocal8Bit(argv[i + 1]);
            // Skips the value just taken so it is not read as an argument.
            ++i;
        } else if (!std::strcmp(argv[i], "--phone")) {
            a.phone = true;
        } else {
            a.other = true;
        }
    }
    return a;
}
}  // namespace

bool wantsApp(int argc, char** argv) { return !parse(argc, argv).other; }

int runApp(int argc, char** argv) {
    const AppArguments args = parse(argc, argv);
    // The debug log stays quiet unless QT_LOGGING_RULES asks for it.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("copybook.*.debug=false\ncopybook.*.info=false"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("copybook"));
    QApplication::setApplicationDisplayName(QStringLiteral("Copybook"));
    QApplication::setDesktopFileName(QStringLiteral("copybook"));
    bootstrapCore(args.home, args.lang);
    AppPaths::ensureFolders();

    const QString language = args.lang.isEmpty() ? QLocale::system().uiLanguages().value(0, QStringLiteral("en"))
                                                 : args.lang;
    // An explicit --lang wins. Otherwise the first system UI language is used, or "en" if there is
    // none. Any tag starting with "zh", such as "zh-Hans", gets the CJK list, which ends with the
    // current family as a fallback.
    if (language.startsWith(QLatin1String("zh"))) {
        // The Chinese interface draws with a CJK face where one is installed.
        QFont font = QApplication::font();
        font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                          QStringLiteral("Droid Sans Fallback"), font.family()});
        QApplication::setFont(font);
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/AppIcon60x60.svg")));

    ui::LaunchOptions options;
    options.forcePhone = args.phone;
    options.language = language;
    AppServices services(AppPaths::home());
    ui::AppDelegate delegate(services, options);
    FirstFrameProbe probe;
    // The probe is installed only when this variable is set.
    if (qEnvironmentVariableIsSet("COPYBOOK_QUIT_AFTER_FIRST_FRAME")) app.installEventFilter(&probe);
    delegate.window()->show();
    return app.exec();
}

}  // namespace copybook
