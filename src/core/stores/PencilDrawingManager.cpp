/*
 * Holds the drawing collection and its thumbnails for the main thread, and pushes file work and
 * rendering onto two serial queues. Construction queues the load. The decoded collection comes
 * back through postToMainThread to setLoadedDataModel, which sizes the thumbnail list, queues one
 * render per drawing and queues a rewrite of the collection. Each finished render is posted to
 * updateThumbnail, which emits thumbnailsChanged. Single drawings are saved and loaded by path,
 * apart from the collection, and any decode failure of outside data, exceptions included, becomes
 * an error string.
 */
#include "core/stores/PencilDrawingManager.h"

#include "core/ink/DrawingFormat.h"
#include "core/ink/StrokeRenderer.h"
#include "core/platform/HeapReuse.h"
#include "core/platform/Logging.h"
#include "core/util/AtomicFile.h"
#include "core/util/FileProblems.h"
#include "core/util/MainThread.h"
#include "core/util/SetAside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <exception>

namespace copybook {

namespace {

// When the application object is not a QGuiApplication, or there is none, the scale is 1 and no
// screen is queried.
double primaryScreenScale() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 1;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

bool readWholeFile(const QString& path, QByteArray* bytes, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// The file is outside input: whatever it holds, a failure to decode it
// (memory included) comes back as an error and never leaves the loader.
std::optional<PencilDrawingModel> decodeCollection(const QByteArray& bytes, QString* error) {
    // Any std::exception, std::bad_alloc included, is caught and turned into the error text.
    try {
        return PencilDrawingModel::decode(bytes, error);
    } catch (const std::exception& e) {
        *error = QStringLiteral("cannot decode: %1").arg(QString::fromLocal8Bit(e.what()));
        return std::nullopt;
    }
}

std::optional<Drawing> decodeDrawingFile(const QByteArray& bytes, QString* error) {
    try {
        return decodeDrawing(bytes, error);
    } catch (const std::exception& e) {
        *error = QStringLiteral("cannot decode: %1").arg(QString::fromLocal8Bit(e.what()));
        return std::nullopt;
    }
}

}  // namespace

// value_or evaluates its argument first, so primaryScreenScale() runs even when a scale is given.
PencilDrawingManager::PencilDrawingManager(QString folder, std::optional<double> screenScale,
                                           FileProblems* problems, QObject* parent)
    : QObject(parent),
      m_folder(std::move(folder)),
      m_problems(problems),
      m_screenScale(screenScale.value_or(primaryScreenScale())),
      m_thumbnailQueue(QStringLiteral("ThumbnailQueue")),
      m_serializationQueue(QStringLiteral("SerializationQueue")) {
    // Only queued here: the collection stays empty until the posted result arrives on the main
    // thread.
    loadDataModel();
}

PencilDrawingManager::~PencilDrawingManager() { waitForBackgroundWork(); }

QString PencilDrawingManager::dataModelPath() const {
    return m_folder + QStringLiteral("/InkhavenMasterDraw.data");
}

// With a 192 by 256 thumbnail the aspect is 0.75, so the height is 768 / 0.75 = 1024, giving 768
// by 1024.
QRectF PencilDrawingManager::thumbnailSourceRect() {
    return QRectF(0, 0, kCanvasWidth, kCanvasWidth / (kThumbnailWidth / kThumbnailHeight));
}

// At screen scale 2, thumbnailScale is 2 × 192 / 768 = 0.5, so the 768 by 1024 rectangle becomes
// 384 by 512 pixels, which reads as 192 by 256 points at ratio 2.
QImage PencilDrawingManager::renderThumbnail(const Drawing& drawing) const {
    QImage image = StrokeRenderer::image(drawing, thumbnailSourceRect(), thumbnailScale());
    image.setDevicePixelRatio(m_screenScale);
    return image;
}

void PencilDrawingManager::saveDrawing(const QString& path, const Drawing& drawing, Completion completion,
                                       QObject* context) {
    // The completion goes to the context's thread only while the guard still points at the
    // context, or at this store when no context is given.
    QPointer<QObject> guard(context ? context : this);
    m_serializationQueue.async([path, drawing, completion = std::move(completion), guard] {
        QString error;
        const bool ok = writeFileAtomically(path, encodeDrawing(drawing), &error);
        if (!ok) qCWarning(lcStore).noquote() << "Could not save data model:" << error;
        // A failed write reaches the completion and the log but not `problems`.
        if (completion) postToMainThread(guard, [completion, ok, error] { completion(ok, error); });
    });
}

std::optional<Drawing> PencilDrawingManager::loadDrawing(const QString& path) const {
    if (!QFileInfo::exists(path)) return std::nullopt;
    QFile file(path);
    QString error;
    if (file.open(QIODevice::ReadOnly)) {
        // Mapped rather than read: a large drawing then needs no buffer of
        // its own, only the decoded strokes.
        const qint64 size = file.size();
        // Decoded, the points take up to half as much again as in the file.
        prepareHeapFor(std::size_t(size) / 2 * 3);
        // An empty file, or one that cannot be mapped, falls back to readAll.
        if (uchar* mapped = size > 0 ? file.map(0, size) : nullptr) {
            auto drawing = decodeDrawingFile(
                QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size), &error);
            file.unmap(mapped);
            if (drawing) return drawing;
        } else if (auto drawing = decodeDrawingFile(file.readAll(), &error)) {
            return drawing;
        }
        // A read error on the file replaces the decode message, since it explains the failure
        // better.
        if (file.error() != QFileDevice::NoError)
            error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    } else {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    }
    qCWarning(lcStore).noquote() << "Could not load data model:" << error;
    return std::nullopt;
}

void PencilDrawingManager::loadDataModel() {
    const QString path = dataModelPath();
    QPointer<QObject> guard(this);
    // Running on the serialization queue puts every later save of the collection behind this load.
    m_serializationQueue.async([this, path, guard] {
        // Nothing of ours is being written yet: whatever temporary file is
        // there was left by a process that died while saving.
        removeStaleTemporaryFilesOf(path);
        // The drawings and the previews of the drafts beside them.
        removeStaleTemporaryFiles(m_folder, QStringLiteral("[^/]+\\.lm(?:\\.png)?"));
        // With no collection file, nothing is posted back and no save is queued.
        if (!QFileInfo::exists(path)) return;
        QByteArray bytes;
        QString error;
        std::optional<PencilDrawingModel> model;
        if (readWholeFile(path, &bytes, &error)) model = decodeCollection(bytes, &error);
        if (!model) {
            qCWarning(lcStore).noquote() << "Could not load data model:" << error;
            // The damaged file is moved aside, and the collection stays empty in memory.
            setAsideDamagedFile(path, m_problems);
            return;
        }
        // The guard stops the result from reaching a store that was destroyed while the load ran.
        postToMainThread(guard, [this, model = std::move(*model)] { setLoadedDataModel(model); });
    });
}

void PencilDrawingManager::setLoadedDataModel(PencilDrawingModel model) {
    m_dataModel = std::move(model);
    // The list gets one null image per drawing, and each is filled in as its render arrives.
    m_thumbnails = QList<QImage>(m_dataModel.drawings.size());
    for (qsizetype i = 0; i < m_dataModel.drawings.size(); ++i) generateThumbnail(i);
    // The collection just read is rewritten at once, in the form encode() writes.
    saveDataModel();
}

void PencilDrawingManager::saveDataModel() {
    // The job encodes its own copy of the model, so later changes on the main thread do not affect
    // it.
    m_serializationQueue.async([path = dataModelPath(), model = m_dataModel, problems = m_problems] {
        QString error;
        if (writeFileAtomically(path, model.encode(), &error)) return;
        qCWarning(lcStore).noquote() << "Could not save data model:" << error;
        if (problems) problems->reportSaveFailed(path, error);
    });
}

// An index outside the collection is ignored.
void PencilDrawingManager::generateThumbnail(qsizetype index) {
    if (index < 0 || index >= m_dataModel.drawings.size()) return;
    // The guard is made here, on the main thread, and checked there; the job
    // itself only renders (the screen scale never changes after creation).
    QPointer<QObject> guard(this);
    // The drawing is copied into the job, and the job uses `this` only for renderThumbnail, which
    // reads m_screenScale.
    m_thumbnailQueue.async([this, guard, index, drawing = m_dataModel.drawings.at(index)] {
        const QImage image = renderThumbnail(drawing);
        postToMainThread(guard, [this, image, index] { updateThumbnail(image, index); });
    });
}

void PencilDrawingManager::updateThumbnail(const QImage& image, qsizetype index) {
    // The index is checked again on arrival, against the thumbnail list as it is then.
    if (index < 0 || index >= m_thumbnails.size()) return;
    m_thumbnails[index] = image;
    Q_EMIT thumbnailsChanged();
}

void PencilDrawingManager::waitForBackgroundWork() {
    // The serialization queue is drained before the thumbnail queue. Results already posted to the
    // main thread may still be waiting.
    m_serializationQueue.waitUntilIdle();
    m_thumbnailQueue.waitUntilIdle();
}

}  // namespace copybook
