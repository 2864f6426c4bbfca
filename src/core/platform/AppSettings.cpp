#include "core/platform/AppSettings.h"

#include "core/platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSettings>

namespace copybook {

namespace {
QMutex settingsMutex;
QHash<QString, QString>& overrides() {
    static QHash<QString, QString> map;
    return map;
}
}  // namespace

QString AppSettings::value(const QString& key) {
    {
        QMutexLocker lock(&settingsMutex);
        const auto it = overrides().constFind(key);
        if (it != overrides().constEnd()) return it.value();
    }
    const QString userFile = AppPaths::home() + QStringLiteral("/settings.ini");
    if (QFile::exists(userFile)) {
        QSettings user(userFile, QSettings::IniFormat);
        if (user.contains(key)) return user.value(key).toString();
    }
    return shippedValue(key);
}

QString AppSettings::shippedValue(const QString& key) {
    QSettings shipped(QStringLiteral(":/settings/defaults.ini"), QSettings::IniFormat);
    return shipped.value(key).toString();
}

bool AppSettings::setUserValue(const QString& key, const QString& value, QString* error) {
    if (!QDir().mkpath(AppPaths::home())) {
        if (error) *error = QStringLiteral("cannot create %1").arg(AppPaths::home());
        return false;
    }
    // QSettings writes through a temporary file moved into place, and
    // refuses to write in place when that is impossible.
    QSettings user(AppPaths::home() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    user.setAtomicSyncRequired(true);
    if (value.isEmpty())
        user.remove(key);
    else
        user.setValue(key, value);
    user.sync();
    if (user.status() == QSettings::NoError) return true;
    if (error)
        *error = user.status() == QSettings::AccessError
                     ? QStringLiteral("cannot write %1").arg(user.fileName())
                     : QStringLiteral("%1 is not readable").arg(user.fileName());
    return false;
}

void AppSettings::setOverride(const QString& key, const QString& value) {
    QMutexLocker lock(&settingsMutex);
    overrides().insert(key, value);
}

void AppSettings::clearOverrides() {
    QMutexLocker lock(&settingsMutex);
    overrides().clear();
}

}  // namespace copybook
