#include "ui/app/AppLaunch.h"

#include "ui/app/AppArguments.h"
#include "ui/app/ClickableMapLog.h"
#include "ui/app/FirstFrameProbe.h"

#include "core/fonts/FontConfigWarmup.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Localization.h"
#include "core/platform/Preferences.h"
#include "core/services/AppServices.h"
#include "core/services/Bootstrap.h"
#include "ui/app/AppDelegate.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PreferenceKeys.h"
#include "ui/shell/UiLogging.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QLoggingCategory>

namespace copybook {

QString startLanguage(const QString& commandLine, const Preferences& preferences) {
    if (!commandLine.isEmpty()) return commandLine;
    return preferences.value(QString::fromLatin1(ui::preference_keys::interfaceLanguage)).toString();
}

int runApp(int argc, char** argv, FontConfigWarmup* fontConfig) {
    const AppArguments args = AppArguments::parse(argc, argv);
    // The debug log stays quiet unless QT_LOGGING_RULES asks for it.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("copybook.*.debug=false\ncopybook.*.info=false"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("copybook"));
    QApplication::setApplicationDisplayName(QStringLiteral("Copybook"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.copybook"));
    if (fontConfig) {
        // With no desktop theme naming a font, Qt's default is the generic
        // "Sans Serif", which its font database resolves only after listing
        // the other names of every family and sorting all the fonts, on the
        // first text: naming the face it stands for first finds it at once.
        QFont font = QApplication::font();
        const QString face = fontConfig->sansSerifFace();
        if (font.families() == QStringList{QStringLiteral("Sans Serif")} && !face.isEmpty()) {
            // Alone: a second family would have its fallbacks sorted out
            // on the first text too, where one family has them only once a
            // character is missing from it.
            font.setFamilies({face});
            QApplication::setFont(font);
        }
    }
    bootstrapCore(args.lang);
    const AppPaths paths(args.home);
    paths.ensureFolders();

    AppServices services(paths);
    const QString chosen = startLanguage(args.lang, services.preferences());
    if (args.lang.isEmpty() && !chosen.isEmpty()) installTranslations(chosen);
    const QString language =
        chosen.isEmpty() ? QLocale::system().uiLanguages().value(0, QStringLiteral("en")) : chosen;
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
    ui::AppDelegate delegate(services, options);
    FirstFrameProbe probe;
    if (qEnvironmentVariableIsSet("COPYBOOK_QUIT_AFTER_FIRST_FRAME")) app.installEventFilter(&probe);
    ui::ClickableMapLog clickables;
    if (lcUi().isDebugEnabled()) {
        app.installEventFilter(&clickables);
        QObject::connect(&app, &QApplication::focusChanged, &clickables, &ui::ClickableMapLog::focusChanged);
    }
    delegate.window()->show();
    return app.exec();
}

}  // namespace copybook

extern "C" int copybook_app_main(int argc, char** argv, copybook::FontConfigWarmup* fontConfig) {
    return copybook::runApp(argc, argv, fontConfig);
}
