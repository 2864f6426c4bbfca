#pragma once

#include "core/fonts/FontFetch.h"
#include "core/model/HZFont.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;

namespace copybook {

class AppPaths;
class AppSettings;

// Fetches font archives from the font server into the documents folder. The
// body streams to a temporary file beside the archive through a read buffer
// of bounded size, stops past the configured size cap, and is moved into
// place only when the server answered 200 with a whole zip archive, so a
// failed, cut-off or endless transfer never passes for the font, never
// fills memory or the disk, and a retry can succeed.
// One download is "current" at a time (the one the overlay can cancel).
// Main thread only.
class FontDownloader : public QObject {
    Q_OBJECT
public:
    using Callback = FontFetch::DownloadCallback;

    // Archives go into the documents of `paths`, fetched from the font
    // server `settings` name; both must outlive the downloader.
    FontDownloader(const AppPaths& paths, const AppSettings& settings, QObject* parent = nullptr);
    ~FontDownloader() override;

    // Starts fetching `font`'s archive and makes it the current download.
    // Every report reaches `callback` on a later turn of the event loop,
    // and only while `context` (when given) still exists; the final one
    // has finished = true.
    void downloadFont(const HZFont& font, Callback callback, QPointer<QObject> context = {});
    // Cancels the current download; its final report carries a Cancelled
    // error. Nothing happens when there is none.
    void cancelDownload();
    bool hasCurrentDownload() const { return !current.isNull(); }

    // A transfer that receives nothing for this long fails (30 s unless set).
    void setStallTimeout(int milliseconds) { stallTimeoutMs = milliseconds; }

    // At most this much of a reply waits in memory before it is written out.
    static constexpr qint64 kReadBufferBytes = 256 * 1024;

private:
    struct Job;

    // A transfer the process did not live to finish leaves its
    // "<file>.XXXXXX.part" behind; the next download of that file clears it.
    void removeStalePartFiles(const QString& target) const;

    const AppPaths& m_paths;
    const AppSettings& m_settings;
    QNetworkAccessManager* network;
    QHash<QNetworkReply*, std::shared_ptr<Job>> jobsByReply;
    QPointer<QNetworkReply> current;
    int stallTimeoutMs = 30000;
};

}  // namespace copybook
