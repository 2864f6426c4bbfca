/*
 * Keeps the user's consent to save images as a word in the preferences, and makes fresh PNG paths
 * in the images folder that never clash with an existing file. authorization maps the stored word
 * back to the enum. Any other value, including a missing key, reads as not determined, so a
 * notDetermined answer and no answer at all behave alike.
 */
#include "editor/PhotoLibrary.h"

#include "platform/AppPaths.h"
#include "platform/Preferences.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace copybook::ui {

PhotoLibrary::PhotoLibrary(Preferences& preferences, QString folder)
    : m_preferences(preferences), m_folder(std::move(folder)) {}

QString PhotoLibrary::defaultFolder() {
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // When the platform gives no Pictures location, the Pictures folder under home is used
    // instead.
    if (pictures.isEmpty()) pictures = QDir::homePath() + QStringLiteral("/Pictures");
    return pictures + QStringLiteral("/Copybook");
}

PhotoLibrary::Authorization PhotoLibrary::authorization() const {
    const QString value = m_preferences.value(QString::fromLatin1(kConsentKey)).toString();
    if (value == QLatin1String("granted")) return Authorization::granted;
    if (value == QLatin1String("denied")) return Authorization::denied;
    return Authorization::notDetermined;
}

void PhotoLibrary::setAuthorization(Authorization value) {
    QString text;
    switch (value) {
    case Authorization::granted: text = QStringLiteral("granted"); break;
    case Authorization::denied: text = QStringLiteral("denied"); break;
    case Authorization::notDetermined: text = QStringLiteral("notDetermined"); break;
    }
    m_preferences.setValue(QString::fromLatin1(kConsentKey), text);
    m_preferences.sync();
}

QString PhotoLibrary::newImagePath(const QString& fontName, QString* error) const {
    // mkpath also succeeds when the folder already exists; only a real failure gives an empty path
    // with the error set.
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("cannot create %1").arg(m_folder);
        return {};
    }
    // The font's name comes from data: it must stay a plain file name.
    const QString base = plainFileNameFrom(fontName, QStringLiteral("Copybook")) + QLatin1Char(' ') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    // The first try has no number; on a clash the loop tries " (2)", " (3)" and so on before the
    // extension, and returns the first name not on disk.
    QString path = m_folder + QLatin1Char('/') + base + QStringLiteral(".png");
    // Two exports within a second get their own files.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = m_folder + QLatin1Char('/') + base + QStringLiteral(" (%1).png").arg(n);
    return path;
}

}  // namespace copybook::ui
