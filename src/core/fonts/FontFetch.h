#pragma once

#include "core/model/HZFont.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

namespace copybook {

// Why a download ended without an archive.
struct DownloadError {
    enum class Kind {
        Cancelled,
        BadAddress,
        AlreadyPresent,
        Network,
        Timeout,
        HttpStatus,
        NotAnArchive,
        TooLarge,
        WriteFailed
    };
    Kind kind = Kind::Network;
    QString message;  // for the debug log and the command line, never shown as the overlay's text
    bool isCancelled() const { return kind == Kind::Cancelled; }
};

// The two things a font needs the network and the zip library for: fetching
// its archive from the font server and opening it. They live behind this
// seam, in a library of their own (src/fetch), so that a process that never
// downloads or opens an archive never loads those libraries or their chains.
class FontFetch {
public:
    // success, progress 0..1, finished, error (set when it failed).
    using DownloadCallback = std::function<void(bool, double, bool, const std::optional<DownloadError>&)>;

    virtual ~FontFetch() = default;

    // Starts fetching `font`'s archive into the documents folder; every
    // report reaches `callback` on a later turn of the event loop, and only
    // while `context` (when given) still exists; the final one has
    // finished = true. Main thread.
    virtual void downloadFont(const HZFont& font, DownloadCallback callback,
                              QPointer<QObject> context = {}) = 0;
    // Cancels the current download; nothing happens when there is none.
    virtual void cancelDownload() = 0;
    virtual bool hasCurrentDownload() const = 0;

    // Extracts every entry of a password-protected archive into `folder`,
    // writing nothing unless the whole archive is sound; `archiveAtFault`
    // tells a bad archive from a folder that cannot be written. Safe on any
    // thread.
    virtual bool extractArchive(const QString& archivePath, const QString& folder, const QString& password,
                                QString* error, bool* archiveAtFault) const = 0;
};

}  // namespace copybook
