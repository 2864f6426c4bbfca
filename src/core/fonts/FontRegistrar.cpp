/*
 * Turns a downloaded archive into a registered face in three steps. prepareExtraction() checks the
 * entry and builds the plan of paths and password. extract() opens the archive into the plan's
 * folder. registerExtracted() loads the face, deletes the extracted file and checks that the face
 * is the one asked for. extractAndRegister() runs all three on the calling thread. An archive that
 * fails as an archive or gives no face is deleted, and one holding another face is set aside, so
 * the next attempt downloads afresh. registerFont() and ensureFontRegistered() turn the status
 * into a completion, a map entry or an error text.
 */
#include "core/fonts/FontRegistrar.h"

#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/LanguageConvertor.h"
#include "core/catalog/SystemNameMap.h"
#include "core/fonts/FontFetch.h"
#include "core/fonts/FontFiles.h"
#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"
#include "core/platform/Logging.h"
#include "core/util/SetAside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace copybook {

namespace {

// Only entries carrying the built-in identifier count, and they are matched by name alone, so a
// downloadable entry with a built-in name is treated as built in.
bool isBuiltInName(const HZFont& font) {
    if (!font.name) return false;
    for (const HZFont& builtIn : FontLibraryViewModel::builtInFonts()) {
        if (builtIn.identifier == QString::fromLatin1(kBuiltInIdentifier) && builtIn.name == font.name)
            return true;
    }
    return false;
}

FontRegistration failed(const QString& detail) {
    qCWarning(lcFonts).noquote() << "cannot register font:" << detail;
    // Refusals and extraction errors are logged here before they reach the caller.
    return {FontRegistration::Status::Failed, std::nullopt, detail, false};
}

constexpr const char* kDiscarded = "; the archive was removed, the next attempt downloads it again";

// An archive that does not give a font is no font: it goes, with what it
// left in its extraction folder, so that the font counts as absent and the
// next attempt downloads it afresh instead of failing on it for good.
void discardArchive(const QString& archive, const QString& folder) {
    if (QFile::exists(archive)) {
        if (QFile::remove(archive))
            qCWarning(lcFonts).noquote()
                << "removed the failing archive" << archive << "; the next attempt downloads it again";
        else
            qCWarning(lcFonts).noquote() << "cannot remove the failing archive" << archive;
    }
    // The folder is removed even when the archive could not be, so no partial extraction stays
    // behind.
    QDir(folder).removeRecursively();
}

// The archive opened and holds a font, but not the one asked for: it is
// kept aside for a look rather than deleted, and no longer counts as the
// font's archive.
QString setAsideWrongArchive(const QString& archive, const QString& folder) {
    // An empty name back means the archive could not be moved aside.
    QString keptAs = setAsideDamagedFile(archive);
    QDir(folder).removeRecursively();
    return keptAs;
}

QString loadFontFailedText() {
    //: Shown when a downloaded font cannot be opened
    return qtTrId("load_font_failed");
}

QString downloadFailedText() {
    //: Shown when a font cannot be downloaded
    return qtTrId("download_failed");
}

}  // namespace

FontRegistration FontRegistrar::extractAndRegister(const AppPaths& paths, const AppSettings& settings,
                                                   const HZFont& font, const SystemNameMap& map,
                                                   const FontFetch& fetch) {
    // A built-in name is never extracted: its family is whatever the map holds, which may be
    // nothing.
    if (isBuiltInName(font)) return {FontRegistration::Status::BuiltIn, map.value(*font.name), {}, false};
    FontRegistration refused;
    const auto plan = prepareExtraction(paths, settings, font, &refused);
    if (!plan) return refused;
    QString why;
    if (!extract(*plan, fetch, &why)) return failed(why);
    return registerExtracted(*plan);
}

std::optional<FontRegistrar::Extraction> FontRegistrar::prepareExtraction(const AppPaths& paths,
                                                                          const AppSettings& settings,
                                                                          const HZFont& font,
                                                                          FontRegistration* refused) {
    // Each refusal logs through failed() and fills refused only when the caller passed one;
    // refused may be null.
    auto refuse = [&](const QString& detail) {
        if (refused) *refused = failed(detail);
        return std::nullopt;
    };
    if (!font.file) return refuse(QStringLiteral("the font has no archive file"));
    if (!font.name) return refuse(QStringLiteral("the font has no name"));
    const auto archive = font_files::archivePath(paths, font);
    const auto folder = font_files::extractionFolder(paths, font);
    // Example: name "Lobster" with file "Lobster.zip" gives Lobster.ttf inside the extraction
    // folder.
    const QString fileName = font_files::fontFileName(font);
    // The font file's name is made from catalogue data; it must stay a
    // plain name inside the extraction folder.
    if (!archive || !folder || !isPlainFileName(fileName))
        return refuse(QStringLiteral("the font's file or name cannot name a file"));
    return Extraction{*archive, *folder, *folder + QLatin1Char('/') + fileName,
                      font_files::archivePassword(settings), font};
}

bool FontRegistrar::extract(const Extraction& extraction, const FontFetch& fetch, QString* error) {
    bool archiveAtFault = false;
    if (fetch.extractArchive(extraction.archive, extraction.folder, extraction.password, error,
                             &archiveAtFault))
        return true;
    // When the folder rather than the archive is at fault, the archive is kept, since downloading
    // it again would not help.
    if (!archiveAtFault) {
        QDir().rmdir(extraction.folder);  // only when nothing is in it
        return false;
    }
    // The note that the archive is gone is appended through error without a null check, so any
    // caller must pass an error string.
    discardArchive(extraction.archive, extraction.folder);
    *error += QLatin1String(kDiscarded);
    return false;
}

FontRegistration FontRegistrar::registerExtracted(const Extraction& extraction) {
    const QString& fontPath = extraction.fontPath;
    const QString fileName = QFileInfo(fontPath).fileName();
    FontRegistration result;
    // loadFontWithPath gives the registered family or nothing. Nothing with the file present means
    // the entry is not a usable face; nothing with the file absent means the archive lacked the
    // expected entry.
    result.family = LanguageConvertor::loadFontWithPath(fontPath);
    result.status = result.family ? FontRegistration::Status::Registered : FontRegistration::Status::NotAFont;
    if (!result.family)
        result.detail = QFile::exists(fontPath)
                            ? QStringLiteral("%1 in the archive is not a usable font").arg(fileName)
                            : QStringLiteral("the archive has no %1").arg(fileName);

    // The extracted file is deleted whether or not it loaded. A failure to delete only sets
    // cleanupFailed and leaves the status as it is.
    QFile extracted(fontPath);
    if (extracted.exists() && !extracted.remove()) {
        qCWarning(lcFonts).noquote() << "cannot delete the extracted font file:" << extracted.errorString();
        result.cleanupFailed = true;
    }
    if (!result.family) {
        discardArchive(extraction.archive, extraction.folder);
        result.detail += QLatin1String(kDiscarded);
    } else if (!font_files::faceMatches(extraction.entry, *result.family)) {
        const QString keptAs = setAsideWrongArchive(extraction.archive, extraction.folder);
        result.detail = QStringLiteral("the font server sent the face \"%1\" as %2, not %3")
                            .arg(*result.family, fileName, extraction.entry.name.value_or(QString()));
        result.detail += keptAs.isEmpty() ? QStringLiteral("; the archive could not be moved aside")
                                          : QStringLiteral("; the archive was set aside as %1").arg(keptAs);
        result.detail += QStringLiteral(", the next attempt downloads it again");
        qCWarning(lcFonts).noquote() << "refused the downloaded font:" << result.detail;
        result.status = FontRegistration::Status::WrongFace;
        result.family.reset();
    }
    return result;
}

void FontRegistrar::registerFont(const AppPaths& paths, const AppSettings& settings, const HZFont& font,
                                 const Completion& completion, const ErrorPresenter& showError,
                                 const SystemNameMap& map, const FontFetch& fetch) {
    const FontRegistration r = extractAndRegister(paths, settings, font, map, fetch);
    // BuiltIn reports success even when the map has no face, and then passes an empty family to
    // completion.
    switch (r.status) {
        case FontRegistration::Status::BuiltIn:
            if (completion) completion(true, r.family);
            return;
        case FontRegistration::Status::Failed:
            if (showError) showError(loadFontFailedText());
            return;
        case FontRegistration::Status::WrongFace:
            if (showError) showError(downloadFailedText());
            return;
        case FontRegistration::Status::NotAFont:
            // An archive without a usable face is a failure the user must see,
            // not a success with no font to open.
            if (showError) showError(loadFontFailedText());
            return;
        case FontRegistration::Status::Registered:
            // The face is usable even if its extracted file stayed behind, so completion runs
            // first and the error text follows.
            if (completion) completion(true, r.family);
            if (r.cleanupFailed && showError) showError(loadFontFailedText());
            return;
    }
}

void FontRegistrar::ensureFontRegistered(const AppPaths& paths, const AppSettings& settings,
                                         const HZFont& font, const ErrorPresenter& showError,
                                         SystemNameMap& map, const FontFetch& fetch) {
    const FontRegistration r = extractAndRegister(paths, settings, font, map, fetch);
    switch (r.status) {
        case FontRegistration::Status::BuiltIn:
            // For a built-in name the family came from the map itself, so setting it changes
            // nothing. An unmapped built-in name gives an error with empty text instead.
            if (r.family)
                map.set(*font.name, *r.family);
            else if (showError)
                showError(QString());
            return;
        case FontRegistration::Status::Failed:
            if (showError) showError(loadFontFailedText());
            return;
        case FontRegistration::Status::WrongFace:
            if (showError) showError(downloadFailedText());
            return;
        case FontRegistration::Status::Registered:
        // NotAFont shares the Registered path: having no family, it ends in the load-failed text.
        case FontRegistration::Status::NotAFont:
            if (r.family)
                map.set(*font.name, *r.family);
            else if (showError)
                showError(loadFontFailedText());
            if (r.cleanupFailed && showError) showError(loadFontFailedText());
            return;
    }
}

}  // namespace copybook
