/*
 * Implements FontFetch by forwarding downloads, cancellation and the current-download query to one
 * owned FontDownloader, and extraction to FontArchive. The exported factory builds one from the
 * given paths and settings.
 */
#include "fetch/NetworkFontFetch.h"

#include "fetch/FontArchive.h"

namespace copybook {

void NetworkFontFetch::downloadFont(const HZFont& font, DownloadCallback callback,
                                    QPointer<QObject> context) {
    m_downloader.downloadFont(font, std::move(callback), context);
}

void NetworkFontFetch::cancelDownload() { m_downloader.cancelDownload(); }

bool NetworkFontFetch::hasCurrentDownload() const { return m_downloader.hasCurrentDownload(); }

bool NetworkFontFetch::extractArchive(const QString& archivePath, const QString& folder,
                                      const QString& password, QString* error, bool* archiveAtFault) const {
    return FontArchive::extract(archivePath, folder, password, error, archiveAtFault);
}

}  // namespace copybook

// Both pointers are dereferenced, so neither may be null; the caller deletes the returned object.
copybook::FontFetch* copybook_make_font_fetch(const copybook::AppPaths* paths,
                                              const copybook::AppSettings* settings) {
    return new copybook::NetworkFontFetch(*paths, *settings);
}
