#pragma once

#include "core/fonts/FontFetch.h"

#include "fetch/FontDownloader.h"

namespace copybook {

class AppPaths;
class AppSettings;

// FontFetch over Qt Network (FontDownloader) and libzip (FontArchive): what
// the fetch library hands to the core through copybook_make_font_fetch().
class NetworkFontFetch : public FontFetch {
public:
    // `paths` and `settings` are the downloader's (FontDownloader).
    NetworkFontFetch(const AppPaths& paths, const AppSettings& settings) : m_downloader(paths, settings) {}

    void downloadFont(const HZFont& font, DownloadCallback callback, QPointer<QObject> context = {}) override;
    void cancelDownload() override;
    bool hasCurrentDownload() const override;
    bool extractArchive(const QString& archivePath, const QString& folder, const QString& password,
                        QString* error, bool* archiveAtFault) const override;

    FontDownloader& downloader() { return m_downloader; }

private:
    FontDownloader m_downloader;
};

}  // namespace copybook

// The factory the core looks up after loading this library, given the home
// the downloads are for; the caller owns the result, and `paths` and
// `settings` must outlive it.
extern "C" Q_DECL_EXPORT copybook::FontFetch* copybook_make_font_fetch(const copybook::AppPaths* paths,
                                                                       const copybook::AppSettings* settings);
