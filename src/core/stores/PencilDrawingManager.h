#pragma once

#include "core/ink/Drawing.h"
#include "core/stores/PencilDrawingModel.h"
#include "core/util/SerialQueue.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace copybook {

// Writes and reads drawing files, and keeps the drawing collection
// ("InkhavenMasterDraw.data" in a folder, Documents for the app) with one
// thumbnail per drawing. The collection and the thumbnails belong to the main thread; file work runs on the
// serial queue and thumbnails render on their own queue, each job with its own copy, and every result comes
// back on the main thread.
class FileProblems;

class PencilDrawingManager : public QObject {
    Q_OBJECT
public:
    static constexpr double kCanvasWidth = 768;
    static constexpr double kThumbnailWidth = 192;
    static constexpr double kThumbnailHeight = 256;

    // `screenScale`: device pixels per point; by default the primary
    // screen's, or 1 without a screen. Starts loading the collection.
    // `problems` (when given) hears of a set-aside collection or a failed
    // save of it; it must outlive the store.
    explicit PencilDrawingManager(QString folder, std::optional<double> screenScale = std::nullopt,
                                  FileProblems* problems = nullptr, QObject* parent = nullptr);
    ~PencilDrawingManager() override;

    using Completion = std::function<void(bool ok, const QString& error)>;
    // Saves a copy of `drawing` to `path` (atomically) in the background; the
    // completion runs on the main thread, unless `context` (when given) is
    // gone by then.
    void saveDrawing(const QString& path, const Drawing& drawing, Completion completion,
                     QObject* context = nullptr);
    // Nothing when there is no file (silently) or it is no drawing (logged).
    std::optional<Drawing> loadDrawing(const QString& path) const;

    const PencilDrawingModel& dataModel() const { return m_dataModel; }
    const QList<QImage>& thumbnails() const { return m_thumbnails; }

    void generateThumbnail(qsizetype index);
    void updateThumbnail(const QImage& image, qsizetype index);

    QString dataModelPath() const;
    double screenScale() const { return m_screenScale; }
    // What a thumbnail or a draft preview shows: the canvas width at the
    // thumbnail's aspect (768 × 1024 points), at a quarter of the screen scale.
    static QRectF thumbnailSourceRect();
    double thumbnailScale() const { return m_screenScale * kThumbnailWidth / kCanvasWidth; }
    // The rectangle rendered at thumbnailScale(), tagged with the screen scale
    // so that it measures 192 × 256 points.
    QImage renderThumbnail(const Drawing& drawing) const;

    // Blocks until both queues have run everything queued so far (results
    // for the main thread may still be pending in its event queue).
    void waitForBackgroundWork();

Q_SIGNALS:
    // After each thumbnail arrives, on the main thread.
    void thumbnailsChanged();

private:
    void loadDataModel();
    void setLoadedDataModel(PencilDrawingModel model);
    void saveDataModel();

    QString m_folder;
    FileProblems* m_problems;
    double m_screenScale = 1;
    PencilDrawingModel m_dataModel;
    QList<QImage> m_thumbnails;
    SerialQueue m_thumbnailQueue;
    SerialQueue m_serializationQueue;
};

}  // namespace copybook
