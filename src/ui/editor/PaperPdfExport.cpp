/*
 * Asks which paper to use, then hands the sheet to its own export task with that paper set; the
 * task's finished, progress and failed signals drive the busy display and the written signal.
 * Without alerts, the locale's default paper is written at once. choosePaper does nothing while a
 * task is running.
 */
#include "ui/editor/PaperPdfExport.h"

#include "core/sheet/PaperSizes.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/Hud.h"

#include <QPointer>

namespace copybook::ui {

PaperPdfExport::PaperPdfExport(AlertHelper* alerts, Hud* hud, QObject* parent)
    : QObject(parent), m_alerts(alerts), m_hud(hud), m_task(new SheetExportTask(this)) {
    connect(m_task, &SheetExportTask::finished, this, [this](const QString& path) {
        if (m_hud) m_hud->dismiss();
        Q_EMIT written(path);
    });
    // A long sheet takes many pages: the busy display counts them up.
    connect(m_task, &SheetExportTask::progress, this, [this](double fraction) {
        if (m_hud) m_hud->showBusyProgress(qtTrId("exporting"), fraction);
    });
    connect(m_task, &SheetExportTask::failed, this, [this](const QString& reason) {
        qWarning("PDF for printing failed: %s", qPrintable(reason));
        if (m_hud) m_hud->showError(qtTrId("export_failed"));
    });
}

QString PaperPdfExport::paperTitle(const QPageSize& paper) {
    return paper.id() == QPageSize::Letter ? qtTrId("paper_letter") : qtTrId("paper_a4");
}

void PaperPdfExport::choosePaper(const SheetExportTask::Request& request, QWidget* anchor) {
    if (isRunning()) return;
    if (!m_alerts) {
        write(request, PaperSizes::defaultFor(locale));
        return;
    }
    QList<AlertAction> papers;
    // The actions may fire after this object is gone, so each holds a guarded pointer and does
    // nothing once it is null.
    QPointer<PaperPdfExport> self(this);
    for (const QPageSize& paper : PaperSizes::offeredFor(locale))
        papers.append({paperTitle(paper), [self, request, paper] {
                           if (self) self->write(request, paper);
                       }});
    m_alerts->showActions(qtTrId("pdf_for_printing"), qtTrId("paper_choice_message"), papers, anchor);
}

void PaperPdfExport::write(SheetExportTask::Request request, const QPageSize& paper) {
    request.kind = SheetExportTask::Kind::paperPdf;
    request.paper = paper;
    // When start reports false nothing is shown; otherwise the busy display stays up until the
    // finished or failed handler replaces it.
    if (!m_task->start(request)) return;
    if (m_hud) m_hud->showBusy(qtTrId("exporting"));
}

}  // namespace copybook::ui
