/*
 * Loads Qt translators from the resources and installs them on the application. English is loaded
 * on the first call and kept from then on. At most one local language sits on top of it, replaced
 * on each call.
 */
#include "core/platform/Localization.h"

#include "core/platform/Logging.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace copybook {

namespace {
QTranslator* loadTranslator(const QString& language) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/copybook_%1.qm").arg(language))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}
}  // namespace

void installTranslations(const QString& localeName) {
    // Both pointers persist across calls. The old local translator is removed and deleted before
    // another loads, so repeated calls never stack languages.
    static QTranslator* english = nullptr;
    static QTranslator* local = nullptr;
    if (!english) english = loadTranslator(QStringLiteral("en"));
    if (!english) qCWarning(lcSheet) << "the English texts are missing from the resources";
    if (local) {
        QCoreApplication::removeTranslator(local);
        delete local;
        local = nullptr;
    }
    const QString language = translationLanguage(localeName);
    if (language != QLatin1String("en")) local = loadTranslator(language);
}

QString translationLanguage(const QString& localeName) {
    const QLocale locale = localeName.isEmpty() ? QLocale::system() : QLocale(localeName);
    // Only Chinese maps to zh_CN. Every other language, including an unrecognised locale name,
    // gives en.
    return locale.language() == QLocale::Chinese ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

}  // namespace copybook
