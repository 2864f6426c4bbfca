#pragma once

#include <QString>
#include <QtGlobal>

namespace copybook {

// Password-protected zip archives of the font server. Archives are outside
// input: entry names are checked before anything is written, and no entry
// may inflate past a bound, whatever its header claims.
class FontArchive {
public:
    static constexpr qint64 kMaxEntryBytes = 64LL * 1024 * 1024;
    static constexpr qint64 kMaxTotalBytes = 128LL * 1024 * 1024;
    static constexpr qint64 kMaxEntries = 256;

    // True when the file is a complete zip archive with at least one entry
    // (its central directory is intact, so a cut-off transfer fails here).
    static bool isZipArchive(const QString& path);

    // Extracts every entry into `folder` (created when missing), replacing
    // files of the same name. On any problem returns false with the reason
    // in `error` and writes nothing: the archive is checked whole before the
    // first file is written. `archiveAtFault` tells a bad archive (not a
    // zip, wrong password, unsafe or oversized entry) from a folder that
    // cannot be written.
    static bool extract(const QString& archivePath, const QString& folder, const QString& password,
                        QString* error = nullptr, bool* archiveAtFault = nullptr);

    // A relative name that stays inside the folder: no leading "/", no
    // backslash, no drive letter, no "." or ".." component, no empty one.
    static bool isSafeEntryName(const QString& name);
};

}  // namespace copybook
