#pragma once

#include "model/PencilDraft.h"
#include "util/SerialQueue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace copybook {

class FileProblems;

// The saved practice attempts, newest first, kept in "drafts.dat" in a
// folder (Documents for the app). Changes are main-thread only; each one
// tells the observers and then hands a copy of the list to the serial queue,
// which rewrites the file atomically, so the file always ends with the last
// change. The store names and deletes a draft's drawing and image files but
// never writes them, and it only touches plain names inside its folder.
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

    QString m_folder;
    FileProblems* m_problems;
    QList<PencilDraft> m_list;
    SerialQueue m_serializationQueue;
};

}  // namespace copybook
