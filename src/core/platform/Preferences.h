#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>

namespace copybook {

class FileProblems;

// The user's preferences (per-font offsets, "dePunctuation", first-run
// hints): one INI file in the app's home, in the form Qt's settings class
// reads. One instance per home, made by the composition root and handed to
// whoever reads or writes a preference. Safe on any thread.
//
// The file is written whole and atomically, like every store (Qt's settings
// class would empty it on a full disk and call that a success): soon after
// a change, on sync() and when the preferences go. A file that cannot be
// read is set aside, not rewritten with what could be made of it.
class Preferences : public QObject {
    Q_OBJECT
public:
    // `problems` (when given) hears of a set-aside file or a failed write;
    // it must outlive the preferences.
    explicit Preferences(const QString& filePath, FileProblems* problems = nullptr,
                         QObject* parent = nullptr);
    // Writes what is still unsaved.
    ~Preferences() override;

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    // Stores the value and tells `changed` when it differs from what was there.
    void setValue(const QString& key, const QVariant& value);
    bool contains(const QString& key) const;
    // Writes the file now when something changed since the last write.
    // False when that write failed (the file on disk is the one from before).
    bool sync();
    QString fileName() const { return m_path; }

    // The file's bytes for `values`: what Qt's settings class reads back as
    // the same keys and values.
    static QByteArray encode(const QMap<QString, QVariant>& values);

Q_SIGNALS:
    // Sent once per real change, at once, on the thread that made it.
    void changed(const QString& key);

private:
    void load();

    const QString m_path;
    FileProblems* const m_problems;
    mutable QMutex m_mutex;
    QMap<QString, QVariant> m_values;
    bool m_dirty = false;
    bool m_syncQueued = false;
};

}  // namespace copybook
