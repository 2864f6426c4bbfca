#pragma once

#include "core/fonts/FontRegistrar.h"
#include "core/model/HZFont.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace copybook {

class AppPaths;
class AppSettings;
class FontFetch;
class SystemNameMap;

// Makes a catalogue font drawable as one job: the presence test, the
// download of a missing archive, its extraction (on a worker thread, so a
// window showing the progress never freezes) and the registration of the
// face, which goes into the system name map. One job at a time: starting
// another cancels the one running. Main thread only.
class FontProvider : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Ready,           // `font` carries the face to draw with
        Cancelled,       // cancel() was called; nothing to show
        DownloadFailed,  // the archive could not be fetched, or held another font ("download_failed")
        LoadFailed,      // no archive file, bad archive, wrong password ("load_font_failed")
        NotAFont,        // the archive holds no usable face (the error with no text)
    };
    struct Result {
        Outcome outcome = Outcome::LoadFailed;
        HZFont font;     // the font asked for; with its systemName set when Ready
        QString detail;  // why it failed, for the log and the command line
        // Ready, but the extracted face file could not be deleted afterwards
        // (the font is usable; "load_font_failed" is still shown).
        bool cleanupFailed = false;
    };

    // Archives are kept in the documents of `paths` and opened in its tmp
    // folder with the password `settings` give.
    FontProvider(const AppPaths& paths, const AppSettings& settings, FontFetch& fetch,
                 SystemNameMap& systemNames, QObject* parent = nullptr);
    ~FontProvider() override;

    // True when the font's archive need not be downloaded first.
    bool isPresent(const HZFont& font) const;
    // True when the font can be drawn now, with no work at all.
    bool isReady(const HZFont& font) const;

    // Starts the job for `font`. Every outcome, even an immediate one,
    // arrives through `finished` on a later turn of the event loop.
    void provide(const HZFont& font);
    // Ends the running job with Cancelled (on a later turn); nothing
    // happens when none runs. A transfer is aborted at once; an extraction
    // already under way finishes on its thread, but its face is not
    // registered.
    void cancel();
    bool isBusy() const { return m_job != nullptr; }

Q_SIGNALS:
    // The download's fraction, 0 to 1 (may pass 1 when a server lies about
    // the length; a display clamps).
    void progress(double fraction);
    // The archive is on disk; extraction and registration run now.
    void extracting();
    // The job's end; exactly one per provide().
    void finished(const copybook::FontProvider::Result& result);

private:
    struct Job;

    void startExtraction(const std::shared_ptr<Job>& job);
    void finishExtraction(const std::shared_ptr<Job>& job, bool extracted, const QString& why);
    void finish(const std::shared_ptr<Job>& job, Outcome outcome, const QString& detail = {},
                bool cleanupFailed = false);

    const AppPaths& m_paths;
    const AppSettings& m_settings;
    FontFetch& m_fetch;
    QFuture<QString> m_extraction;
    SystemNameMap& m_systemNames;
    std::shared_ptr<Job> m_job;
};

}  // namespace copybook

Q_DECLARE_METATYPE(copybook::FontProvider::Result)
