#pragma once

#include "core/platform/AppPaths.h"

#include <QHash>
#include <QMutex>
#include <QString>

namespace copybook {

// Values the application is configured with rather than ones the user picks:
// server addresses, the archive password, the store page. Shipped defaults
// live in ":/settings/defaults.ini"; a "settings.ini" in the app's home
// overrides them, and a command-line override wins over both. One object
// per home, owned with its AppPaths by the services; its overrides are its
// own. Values may be read from any thread.
class AppSettings {
public:
    explicit AppSettings(const AppPaths& paths);
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    QString value(const QString& key) const;
    void setOverride(const QString& key, const QString& value);
    // Keeps `value` under `key` in the home's settings.ini (an empty value
    // removes the key, so the shipped default applies again). The file is
    // replaced atomically; false, with the reason, when it could not be.
    bool setUserValue(const QString& key, const QString& value, QString* error = nullptr);
    // The shipped default alone, whatever the home's file says.
    QString shippedValue(const QString& key) const;

private:
    QString userFile() const;

    QString m_home;
    mutable QMutex m_mutex;
    QHash<QString, QString> m_overrides;
};

namespace settings_keys {
inline constexpr const char* storeAddress = "store/address";
inline constexpr const char* fontServerBase = "fonts/serverBase";
inline constexpr const char* archivePassword = "fonts/archivePassword";
inline constexpr const char* maxArchiveBytes = "fonts/maxArchiveBytes";
}  // namespace settings_keys

}  // namespace copybook
