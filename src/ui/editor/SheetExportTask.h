#pragma once

#include "core/model/BookConfig.h"
#include "core/model/ModeType.h"
#include "core/sheet/WatermarkFooter.h"

#include <QFuture>
#include <QObject>
#include <QPageSize>
#include <QString>

namespace copybook {
class GlyphCache;
}

namespace copybook::ui {

// Writes one export of a sheet off the main thread, from its own copy of
// the configuration and its own renderer (laid out exactly as the preview
// lays it out), so the editor stays responsive and its preview is never
// touched. Results come back on the main thread; none comes once the task
// is gone.
class SheetExportTask : public QObject {
    Q_OBJECT
public:
    // `paperPdf` deals the sheet onto pages of `paper`: the preview's rows
    // (laid out at `width`) scaled to the paper's printable width, or laid
    // out at that width when `width` is 0.
    enum class Kind { pdf, png, paperPdf };
    struct Request {
        BookConfig config;
        ModeType mode = ModeType::mh;
        bool dePunctuation = false;
        double width = 0;  // the preview's sheet width
        Kind kind = Kind::pdf;
        QString path;
        double scale = 2;  // pixels per point of a PNG
        QPageSize paper = QPageSize(QPageSize::A4);
        // What a PNG's glyphs are copied from; null draws outlines.
        GlyphCache* glyphCache = nullptr;
        SheetFooter footer;
    };

    explicit SheetExportTask(QObject* parent = nullptr);
    ~SheetExportTask() override;

    // False when an export is already running.
    bool start(const Request& request);
    bool isRunning() const { return m_running; }
    // Waits for the running export (tests, shutdown).
    void waitForFinished();

Q_SIGNALS:
    void progress(double fraction);
    void finished(const QString& path);
    // `imageTooLarge`: a PNG beyond the pixel budget, refused before any
    // painting; a PDF would do.
    void failed(const QString& reason, bool imageTooLarge);

private:
    bool m_running = false;
    QFuture<void> m_future;
};

}  // namespace copybook::ui
