#pragma once

#include "core/model/HZFont.h"

#include <QList>
#include <QStringList>

namespace copybook {

class AppPaths;
class SystemNameMap;

// The downloadable fonts whose archives are on disk, and their removal: what
// the preferences page counts and clears. Built-in fonts are never counted.
struct DownloadedFonts {
    struct Cleared {
        int removed = 0;
        // The files that could not be deleted (their fonts stay downloaded).
        QStringList failed;
    };

    // The fonts of `catalogue` whose archive is present in `paths`' documents.
    static QList<HZFont> present(const AppPaths& paths, const QList<HZFont>& catalogue);
    // The size of their archives together, in bytes.
    static qint64 bytes(const AppPaths& paths, const QList<HZFont>& catalogue);
    // Deletes the archive and the extraction folder of every present font
    // of `catalogue` and forgets the face it registered, so that the next
    // use downloads it again.
    static Cleared clear(const AppPaths& paths, const QList<HZFont>& catalogue, SystemNameMap& systemNames);
};

}  // namespace copybook
