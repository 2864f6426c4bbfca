/*
 * Fetches one font archive per call over HTTP and moves it into place only when the answer is a
 * complete zip archive. downloadFont validates the target, opens a temporary ".part" file beside
 * it and starts the request. It then connects three handlers that share one Job through a
 * shared_ptr: metaDataChanged, readyRead and finished. The handlers record failure flags on the
 * Job, and finished turns those flags and the reply's status into at most one DownloadError.
 * jobsByReply holds every transfer still running, and current holds the latest one. Every report
 * reaches the caller through a queued call, never from inside downloadFont or cancelDownload.
 */
#include "fetch/FontDownloader.h"

#include "core/fonts/FontFiles.h"
#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"
#include "core/platform/Logging.h"
#include "fetch/FontArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace copybook {

// State of one transfer. It is shared by the three reply handlers and jobsByReply, so it lives
// until the last of them lets go. The flags are set by the handlers and read by finished to choose
// the error.
struct FontDownloader::Job {
    HZFont font;
    Callback callback;
    QPointer<QObject> context;
    // Needed because a QPointer is null both when no context was given and when the given context
    // has since been destroyed; only the second case drops reports.
    bool hasContext = false;
    QString target;
    std::unique_ptr<QTemporaryFile> part;
    qint64 sizeCap = 0;
    qint64 written = 0;
    // Counts the bytes read and thrown away from an error answer, to decide when to stop reading
    // it.
    qint64 errorPageBytes = 0;
    bool cancelled = false;
    bool writeFailed = false;
    bool tooLarge = false;
};

namespace {
// At most this much of an error page is read, and then discarded, before the transfer is aborted.
constexpr qint64 kErrorPageBytes = 64 * 1024;

// An answer other than the archive (an error page): its body is neither
// written nor counted as the font's progress. Redirects are followed.
bool isErrorAnswer(const QNetworkReply* reply) {
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // With no status yet, or no HTTP status at all, the answer is not treated as an error page.
    // For example, 200 gives false, 302 gives false, and 404 or 204 give true.
    if (!status.isValid()) return false;
    const int code = status.toInt();
    return code != 200 && (code < 300 || code > 399);
}

// Reports always arrive on a later turn: a cancel never calls back into the
// code that is cancelling.
void report(const FontDownloader::Callback& callback, const QPointer<QObject>& context, bool hasContext,
            bool success, double progress, bool finished, const std::optional<DownloadError>& error) {
    // Without an application instance or a callback nothing is reported. The lambda holds its own
    // copies of every argument, so it outlives this call.
    QObject* app = QCoreApplication::instance();
    if (!app || !callback) return;
    QMetaObject::invokeMethod(
        app,
        [=] {
            // The context was given and has since been destroyed, so the report is dropped.
            if (hasContext && !context) return;
            callback(success, progress, finished, error);
        },
        Qt::QueuedConnection);
}
}  // namespace

FontDownloader::FontDownloader(const AppPaths& paths, const AppSettings& settings, QObject* parent)
    : QObject(parent), m_paths(paths), m_settings(settings), network(new QNetworkAccessManager(this)) {}

FontDownloader::~FontDownloader() {
    // Transfers still running end here without reporting: their callers'
    // event loop is going away with us.
    for (auto it = jobsByReply.cbegin(); it != jobsByReply.cend(); ++it) {
        // Disconnecting first matters because abort emits finished. Its handler would otherwise
        // report and also remove entries from jobsByReply while this loop walks it.
        disconnect(it.key(), nullptr, this, nullptr);
        it.key()->abort();
    }
}

void FontDownloader::downloadFont(const HZFont& font, Callback callback, QPointer<QObject> context) {
    const bool hasContext = !context.isNull();
    // Each early failure is a single final report: success false, progress 0, finished true.
    auto failNow = [&](DownloadError::Kind kind, const QString& message) {
        qCWarning(lcFonts).noquote() << "download not started:" << message;
        report(callback, context, hasContext, false, 0, true, DownloadError{kind, message});
    };
    const auto url = font_files::downloadUrl(m_settings, font);
    const auto target = font_files::archivePath(m_paths, font);
    if (!url || !target) {
        failNow(
            DownloadError::Kind::BadAddress,
            QStringLiteral("no download address for \"%1\" (check the file name and the font server setting)")
                .arg(font.name.value_or(QString())));
        return;
    }
    // An existing archive is never overwritten; the caller learns it is already present.
    if (QFileInfo::exists(*target)) {
        failNow(DownloadError::Kind::AlreadyPresent, QStringLiteral("%1 already exists").arg(*target));
        return;
    }
    if (!m_paths.ensureFolders()) {
        failNow(DownloadError::Kind::WriteFailed,
                QStringLiteral("cannot create %1").arg(m_paths.documents()));
        return;
    }

    auto job = std::make_shared<Job>();
    job->font = font;
    job->callback = std::move(callback);
    job->context = context;
    job->hasContext = hasContext;
    job->target = *target;
    job->sizeCap = font_files::maxArchiveBytes(m_settings);
    // This must run before this run's part file is created, or the new file would match the
    // leftover pattern and be deleted.
    removeStalePartFiles(*target);
    // QTemporaryFile fills the XXXXXX with random characters. The file is deleted when it is
    // destroyed unless setAutoRemove(false) is called after a successful rename.
    job->part = std::make_unique<QTemporaryFile>(*target + QStringLiteral(".XXXXXX.part"));
    if (!job->part->open()) {
        failNow(DownloadError::Kind::WriteFailed,
                QStringLiteral("cannot write into %1").arg(m_paths.documents()));
        return;
    }

    QNetworkRequest request(*url);
    // A stall past this limit aborts the reply with OperationCanceledError, which finished reports
    // as Timeout.
    request.setTransferTimeout(stallTimeoutMs);
    // Redirects are followed unless they go from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network->get(request);
    // Without a bound the reply buffers whatever arrives faster than it is
    // written; with one, the transfer waits for the disk.
    reply->setReadBufferSize(kReadBufferBytes);
    // Only the newest transfer can be cancelled; an older one keeps running in jobsByReply until
    // it finishes.
    current = reply;
    qCInfo(lcFonts).noquote() << "downloading" << url->toString(QUrl::RemoveUserInfo);

    // Progress is what reached the file, told on every arrival:
    // downloadProgress is held back for a while after the request starts
    // and is not sent again until more comes, so a transfer that pauses
    // early would go on showing 0 %.
    const auto reportWritten = [reply, job] {
        if (job->writeFailed || job->tooLarge) return;
        // Progress is bytes written over Content-Length. For example, 512 KiB written of a 2 MiB
        // body reports 0.25; without a length it reports 0.
        const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        report(job->callback, job->context, job->hasContext, false,
               total > 0 ? double(job->written) / double(total) : 0.0, false, std::nullopt);
    };
    // Aborts before any body arrives when the declared length already exceeds the cap. The
    // tooLarge check keeps it from aborting twice.
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, job] {
        if (isErrorAnswer(reply)) return;  // its body is never kept
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > job->sizeCap && !job->tooLarge) {
            job->tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, job, reportWritten] {
        if (isErrorAnswer(reply)) {
            // Read only far enough to know it for an error page.
            job->errorPageBytes += reply->readAll().size();
            if (job->errorPageBytes > kErrorPageBytes) reply->abort();
            return;
        }
        // Bytes are counted before they are written, so a chunk that crosses the cap is never
        // written. With a 10 MiB cap and 9.9 MiB already written, a 256 KiB chunk makes 10.15 MiB,
        // sets tooLarge and aborts.
        const qint64 before = job->written;
        while (!job->writeFailed && !job->tooLarge && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(kReadBufferBytes);
            job->written += chunk.size();
            if (job->written > job->sizeCap) {
                job->tooLarge = true;
                reply->abort();
            } else if (job->part->write(chunk) != chunk.size()) {
                job->writeFailed = true;
                reply->abort();
            }
        }
        // No report is sent unless this arrival added bytes.
        if (job->written != before) reportWritten();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, job, reportWritten] {
        // deleteLater is used because the reply is still emitting this signal. The reply then
        // leaves the map and stops being current, so cancelDownload no longer reaches it.
        reply->deleteLater();
        jobsByReply.remove(reply);
        if (current == reply) current.clear();
        std::optional<DownloadError> error;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Bytes still buffered when finished fires are taken here, under the same cap and write
        // checks as in readyRead.
        if (!job->writeFailed && !job->tooLarge && reply->isOpen() && !isErrorAnswer(reply)) {
            const QByteArray rest = reply->readAll();  // at most one read buffer
            job->written += rest.size();
            if (job->written > job->sizeCap)
                job->tooLarge = true;
            else if (!rest.isEmpty() && job->part->write(rest) != rest.size())
                job->writeFailed = true;
            else if (!rest.isEmpty())
                reportWritten();
        }

        // The order of these checks decides the error. The downloader's own aborts (cancel, size
        // cap, write failure) also give OperationCanceledError, so they are tested before the
        // timeout case. An error page aborted past 64 KiB is tested there too, so it reads as an
        // HTTP status and not a stall.
        if (job->cancelled) {
            error = DownloadError{DownloadError::Kind::Cancelled, QStringLiteral("cancelled")};
        } else if (job->tooLarge) {
            error = DownloadError{
                DownloadError::Kind::TooLarge,
                QStringLiteral("the font server sent more than %1 MiB, more than any font archive; "
                               "stopped (the limit is the setting fonts/maxArchiveBytes)")
                    .arg(double(job->sizeCap) / (1024 * 1024), 0, 'f', 1)};
        } else if (job->writeFailed || !job->part->flush()) {
            error =
                DownloadError{DownloadError::Kind::WriteFailed, QStringLiteral("cannot write the archive")};
        } else if (isErrorAnswer(reply)) {  // NOLINT(bugprone-branch-clone): before the timeout's check
            error = DownloadError{DownloadError::Kind::HttpStatus,
                                  QStringLiteral("the font server answered HTTP %1").arg(status)};
        } else if (reply->error() == QNetworkReply::OperationCanceledError) {
            // Not ours: the transfer timeout aborted a stalled transfer.
            error = DownloadError{DownloadError::Kind::Timeout,
                                  QStringLiteral("the font server stopped sending")};
        } else if (status != 0 && status != 200) {
            error = DownloadError{DownloadError::Kind::HttpStatus,
                                  QStringLiteral("the font server answered HTTP %1").arg(status)};
        } else if (reply->error() != QNetworkReply::NoError) {
            error = DownloadError{DownloadError::Kind::Network, reply->errorString()};
        } else if (status != 200) {
            // The transfer gave no error but no HTTP status either.
            error = DownloadError{DownloadError::Kind::HttpStatus, QStringLiteral("no HTTP answer")};
        } else {
            // A 200 answer is kept only if its size matches any declared Content-Length, it reads
            // as a zip archive, and the rename into place succeeds. Only then is the auto-removal
            // turned off.
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() != job->part->size())
                error =
                    DownloadError{DownloadError::Kind::Network, QStringLiteral("the transfer was cut short")};
            else if (!FontArchive::isZipArchive(job->part->fileName()))
                error = DownloadError{
                    DownloadError::Kind::NotAnArchive,
                    QStringLiteral("the font server sent something that is not a font archive")};
            else if (!job->part->rename(job->target))
                error = DownloadError{DownloadError::Kind::WriteFailed,
                                      QStringLiteral("cannot move the archive to %1").arg(job->target)};
            else
                job->part->setAutoRemove(false);
        }
        if (error) {
            // Every error, a cancel included, deletes the part file.
            job->part->remove();  // nothing half-written stays behind
            if (!error->isCancelled()) qCWarning(lcFonts).noquote() << "download failed:" << error->message;
        }
        job->part->close();
        // The final report always carries progress 0; success is true exactly when no error was
        // set.
        report(job->callback, job->context, job->hasContext, !error, 0, true, error);
    });
    // Registering the transfer here lets cancelDownload, removeStalePartFiles and the destructor
    // find it until finished removes it.
    jobsByReply.insert(reply, job);
}

// Skips everything while any running transfer targets the same file. Otherwise it deletes names
// that match the escaped file name, a dot, six letters or digits, then ".part". For a target
// "Kai.zip", "Kai.zip.a1B2c3.part" matches but "Kai.zip.a1B2c3.part.bak" does not.
void FontDownloader::removeStalePartFiles(const QString& target) const {
    for (const auto& job : jobsByReply)
        if (job->target == target) return;  // that transfer's file is live
    const QFileInfo info(target);
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}\\.part")));
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (leftover.match(name).hasMatch()) QFile::remove(folder.filePath(name));
}

// Clearing current first makes hasCurrentDownload false at once. abort then runs finished, which
// sees the cancelled flag and queues the Cancelled report.
void FontDownloader::cancelDownload() {
    QNetworkReply* reply = current.data();
    if (!reply) return;
    current.clear();
    if (const auto job = jobsByReply.value(reply)) job->cancelled = true;
    reply->abort();
}

}  // namespace copybook
