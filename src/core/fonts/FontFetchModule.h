#pragma once

#include "core/fonts/FontFetch.h"

#include <QLibrary>
#include <memory>
#include <mutex>

namespace copybook {

class AppPaths;
class AppSettings;

// The FontFetch of the fetch library, loaded the first time a download or
// an extraction is asked for: until then the process has not loaded Qt
// Network, libzip or what they pull in. The library is looked for beside the
// core library. When it cannot be loaded, a download fails with a Network
// error and an extraction with a reason that names the library.
class FontFetchModule : public FontFetch {
public:
    // The library's downloads are for `paths` and `settings`, which must
    // outlive the module.
    FontFetchModule(const AppPaths& paths, const AppSettings& settings);
    ~FontFetchModule() override;
    FontFetchModule(const FontFetchModule&) = delete;
    FontFetchModule& operator=(const FontFetchModule&) = delete;

    void downloadFont(const HZFont& font, DownloadCallback callback, QPointer<QObject> context = {}) override;
    void cancelDownload() override;
    bool hasCurrentDownload() const override;
    bool extractArchive(const QString& archivePath, const QString& folder, const QString& password,
                        QString* error, bool* archiveAtFault) const override;

    // The library's file, whether or not it is loaded yet.
    static QString libraryPath();
    bool isLoaded() const;

private:
    // The loaded implementation, or null with the reason in m_loadError.
    FontFetch* loaded() const;

    const AppPaths& m_paths;
    const AppSettings& m_settings;
    mutable std::once_flag m_once;
    mutable QLibrary m_library;
    mutable std::unique_ptr<FontFetch> m_fetch;
    mutable QString m_loadError;
};

}  // namespace copybook
