#pragma once

#include "core/ink/Drawing.h"
#include "core/ink/PracticePdfWriter.h"
#include "core/model/ModeType.h"
#include "core/model/PencilDraft.h"
#include "core/util/SerialQueue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace copybook {

class FileProblems;
class PencilDrawingManager;

// The saved practice attempts, newest first, kept in "drafts.dat" in a
// folder (Documents for the app). Changes are main-thread only; each one
// tells the observers and then hands a copy of the list to the serial queue,
// which rewrites the file atomically, so the file always ends with the last
// change. The store names and deletes a draft's drawing and image files,
// has them written by the drawing store (saveWriting), and it only touches
// plain names inside its folder.
class PencilDraftManager : public QObject {
    Q_OBJECT
public:
    // `problems` (when given) hears of a set-aside list or a failed save; it
    // must outlive the store.
    explicit PencilDraftManager(QString folder, FileProblems* problems = nullptr, QObject* parent = nullptr);
    // Writes what is still queued before going.
    ~PencilDraftManager() override;

    const QList<PencilDraft>& list() const { return m_list; }
    const QString& folder() const { return m_folder; }
    QString listPath() const;

    void addDraft(const PencilDraft& draft);
    void renameDraft(const PencilDraft& draft, const QString& title);
    // The draft's former position, or -1 when no entry is equal to it.
    qsizetype deleteDraft(const PencilDraft& draft);
    // Points the entry at a new drawing file (written by the caller) and its
    // image, deleting the old ones; title, subtitle, timestamp and mode stay,
    // and an entry without a sheet takes `book`. The updated entry, or
    // nothing when no entry matches or the new name is not a plain file name.
    std::optional<PencilDraft> replaceDraftFiles(const PencilDraft& draft, const QString& fileName,
                                                 const BookConfig& book);

    // A file of the folder by its name; empty for a name that is not plain.
    QString pathOf(const QString& name) const;

    // The writing of one practice session, to be kept as a draft.
    struct Writing {
        // The draft the session was opened from; nothing for a new one.
        std::optional<PencilDraft> draft;
        Drawing drawing;
        // The sheet under the writing, for the draft's preview image.
        PracticePdfWriter::Sheet sheet;
        ModeType mode = ModeType::mh;
        BookConfig book;
        // Seconds since the epoch: names the files, dates a new entry.
        double timestamp = 0;
    };
    // The draft as saved, or nothing and the reason.
    using SaveCompletion = std::function<void(const std::optional<PencilDraft>& saved, const QString& error)>;
    // Writes the drawing through `drawings`, then its preview image, off
    // the main thread; then points the session's draft at the new files or
    // adds a new entry, and calls `completion` on the main thread. A failed
    // drawing write changes no entry; a failed preview leaves the entry
    // without its image.
    void saveWriting(PencilDrawingManager& drawings, const Writing& writing,
                     const SaveCompletion& completion);
    // A new draft's title: the font's name, then copying or tracing.
    static QString titleFor(const BookConfig& book, ModeType mode);

    // Blocks until every write scheduled so far is on disk.
    void waitUntilSaved();

Q_SIGNALS:
    // After every change of the list, before the operation returns, on the
    // thread that made it (the main thread). A receiver that is destroyed
    // is disconnected by Qt, so a closed screen is never told.
    void draftsChanged();

private:
    void load();
    qsizetype indexOf(const PencilDraft& draft) const;
    void removeFile(const std::optional<QString>& name) const;
    void changed();
    std::optional<PencilDraft> recordWriting(const Writing& writing, const QString& fileName);

    QString m_folder;
    FileProblems* m_problems;
    QList<PencilDraft> m_list;
    SerialQueue m_serializationQueue;
};

}  // namespace copybook
