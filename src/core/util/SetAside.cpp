/*
 * Renames an unreadable file to a timestamped name beside it, picking the first free variant, then
 * reports the outcome to the log and to FileProblems.
 */
#include "core/util/SetAside.h"

#include "core/platform/Logging.h"
#include "core/util/FileProblems.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace copybook {

QString setAsideDamagedFile(const QString& path, FileProblems* problems) {
    // No file means nothing to keep: nothing is logged or reported.
    if (!QFileInfo::exists(path)) return {};
    const QString base = path + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddTHHmmss"));
    QString target = base;
    // The timestamp is in whole seconds, so a second set-aside within the same second goes to
    // base-2, then base-3, and so on.
    for (int n = 2; QFileInfo::exists(target); ++n) target = base + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(path, target)) {
        qCWarning(lcStore).noquote() << "could not set aside the unreadable file" << path;
        // An empty keptAs tells listeners that the file is still at its old path.
        if (problems) problems->reportSetAside(path, {});
        return {};
    }
    qCWarning(lcStore).noquote() << "set aside the unreadable file" << path << "as" << target;
    if (problems) problems->reportSetAside(path, target);
    return target;
}

}  // namespace copybook
