#pragma once

#include <QString>
#include <QVariant>

namespace copybook {

// Values the application is configured with rather than ones the user picks:
// server addresses, the archive password, the store page. Shipped defaults
// live in ":/settings/defaults.ini"; a "settings.ini" in the app's home
// overrides them, and a command-line override wins over both.
class AppSettings {
public:
    static QString value(const QString& key);
    static void setOverride(const QString& key, const QString& value);
    static void clearOverrides();
};

namespace settings_keys {
inline constexpr const char* storeAddress = "store/address";
inline constexpr const char* fontServerBase = "fonts/serverBase";
inline constexpr const char* archivePassword = "fonts/archivePassword";
inline constexpr const char* maxArchiveBytes = "fonts/maxArchiveBytes";
}  // namespace settings_keys

}  // namespace copybook
