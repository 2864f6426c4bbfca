#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace copybook {

// Writes the whole file or nothing: the bytes go to a temporary file beside
// the target, which then replaces it. On failure the old file is untouched
// and `error` (when given) says why.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Finishes a QSaveFile whose bytes have all been written: flushes and checks
// them before the rename, and on any failure cancels, so the old file stays
// and `error` says why. Use this instead of QSaveFile::commit().
bool commitSaveFile(QSaveFile& file, QString* error = nullptr);

// The temporary file of a write that never finished (the process died
// between creating it and the rename) stays beside its target as
// "<name>.XXXXXX", six letters or digits. A store calls this when it opens,
// before anything of its own is being written: it removes, in `folder`
// only, the leftovers of the files whose names match `targetPattern` (a
// whole-name regular expression such as "drafts\\.dat" or "[^/]+\\.lm") and
// nothing else. Returns how many it removed.
int removeStaleTemporaryFiles(const QString& folder, const QString& targetPattern);
// The same for the one file at `targetPath`.
int removeStaleTemporaryFilesOf(const QString& targetPath);

}  // namespace copybook
