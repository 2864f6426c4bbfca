#pragma once

#include "model/PencilDraft.h"
#include "util/SerialQueue.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace copybook {

// Told after every change of the draft list, synchronously, on the thread
// that made the change (the main thread).
class PencilDraftObserver {
public:
    virtual ~PencilDraftObserver() = default;
    virtual void draftsDidChange() = 0;
};

// The saved practice attempts, newest first, kept in "drafts.dat" in a
// folder (Documents for the app). Changes are main-thread only; each one
// tells the observers and then hands a copy of the list to the serial queue,
// which rewrites the file atomically, so the file always ends with the last
// change. The store names and deletes a draft's drawing and image files but
// never writes them, and it only touches plain names inside its folder.
class PencilDraftManager {
public:
    explicit PencilDraftManager(QString folder);
    // Writes what is still queued before going.
    ~PencilDraftManager();
    PencilDraftManager(const PencilDraftManager&) = delete;
    PencilDraftManager& operator=(const PencilDraftManager&) = delete;

    // The process-wide store in the Documents folder of the current home.
    static PencilDraftManager& shared();

    const QList<PencilDraft>& list() const { return m_list; }
    const QString& folder() const { return m_folder; }
    QString listPath() const;

    // Observers are held weakly and never removed: one that is gone is
    // dropped at the next change. A QObject observer is watched through
    // QPointer (a widget implementing the interface passes itself); any other
    // through a weak_ptr. Adding twice means being told twice.
    void addObserver(PencilDraftObserver* qobjectObserver);
    void addObserver(const std::shared_ptr<PencilDraftObserver>& observer);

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

private:
    struct Observer {
        QPointer<QObject> guard;
        PencilDraftObserver* qobjectObserver = nullptr;
        std::weak_ptr<PencilDraftObserver> weak;
    };

    void load();
    qsizetype indexOf(const PencilDraft& draft) const;
    void removeFile(const std::optional<QString>& name) const;
    void changed();

    QString m_folder;
    QList<PencilDraft> m_list;
    QList<Observer> m_observers;
    SerialQueue m_serializationQueue;
};

}  // namespace copybook
