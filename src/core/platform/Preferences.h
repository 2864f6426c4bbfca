#pragma once

#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace copybook {

// The user's preferences (per-font offsets, "dePunctuation", first-run
// hints): one INI file in the app's home. One instance per home, made by the
// composition root and handed to whoever reads or writes a preference.
// Safe on any thread.
class Preferences : public QObject {
    Q_OBJECT
public:
    explicit Preferences(const QString& filePath, QObject* parent = nullptr);
    // Writes what is still unsaved.
    ~Preferences() override;

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    // Stores the value and tells `changed` when it differs from what was there.
    void setValue(const QString& key, const QVariant& value);
    bool contains(const QString& key) const;
    void sync();
    QString fileName() const;

Q_SIGNALS:
    // Sent once per real change, at once, on the thread that made it.
    void changed(const QString& key);

private:
    mutable QMutex m_mutex;
    QSettings m_settings;
};

}  // namespace copybook
