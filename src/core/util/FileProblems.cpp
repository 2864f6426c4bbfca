/*
 * Keeps a list of set-aside files under a mutex for screens that arrive late, and forwards both
 * kinds of problem as signals; failed saves are not recorded.
 */
#include "core/util/FileProblems.h"

#include <QMutexLocker>

namespace copybook {

FileProblems::FileProblems(QObject* parent) : QObject(parent) {}

void FileProblems::reportSetAside(const QString& path, const QString& keptAs) {
    {
        QMutexLocker lock(&m_mutex);
        m_setAside.append({path, keptAs});
    }
    // Emitted after the lock is released, so a directly connected slot may call setAsideSoFar
    // without blocking on the non-recursive mutex.
    Q_EMIT fileSetAside(path, keptAs);
}

void FileProblems::reportSaveFailed(const QString& path, const QString& error) {
    Q_EMIT saveFailed(path, error);
}

QList<FileProblems::SetAside> FileProblems::setAsideSoFar() const {
    QMutexLocker lock(&m_mutex);
    return m_setAside;
}

}  // namespace copybook
