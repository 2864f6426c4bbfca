#include "core/services/Leftovers.h"

#include "core/platform/Logging.h"
#include "core/util/AtomicFile.h"

#include <QDir>
#include <QDirIterator>

namespace copybook {

int removeLeftoversOfEarlierRuns(const QString& home) {
    const QString tmp = home + QStringLiteral("/tmp");
    int removed = removeStaleTemporaryFiles(tmp, QStringLiteral("[^/]+\\.(?:pdf|png)"));
    // An extraction folder only lives while its font is registered; one
    // found at start is what a download left.
    QDirIterator it(tmp, {QStringLiteral("*.zip")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString folder = it.next();
        if (it.fileInfo().isSymLink()) continue;
        if (QDir(folder).removeRecursively()) {
            ++removed;
            qCInfo(lcStore).noquote() << "removed the extraction folder an earlier run left:" << folder;
        }
    }
    return removed;
}

}  // namespace copybook
