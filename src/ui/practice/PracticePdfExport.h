#pragma once

#include "core/ink/Drawing.h"
#include "core/ink/PracticePdfWriter.h"
#include "ui/widgets/ShareDialog.h"

#include "ui/shell/ScreenServices.h"

#include <QFuture>
#include <QObject>
#include <QPageSize>
#include <QPointer>
#include <QString>

namespace copybook::ui {

class ExportFlow;

// Writes the practised sheet as a PDF off the main thread, from its own
// copies of the sheet and the drawing, with the busy display up meanwhile;
// then offers the file through the export flow, or says "export_failed".
class PracticePdfExport : public QObject {
    Q_OBJECT
public:
    enum class Page { tall, paper };
    struct Request {
        PracticePdfWriter::Sheet sheet;
        Drawing drawing;
        Page page = Page::tall;
        QPageSize paper;
        QString path;
    };

    // `flow` offers the written file; it must outlive the export.
    PracticePdfExport(const ScreenServices& services, ExportFlow* flow, QObject* parent);
    ~PracticePdfExport() override;

    // False when an export is already running.
    bool start(const Request& request);
    bool isRunning() const { return m_running; }
    void waitForFinished();
    ShareDialog* shareDialog() const;

    // The file of a practice PDF in the home's tmp folder (`paths`), named
    // after the sheet's font.
    static QString pathFor(const AppPaths& paths, const QString& fontName, Page page);

Q_SIGNALS:
    void finished(const QString& path);
    void failed(const QString& reason);

private:
    void share(const QString& path, const Request& request);

    ScreenServices m_services;
    ExportFlow* m_flow;
    bool m_running = false;
    QFuture<void> m_future;
};

}  // namespace copybook::ui
