#pragma once

#include "ui/editor/SheetExportTask.h"

#include <QLocale>
#include <QObject>
#include <QPageSize>

class QWidget;

namespace copybook::ui {

class AlertHelper;
class Hud;

// "PDF for printing": asks for the paper (the region's paper first), then
// writes the sheet dealt onto pages of that paper, off the main thread,
// under the busy display. `written` hands the finished file on; a failure
// shows "export_failed". The sheet on screen is never touched.
class PaperPdfExport : public QObject {
    Q_OBJECT
public:
    PaperPdfExport(AlertHelper* alerts, Hud* hud, QObject* parent = nullptr);

    // Decides which paper is offered first.
    QLocale locale = QLocale::system();

    // `request` says what to write and where; its paper is the one chosen.
    void choosePaper(const SheetExportTask::Request& request, QWidget* anchor);
    void write(SheetExportTask::Request request, const QPageSize& paper);
    bool isRunning() const { return m_task->isRunning(); }
    // The export's task, whose progress the busy display shows.
    SheetExportTask* task() const { return m_task; }
    void waitForFinished() { m_task->waitForFinished(); }

    static QString paperTitle(const QPageSize& paper);

Q_SIGNALS:
    void written(const QString& path);

private:
    AlertHelper* m_alerts;
    Hud* m_hud;
    SheetExportTask* m_task;
};

}  // namespace copybook::ui
