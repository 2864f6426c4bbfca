/*
 * Runs one font job at a time, held in m_job and shared with callbacks that may outlive it.
 * provide() settles a font that is already mapped or built in at once, extracts an archive already
 * on disk, or downloads the archive first. Extraction runs through QtConcurrent, and its result
 * comes back to the main thread through a QFutureWatcher, where the face is registered and
 * recorded in the system name map. finish() ends every job: it marks the job done, so late reports
 * are ignored, and posts finished on a later turn.
 */
#include "core/fonts/FontProvider.h"

#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/SystemNameMap.h"
#include "core/fonts/FontFetch.h"
#include "core/platform/Logging.h"

#include <QFile>
#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

namespace copybook {

// Shared by m_job and the download and watcher lambdas, so a cancelled or replaced job stays alive
// until its last report arrives and is seen as done.
struct FontProvider::Job {
    HZFont font;
    std::optional<FontRegistrar::Extraction> extraction;
    bool done = false;  // its outcome has been reported; late news is dropped
};

FontProvider::FontProvider(const AppPaths& paths, const AppSettings& settings, FontFetch& fetch,
                           SystemNameMap& systemNames, QObject* parent)
    : QObject(parent), m_paths(paths), m_settings(settings), m_fetch(fetch), m_systemNames(systemNames) {
    qRegisterMetaType<copybook::FontProvider::Result>();
}

FontProvider::~FontProvider() {
    // The downloader's reports are tied to us and stop here; a transfer
    // still running is no use to anyone.
    if (m_job && !m_job->extraction && m_fetch.hasCurrentDownload()) m_fetch.cancelDownload();
    // The worker uses the fetch, which may go right after us.
    m_extraction.waitForFinished();
}

bool FontProvider::isPresent(const HZFont& font) const {
    return FontLibraryViewModel::isDownloaded(m_paths, font);
}

bool FontProvider::isReady(const HZFont& font) const {
    // Built-in fonts need no registration. Any other font is ready only once the map knows its
    // face, so an archive present on disk is not enough.
    if (font.identifier == QString::fromLatin1(kBuiltInIdentifier)) return true;
    return font.name && m_systemNames.value(*font.name).has_value();
}

void FontProvider::provide(const HZFont& font) {
    // The old job is finished as Cancelled before the new one exists, so its finished signal is
    // queued ahead of the new job's.
    if (m_job) cancel();
    auto job = std::make_shared<Job>();
    job->font = font;
    m_job = job;

    if (font.name) {
        if (const auto face = m_systemNames.value(*font.name)) {
            job->font.systemName = *face;
            finish(job, Outcome::Ready);
            return;
        }
    }
    if (font.identifier == QString::fromLatin1(kBuiltInIdentifier)) {
        finish(job, Outcome::Ready);
        return;
    }
    if (isPresent(font)) {
        startExtraction(job);
        return;
    }
    // Passing this as the context stops reports once the provider is destroyed.
    m_fetch.downloadFont(
        font,
        [this, job](bool success, double fraction, bool finished, const std::optional<DownloadError>& error) {
            // Reports for a job already finished, whether cancelled or replaced, are dropped here.
            if (job->done) return;
            if (!finished) {
                Q_EMIT progress(fraction);
                return;
            }
            if (error && error->isCancelled()) {
                finish(job, Outcome::Cancelled);
            } else if (!success) {
                finish(job, Outcome::DownloadFailed,
                       error ? error->message : QStringLiteral("download failed"));
            } else {
                Q_EMIT progress(1.0);
                startExtraction(job);
            }
        },
        this);
}

void FontProvider::cancel() {
    if (!m_job) return;
    const std::shared_ptr<Job> job = m_job;
    // extraction is set from startExtraction() on, so only a job still downloading aborts the
    // transfer. An extraction already running cannot be stopped and is settled in
    // finishExtraction().
    if (!job->extraction && m_fetch.hasCurrentDownload()) m_fetch.cancelDownload();
    finish(job, Outcome::Cancelled);
}

void FontProvider::startExtraction(const std::shared_ptr<Job>& job) {
    FontRegistration refused;
    job->extraction = FontRegistrar::prepareExtraction(m_paths, m_settings, job->font, &refused);
    if (!job->extraction) {
        finish(job, Outcome::LoadFailed, refused.detail);
        return;
    }
    Q_EMIT extracting();
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, job, watcher] {
        watcher->deleteLater();
        const QString why = watcher->result();
        finishExtraction(job, why.isEmpty(), why);
    });
    // The worker gets its own copy of the plan and touches nothing of ours.
    const FontRegistrar::Extraction plan = *job->extraction;
    // The worker captures the fetch, not the provider. The destructor waits for this future, so
    // the fetch is still valid while the worker runs.
    const FontFetch* fetch = &m_fetch;
    m_extraction = QtConcurrent::run([plan, fetch] {
        QString why;
        if (FontRegistrar::extract(plan, *fetch, &why)) return QString();
        return why.isEmpty() ? QStringLiteral("extraction failed") : why;
    });
    watcher->setFuture(m_extraction);
}

void FontProvider::finishExtraction(const std::shared_ptr<Job>& job, bool extracted, const QString& why) {
    if (job->done) {
        // Cancelled while the archive was being opened: the face is not
        // wanted, and the extracted file must not stay behind.
        if (extracted) QFile::remove(job->extraction->fontPath);
        return;
    }
    if (!extracted) {
        qCWarning(lcFonts).noquote() << "cannot extract" << job->font.name.value_or(QString()) << ":" << why;
        finish(job, Outcome::LoadFailed, why);
        return;
    }
    const FontRegistration r = FontRegistrar::registerExtracted(*job->extraction);
    // A face other than the one asked for counts as a failed download, because its archive was set
    // aside and the next attempt fetches the font again.
    if (r.status == FontRegistration::Status::WrongFace) {
        finish(job, Outcome::DownloadFailed, r.detail);
        return;
    }
    if (!r.family) {
        finish(job, Outcome::NotAFont, r.detail);
        return;
    }
    job->font.systemName = *r.family;
    // Recorded under the display name, so a later provide() or isReady() finds the face without
    // extracting again.
    m_systemNames.set(job->font.name.value_or(QString()), *r.family);
    finish(job, Outcome::Ready, {}, r.cleanupFailed);
}

void FontProvider::finish(const std::shared_ptr<Job>& job, Outcome outcome, const QString& detail,
                          bool cleanupFailed) {
    if (job->done) return;
    job->done = true;
    if (m_job == job) m_job.reset();
    Result result{outcome, job->font, detail, cleanupFailed};
    // Always on a later turn, so that a caller never hears the end of a job
    // before provide() or cancel() has returned.
    QMetaObject::invokeMethod(
        this, [this, result] { Q_EMIT finished(result); }, Qt::QueuedConnection);
}

}  // namespace copybook
