/*
 * Reads and writes the file behind a liked list. readStoreFile uses `ok` to tell the caller
 * whether it may decode the bytes it returns. setAside logs an unusable file and moves it away.
 * writeStoreFile makes the folder, replaces the file atomically and reports a failure to
 * `problems` when one is given.
 */
#include "core/stores/LikeManager.h"

#include "core/util/FileProblems.h"
#include "core/util/SetAside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace copybook {

namespace likes {

QByteArray readStoreFile(const QString& path, bool* ok, qint64 maxBytes, FileProblems* problems) {
    *ok = false;
    // A missing file counts as success with null bytes, which load() treats as an empty list, so
    // nothing is set aside.
    if (!QFileInfo::exists(path)) {
        *ok = true;
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setAside(path, file.errorString(), problems);
        return {};
    }
    // The size is checked before readAll, so an oversized file is never brought into memory.
    if (file.size() > maxBytes) {
        setAside(
            path,
            QStringLiteral("%1 bytes, more than the %2 a liked list may take").arg(file.size()).arg(maxBytes),
            problems);
        return {};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setAside(path, file.errorString(), problems);
        return {};
    }
    *ok = true;
    // load() stops early on null bytes, so this keeps an empty file on the decode path, where it
    // gets set aside.
    if (bytes.isNull()) bytes = QByteArray("");  // an empty file is a decode error, not "missing"
    return bytes;
}

void setAside(const QString& path, const QString& why, FileProblems* problems) {
    qCWarning(lcStore).noquote() << "cannot load liked list" << path << ":" << why;
    setAsideDamagedFile(path, problems);
}

void writeStoreFile(const QString& path, const QByteArray& bytes, FileProblems* problems) {
    qCDebug(lcStore).noquote() << "saving liked list" << path;
    // The mkpath result is not checked; a folder that cannot be made shows up as the write error
    // below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    if (writeFileAtomically(path, bytes, &error)) return;
    qCWarning(lcStore).noquote() << error;
    if (problems) problems->reportSaveFailed(path, error);
}

}  // namespace likes

}  // namespace copybook
