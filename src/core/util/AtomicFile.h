#pragma once

#include <QByteArray>
#include <QString>

namespace copybook {

// Writes the whole file or nothing: the bytes go to a temporary file beside
// the target, which then replaces it. On failure the old file is untouched
// and `error` (when given) says why.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace copybook
