/*
 * Finds the downloadable fonts of a catalogue whose archive file exists, adds up the sizes of
 * those archives and deletes them. present() is the single test that both bytes() and clear()
 * start from, so the count, the total and what is cleared agree. Clearing a font also drops its
 * extraction folder and, unless the machine has the face installed, its entry in the system name
 * map.
 */
#include "core/fonts/DownloadedFonts.h"

#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/SystemNameMap.h"
#include "core/fonts/FontFiles.h"
#include "core/platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace copybook {

namespace {
// A font is ruled out by the built-in identifier, by having no file name or by having an empty
// one.
bool downloadable(const HZFont& font) {
    return font.identifier != QString::fromLatin1(kBuiltInIdentifier) && font.file && !font.file->isEmpty();
}
}  // namespace

QList<HZFont> DownloadedFonts::present(const AppPaths& paths, const QList<HZFont>& catalogue) {
    QList<HZFont> out;
    for (const HZFont& font : catalogue) {
        const auto archive = font_files::archivePath(paths, font);
        if (downloadable(font) && archive && QFileInfo(*archive).isFile()) out.append(font);
    }
    return out;
}

qint64 DownloadedFonts::bytes(const AppPaths& paths, const QList<HZFont>& catalogue) {
    qint64 total = 0;
    for (const HZFont& font : present(paths, catalogue))
        total += QFileInfo(*font_files::archivePath(paths, font)).size();
    return total;
}

DownloadedFonts::Cleared DownloadedFonts::clear(const AppPaths& paths, const QList<HZFont>& catalogue,
                                                SystemNameMap& systemNames) {
    Cleared result;
    for (const HZFont& font : present(paths, catalogue)) {
        const QString archive = *font_files::archivePath(paths, font);
        // A file that cannot be deleted leaves its folder and its map entry alone, so the font
        // still counts as downloaded.
        if (!QFile::remove(archive)) {
            result.failed.append(archive);
            continue;
        }
        if (const auto folder = font_files::extractionFolder(paths, font)) QDir(*folder).removeRecursively();
        // A face the machine itself has stays mapped: that one was never downloaded.
        const bool installed =
            font.systemName && FontLibraryViewModel::systemFamilySet().contains(*font.systemName);
        if (font.name && !installed) systemNames.remove(*font.name);
        ++result.removed;
    }
    return result;
}

}  // namespace copybook
