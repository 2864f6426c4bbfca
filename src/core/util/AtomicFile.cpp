#include "core/util/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "core/platform/Logging.h"

namespace copybook {

bool commitSaveFile(QSaveFile& file, QString* error) {
    // QSaveFile::write only fills a buffer and commit() does not report a
    // failed flush of it: on a full disk the old file would be replaced by
    // a short one and the save called a success. So the buffer is flushed
    // and checked here, and anything that went wrong cancels the write.
    const bool written = file.error() == QFileDevice::NoError && file.flush();
    if (!written || file.error() != QFileDevice::NoError) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        file.cancelWriting();  // the temporary file goes with `file`
        return false;
    }
    if (!file.commit()) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return commitSaveFile(file, error);
}

int removeStaleTemporaryFiles(const QString& folder, const QString& targetPattern) {
    // QSaveFile names its temporary after the target with ".XXXXXX" added.
    const QRegularExpression leftover(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:%1)\\.[A-Za-z0-9]{6}").arg(targetPattern)));
    int removed = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!leftover.match(it.fileName()).hasMatch()) continue;
        if (QFile::remove(path)) {
            ++removed;
            qCInfo(lcStore).noquote() << "removed the leftover of an unfinished write:" << path;
        }
    }
    return removed;
}

int removeStaleTemporaryFilesOf(const QString& targetPath) {
    const QFileInfo target(targetPath);
    return removeStaleTemporaryFiles(target.absolutePath(), QRegularExpression::escape(target.fileName()));
}

}  // namespace copybook
