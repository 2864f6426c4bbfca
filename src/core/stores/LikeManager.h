#pragma once

#include "core/model/Content.h"
#include "core/model/HZFont.h"
#include "core/model/JsonLoader.h"
#include "core/platform/Logging.h"
#include "core/stores/LikeManagerSignals.h"
#include "core/util/AtomicFile.h"
#include "core/util/SerialQueue.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

namespace copybook {

class FileProblems;

namespace likes {
// The file-handling half of every liked list, shared by all item types.
// Reads the stored file; a missing file is no error. A file that cannot be
// read, or is larger than `maxBytes`, is set aside unread and nullopt-like:
// `ok` false, empty bytes.
QByteArray readStoreFile(const QString& path, bool* ok, qint64 maxBytes, FileProblems* problems);

// The largest list file read back. Decoding takes several times a file's
// size in memory, so a file far beyond what the list could hold is set
// aside before it is read. Fonts: a few hundred characters of fields each,
// thousands of them. Texts: each up to a sheet's longest text, which takes
// about 3 MB.
template <typename T>
inline constexpr qint64 kMaxListFileBytes = 8LL << 20;
template <>
inline constexpr qint64 kMaxListFileBytes<Content> = 128LL << 20;
// Moves an undecodable file aside so the next save does not destroy it.
void setAside(const QString& path, const QString& why, FileProblems* problems);
// Writes one snapshot; on failure logs, tells `problems` and leaves the old
// file.
void writeStoreFile(const QString& path, const QByteArray& bytes, FileProblems* problems);
}  // namespace likes

// The liked fonts or texts: a list kept newest first, rewritten whole to
// "<name>_list.dat" in a folder (Documents for the app) after every change.
// `T` is a value with ==, toJson and fromJson.
//
// The list may be read from any thread (the text catalogue reads it off the
// main thread), so it sits behind a lock; each change hands a snapshot taken
// under that lock to the serial queue, so the saves run in the order of the
// changes and the file always ends with the last one. Every change that
// alters the list sends `listChanged` once, after the lock is released.
template <typename T>
class LikeManager : public LikeManagerSignals {
public:
    // `problems` (when given) hears of a set-aside file or a failed save;
    // it must outlive the list.
    LikeManager(QString name, const QString& folder, FileProblems* problems = nullptr,
                QObject* parent = nullptr)
        : LikeManagerSignals(parent),
          operationQueue(QStringLiteral("LikeManager.SerializationQueue")),
          m_name(std::move(name)),
          m_path(folder + QLatin1Char('/') + m_name + QStringLiteral("_list.dat")),
          m_problems(problems) {
        load();
    }
    // Runs the saves still queued before going.
    ~LikeManager() override { operationQueue.waitUntilIdle(); }
    LikeManager(const LikeManager&) = delete;
    LikeManager& operator=(const LikeManager&) = delete;

    const QString& name() const { return m_name; }
    const QString& path() const { return m_path; }

    QList<T> list() const {
        QMutexLocker lock(&m_mutex);
        return m_list;
    }

    bool contains(const T& item) const {
        QMutexLocker lock(&m_mutex);
        return m_list.contains(item);
    }

    // Inserts at the front without a duplicate check: callers test
    // `contains` first.
    void add(const T& item) {
        {
            QMutexLocker lock(&m_mutex);
            m_list.prepend(item);
            scheduleSave(m_list);
        }
        Q_EMIT listChanged();
    }

    // Removes the first equal item; its former position, or -1 (no save).
    qsizetype remove(const T& item) {
        qsizetype index = -1;
        {
            QMutexLocker lock(&m_mutex);
            index = m_list.indexOf(item);
            if (index < 0) return -1;
            m_list.removeAt(index);
            scheduleSave(m_list);
        }
        Q_EMIT listChanged();
        return index;
    }

    // Blocks until every save scheduled so far is on disk.
    void waitUntilSaved() { operationQueue.waitUntilIdle(); }

private:
    void load() {
        removeStaleTemporaryFilesOf(m_path);
        bool ok = false;
        const QByteArray bytes = likes::readStoreFile(m_path, &ok, likes::kMaxListFileBytes<T>, m_problems);
        if (!ok || bytes.isNull()) return;
        QString why;
        QList<T> items = decodeJsonArray<T>(bytes, &why);
        if (!why.isEmpty()) {
            likes::setAside(m_path, why, m_problems);
            return;
        }
        m_list = std::move(items);
    }

    // Called under the lock, so queue order is change order.
    void scheduleSave(QList<T> snapshot) {
        operationQueue.async([path = m_path, snapshot = std::move(snapshot), problems = m_problems] {
            likes::writeStoreFile(path, encodeJsonArray(snapshot), problems);
        });
    }

    SerialQueue operationQueue;
    QString m_name;
    QString m_path;
    FileProblems* m_problems;
    mutable QMutex m_mutex;
    QList<T> m_list;
};

}  // namespace copybook
