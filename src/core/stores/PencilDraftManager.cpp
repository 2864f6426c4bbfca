/*
 * Keeps the drafts list in memory and mirrors it to drafts.dat. Every mutation builds a new list,
 * assigns it to m_list and calls changed(), which emits draftsChanged and queues an atomic rewrite
 * with a snapshot of the list. The list is read once, at construction, and a file that cannot be
 * read or decoded is set aside. saveWriting chains three steps: the drawing store writes the
 * drawing on its own queue, a QtConcurrent job writes the preview PNG, and a continuation on this
 * object's thread records the entry through recordWriting. Drawing and image files are deleted
 * only through removeFile.
 */
#include "core/stores/PencilDraftManager.h"

#include "core/stores/PencilDrawingManager.h"

#include "core/model/JsonLoader.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Logging.h"
#include "core/util/AtomicFile.h"
#include "core/util/FileProblems.h"
#include "core/util/OwnCopy.h"
#include "core/util/SetAside.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace copybook {

PencilDraftManager::PencilDraftManager(QString folder, FileProblems* problems, QObject* parent)
    : QObject(parent),
      m_folder(std::move(folder)),
      m_problems(problems),
      m_serializationQueue(QStringLiteral("com.pencildraft.serializationQueue")) {
    // The list is filled before any caller can read it; nothing is queued yet, so no save races
    // the load.
    load();
}

// The queued jobs hold copies of the path, the list and the problems pointer, and waiting here
// lets each pending snapshot reach disk.
PencilDraftManager::~PencilDraftManager() { m_serializationQueue.waitUntilIdle(); }

QString PencilDraftManager::listPath() const { return m_folder + QStringLiteral("/drafts.dat"); }

void PencilDraftManager::load() {
    const QString path = listPath();
    // A temporary file from an interrupted save is cleared before the real file is read.
    removeStaleTemporaryFilesOf(path);
    // With no file the list stays empty and nothing is set aside; the first change creates the
    // file.
    if (!QFileInfo::exists(path)) return;
    QFile file(path);
    QString error;
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) error = file.errorString();
    }
    file.close();
    // Read errors and decode errors end up on the same path: any message in `error` sends the file
    // aside, and the list stays empty.
    if (error.isEmpty()) {
        // One bad element fails the whole file.
        QList<PencilDraft> drafts = decodeJsonArray<PencilDraft>(bytes, &error);
        if (error.isEmpty()) {
            m_list = std::move(drafts);
            return;
        }
    }
    qCWarning(lcStore).noquote() << "cannot load the drafts from" << path << ":" << error;
    setAsideDamagedFile(path, m_problems);
}

// PencilDraft equality decides which entry a caller means, and the first equal entry wins.
qsizetype PencilDraftManager::indexOf(const PencilDraft& draft) const { return m_list.indexOf(draft); }

void PencilDraftManager::removeFile(const std::optional<QString>& name) const {
    if (!name) return;
    // Names come from the stored list; a name that isPlainFileName rejects is logged and left
    // alone, so only names joined directly to the folder are deleted.
    if (!isPlainFileName(*name)) {
        qCWarning(lcStore).noquote() << "not deleting" << *name << ": not a plain file name";
        return;
    }
    const QString path = m_folder + QLatin1Char('/') + *name;
    // A file that is already gone is no error. A failed delete is logged only at debug level, and
    // the caller still goes on to change the entry.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        qCDebug(lcStore).noquote() << "could not delete" << path;
}

// There is no duplicate check. The new draft goes first, keeping the list newest first, and m_list
// is replaced in a single assignment.
void PencilDraftManager::addDraft(const PencilDraft& draft) {
    QList<PencilDraft> next;
    next.reserve(m_list.size() + 1);
    next.append(draft);
    next.append(m_list);
    m_list = std::move(next);
    changed();
}

void PencilDraftManager::renameDraft(const PencilDraft& draft, const QString& title) {
    const qsizetype i = indexOf(draft);
    if (i < 0) return;
    // The copy is edited and then assigned, as in every other mutation here.
    QList<PencilDraft> next = ownCopy(m_list);
    next[i].title = title;
    m_list = std::move(next);
    changed();
}

qsizetype PencilDraftManager::deleteDraft(const PencilDraft& draft) {
    const qsizetype i = indexOf(draft);
    if (i < 0) return -1;
    // Both files are removed before the entry is dropped, and a draft with neither name set
    // removes nothing.
    removeFile(m_list.at(i).fileName);
    removeFile(m_list.at(i).imageFileName);
    QList<PencilDraft> next = ownCopy(m_list);
    next.removeAt(i);
    m_list = std::move(next);
    changed();
    return i;
}

std::optional<PencilDraft> PencilDraftManager::replaceDraftFiles(const PencilDraft& draft,
                                                                 const QString& fileName,
                                                                 const BookConfig& book) {
    const qsizetype i = indexOf(draft);
    if (i < 0) return std::nullopt;
    // The name is checked before anything is deleted, so a refused name leaves both the old files
    // and the entry as they were.
    if (!isPlainFileName(fileName)) {
        qCWarning(lcStore).noquote() << "refusing drawing file name" << fileName << ": not a plain file name";
        return std::nullopt;
    }
    PencilDraft updated = m_list.at(i);
    removeFile(updated.fileName);
    removeFile(updated.imageFileName);
    updated.fileName = fileName;
    updated.imageFileName = PencilDraft::imageFileNameFor(fileName);
    // An entry that already has a book keeps it; only one without a book takes the session's.
    if (!updated.book) updated.book = book;
    QList<PencilDraft> next = ownCopy(m_list);
    next[i] = updated;
    m_list = std::move(next);
    changed();
    return updated;
}

// The signal goes out before the write is queued. The lambda captures a copy of m_list as it is
// now, so later changes cannot alter this write, and the serial queue makes the last change the
// last write.
void PencilDraftManager::changed() {
    Q_EMIT draftsChanged();

    m_serializationQueue.async([path = listPath(), snapshot = m_list, problems = m_problems] {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString error;
        if (writeFileAtomically(path, encodeJsonArray(snapshot), &error)) return;
        qCWarning(lcStore).noquote() << "cannot save the drafts:" << error;
        if (problems) problems->reportSaveFailed(path, error);
    });
}

QString PencilDraftManager::pathOf(const QString& name) const {
    if (!isPlainFileName(name)) return {};
    return m_folder + QLatin1Char('/') + name;
}

// ModeType::lm picks one string and every other mode the other; a font with no name gives a title
// that starts with the space.
QString PencilDraftManager::titleFor(const BookConfig& book, ModeType mode) {
    //: Second half of a new draft's title, after the font's name
    const QString kind = mode == ModeType::lm ? qtTrId("system_linmo") : qtTrId("system_miaohong");
    return book.font.name.value_or(QString()) + QLatin1Char(' ') + kind;
}

std::optional<PencilDraft> PencilDraftManager::recordWriting(const Writing& writing,
                                                             const QString& fileName) {
    // If the session's draft was deleted in the meantime, replaceDraftFiles returns nothing, so
    // completion gets nullopt with an empty error.
    if (writing.draft) return replaceDraftFiles(*writing.draft, fileName, writing.book);
    PencilDraft d;
    d.title = titleFor(writing.book, writing.mode);
    d.timestamp = writing.timestamp;
    d.fileName = fileName;
    d.imageFileName = PencilDraft::imageFileNameFor(fileName);
    // The stored mode is 1 for lm and 0 for any other mode.
    d.mode = writing.mode == ModeType::lm ? 1 : 0;
    d.book = writing.book;
    addDraft(d);
    return d;
}

void PencilDraftManager::saveWriting(PencilDrawingManager& drawings, const Writing& writing,
                                     const SaveCompletion& completion) {
    // The name depends only on the timestamp, so a second save of the same session reuses it; any
    // older file at that path is removed before the drawing is written.
    const QString fileName = PencilDraft::drawingFileName(writing.timestamp);
    const QString path = pathOf(fileName);
    const QString imagePath = pathOf(PencilDraft::imageFileNameFor(fileName));
    if (QFile::exists(path)) QFile::remove(path);
    const double scale = drawings.screenScale();
    // The guard lets the last step see whether the store still exists once the background work is
    // done.
    QPointer<PencilDraftManager> self(this);
    // Both steps answer on this store's thread, and not at all once it is
    // gone: only a live store records the entry.
    drawings.saveDrawing(
        path, writing.drawing,
        [self, writing, fileName, imagePath, scale, completion](bool ok, const QString& error) {
            // A failed drawing write reports its error and stops: no preview is made and no entry
            // is recorded.
            if (!ok) {
                if (completion) completion(std::nullopt, error);
                return;
            }
            // The small picture the draft list shows (the sheet with the
            // writing on it), rendered and encoded in the background.
            QtConcurrent::run([sheet = writing.sheet, drawing = writing.drawing, scale, imagePath] {
                const QImage preview =
                    PracticePdfWriter(sheet, drawing)
                        .thumbnail(QSizeF(PencilDraft::kImageWidth, PencilDraft::kImageHeight), scale);
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                QString failure;
                // A failed PNG encode or write is only logged (with an empty message when encoding
                // fails); the continuation still runs, so the entry is recorded without an image.
                if (!preview.save(&buffer, "PNG") || !writeFileAtomically(imagePath, png, &failure))
                    qCWarning(lcStore).noquote() << "no preview for the draft" << imagePath << ":" << failure;
            }).then(self.data(), [self, writing, fileName, completion] {
                if (!self) return;
                const std::optional<PencilDraft> saved = self->recordWriting(writing, fileName);
                if (completion) completion(saved, {});
            });
        },
        this);
}

// Only list writes are covered here; drawing files are written on the drawing store's queue.
void PencilDraftManager::waitUntilSaved() { m_serializationQueue.waitUntilIdle(); }

}  // namespace copybook
