/*
 * Writes one export of a sheet on a thread-pool thread started by `QtConcurrent::run`. A paper PDF
 * goes through `SheetPaginator`, while a plain PDF or PNG goes through `SheetExporter`. Progress
 * and the final result are posted back to the main thread through a `QPointer` to the task.
 * `m_running` is raised in `start` and lowered only in the posted result, so a second export
 * cannot begin until the first has reported.
 */
#include "ui/editor/SheetExportTask.h"

#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetPaginator.h"
#include "core/sheet/SheetRenderer.h"
#include "core/util/MainThread.h"
#include "ui/editor/SheetPrinter.h"

#include <QPointer>
#include <QtConcurrent>

namespace copybook::ui {

SheetExportTask::SheetExportTask(QObject* parent) : QObject(parent) {}

// Waiting here keeps the worker from still running once the object is gone.
SheetExportTask::~SheetExportTask() { waitForFinished(); }

void SheetExportTask::waitForFinished() {
    if (m_future.isValid()) m_future.waitForFinished();
}

bool SheetExportTask::start(const Request& request) {
    // One export at a time: a second `start` returns false and leaves the running one untouched.
    if (m_running) return false;
    m_running = true;
    QPointer<QObject> self(this);
    // The lambda copies `request`, so the worker reads its own configuration even if the caller's
    // changes afterwards.
    m_future = QtConcurrent::run([self, request] {
        QString error;
        bool ok = false;
        bool imageTooLarge = false;
        // Every kind counts up on the busy display: a long sheet takes a while.
        auto progress = [self](double fraction) {
            postToMainThread(self, [self, fraction] {
                Q_EMIT static_cast<SheetExportTask*>(self.data())->progress(fraction);
            });
        };
        if (request.kind == Kind::paperPdf) {
            const double margin = SheetPaginator::pointsFromMillimetres(SheetPrinter::kMarginMm);
            // The editor's rows, scaled to the paper: never laid out anew.
            const double width = request.width > 0
                                     ? request.width
                                     : SheetPaginator::printableWidth(request.paper, false, margin);
            const SheetRenderer renderer(request.config, request.mode, request.dePunctuation, width);
            ok = SheetPaginator(renderer, request.paper, false, margin, request.footer)
                     .writePdf(request.path, &error, progress);
        } else {
            SheetRenderer renderer(request.config, request.mode, request.dePunctuation, request.width);
            renderer.setGlyphCache(request.glyphCache);
            const SheetExporter exporter(renderer, request.footer);
            if (request.kind == Kind::pdf) {
                ok = exporter.writePdf(request.path, &error, progress);
            } else if (const QString problem = exporter.pngLimitProblem(request.scale); !problem.isEmpty()) {
                error = problem;
                imageTooLarge = true;
            } else {
                ok = exporter.writePng(request.path, request.scale, &error, progress);
            }
        }
        // The result and the path are captured as copies, and the flag is lowered before either
        // signal, so a slot reacting to `finished` or `failed` may start another export.
        postToMainThread(self, [self, ok, error, imageTooLarge, path = request.path] {
            auto* task = static_cast<SheetExportTask*>(self.data());
            task->m_running = false;
            if (ok)
                Q_EMIT task->finished(path);
            else
                Q_EMIT task->failed(error, imageTooLarge);
        });
    });
    return true;
}

}  // namespace copybook::ui
