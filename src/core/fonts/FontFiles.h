#pragma once

#include "core/model/HZFont.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace copybook {

class AppPaths;
class AppSettings;

// Where a downloadable font lives: its archive in the documents folder, the
// folder it is extracted into, the font file inside the archive and the
// address it is fetched from. The functions that build a path return
// nothing when `file` is not a plain file name, so catalogue data can never
// name a place outside our folders.
namespace font_files {

std::optional<QString> archivePath(const AppPaths& paths, const HZFont& font);
std::optional<QString> extractionFolder(const AppPaths& paths, const HZFont& font);

// `name` + ".ttf"; when `file` contains "EN", `name` + "." + the part of
// `file` after its last "." (the whole `file` when it has none).
QString fontFileName(const HZFont& font);

// The configured server base (ending in "/"), "en/", then `file`.
std::optional<QUrl> downloadUrl(const AppSettings& settings, const HZFont& font);

// True when `family`, the face a font file registered as, is the font the
// catalogue entry names: its `name` (or its `systemName`, without the
// catalogue's "-<n>" version suffix), compared without case, spaces,
// hyphens or underscores. A family that adds whole words to the name, or
// drops trailing ones ("GFS Didot" for "GFS Didot Display"), is the same
// family; anything else is another font served under this one's name.
bool faceMatches(const HZFont& font, const QString& family);

// The four-character password the server's archives are protected with.
QString archivePassword(const AppSettings& settings);

// The most a download may bring (the setting fonts/maxArchiveBytes, 64 MiB
// when unset or not a positive number).
qint64 maxArchiveBytes(const AppSettings& settings);

}  // namespace font_files
}  // namespace copybook
