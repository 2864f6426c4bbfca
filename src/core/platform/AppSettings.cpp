/*
 * Finds a configuration value in three layers: in-memory overrides first, then the home's
 * settings.ini, then the shipped defaults in the resources. Only the override table is guarded by
 * the mutex. The files are opened by a fresh QSettings on every read or write, so a value kept by
 * setUserValue is seen by the next value() call.
 */
#include "core/platform/AppSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace copybook {

AppSettings::AppSettings(const AppPaths& paths) : m_home(paths.home()) {}

QString AppSettings::userFile() const { return m_home + QStringLiteral("/settings.ini"); }

QString AppSettings::value(const QString& key) const {
    {
        // The lock covers the override lookup alone; the files are read without holding it.
        QMutexLocker lock(&m_mutex);
        const auto it = m_overrides.constFind(key);
        if (it != m_overrides.constEnd()) return it.value();
    }
    if (QFile::exists(userFile())) {
        QSettings user(userFile(), QSettings::IniFormat);
        // A key present in the file wins even when its value is empty.
        if (user.contains(key)) return user.value(key).toString();
    }
    return shippedValue(key);
}

QString AppSettings::shippedValue(const QString& key) const {
    QSettings shipped(QStringLiteral(":/settings/defaults.ini"), QSettings::IniFormat);
    return shipped.value(key).toString();
}

bool AppSettings::setUserValue(const QString& key, const QString& value, QString* error) {
    if (!QDir().mkpath(m_home)) {
        if (error) *error = QStringLiteral("cannot create %1").arg(m_home);
        return false;
    }
    // QSettings writes through a temporary file moved into place, and
    // refuses to write in place when that is impossible.
    QSettings user(userFile(), QSettings::IniFormat);
    user.setAtomicSyncRequired(true);
    // An empty value removes the key rather than storing "", so the shipped default shows through
    // again.
    if (value.isEmpty())
        user.remove(key);
    else
        user.setValue(key, value);
    user.sync();
    if (user.status() == QSettings::NoError) return true;
    // Any status other than AccessError is a format error, reported as the file being unreadable.
    if (error)
        *error = user.status() == QSettings::AccessError
                     ? QStringLiteral("cannot write %1").arg(user.fileName())
                     : QStringLiteral("%1 is not readable").arg(user.fileName());
    return false;
}

void AppSettings::setOverride(const QString& key, const QString& value) {
    QMutexLocker lock(&m_mutex);
    m_overrides.insert(key, value);
}

}  // namespace copybook
