#include "platform/Preferences.h"

#include <QMutexLocker>

namespace copybook {

Preferences::Preferences(const QString& filePath, QObject* parent)
    : QObject(parent), m_settings(filePath, QSettings::IniFormat) {}

Preferences::~Preferences() { sync(); }

QVariant Preferences::value(const QString& key, const QVariant& fallback) const {
    QMutexLocker lock(&m_mutex);
    return m_settings.value(key, fallback);
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    {
        QMutexLocker lock(&m_mutex);
        if (m_settings.contains(key) && m_settings.value(key) == value) return;
        m_settings.setValue(key, value);
    }
    Q_EMIT changed(key);
}

bool Preferences::contains(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return m_settings.contains(key);
}

void Preferences::sync() {
    QMutexLocker lock(&m_mutex);
    m_settings.sync();
}

QString Preferences::fileName() const { return m_settings.fileName(); }

}  // namespace copybook
