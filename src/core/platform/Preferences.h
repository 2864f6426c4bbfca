#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

namespace copybook {

// The user's preferences (per-font offsets, "dePunctuation", first-run
// hints): one INI file in the app's home, so each test home has its own.
class Preferences {
public:
    static QVariant value(const QString& key, const QVariant& fallback = {});
    static void setValue(const QString& key, const QVariant& value);
    static bool contains(const QString& key);
    static void sync();
    // Forgets the open file, so that a new home takes effect.
    static void reset();

private:
    static QSettings& settings();
};

}  // namespace copybook
