#include "platform/AppSettings.h"

#include "platform/AppPaths.h"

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
    QSettings shipped(QStringLiteral(":/settings/defaults.ini"), QSettings::IniFormat);
    return shipped.value(key).toString();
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
