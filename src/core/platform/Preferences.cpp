#include "platform/Preferences.h"

#include "platform/AppPaths.h"

#include <QMutex>

namespace copybook {

namespace {
QMutex preferencesMutex;
std::unique_ptr<QSettings>& instance() {
    static std::unique_ptr<QSettings> settings;
    return settings;
}
}  // namespace

QSettings& Preferences::settings() {
    auto& s = instance();
    if (!s) {
        s = std::make_unique<QSettings>(AppPaths::home() + QStringLiteral("/preferences.ini"),
                                        QSettings::IniFormat);
    }
    return *s;
}

QVariant Preferences::value(const QString& key, const QVariant& fallback) {
    QMutexLocker lock(&preferencesMutex);
    return settings().value(key, fallback);
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    QMutexLocker lock(&preferencesMutex);
    settings().setValue(key, value);
}

bool Preferences::contains(const QString& key) {
    QMutexLocker lock(&preferencesMutex);
    return settings().contains(key);
}

void Preferences::sync() {
    QMutexLocker lock(&preferencesMutex);
    settings().sync();
}

void Preferences::reset() {
    QMutexLocker lock(&preferencesMutex);
    if (instance()) instance()->sync();
    instance().reset();
}

}  // namespace copybook
