/*
 * Runs one practice PDF export at a time. start copies the request, fills the footer's store
 * address from the settings, shows the busy display and writes the tall or paper page on a worker
 * thread. The outcome comes back on the main thread, which clears the running flag and then either
 * offers the file and emits finished, or shows the error and emits failed. The destructor blocks
 * until a running write ends.
 */
#include "ui/practice/PracticePdfExport.h"

#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"
#include "core/util/MainThread.h"
#include "ui/editor/ExportFlow.h"
#include "ui/shell/Hud.h"

#include <QPrinter>
#include <QtConcurrent>

namespace copybook::ui {

PracticePdfExport::PracticePdfExport(const ScreenServices& services, ExportFlow* flow, QObject* parent)
    : QObject(parent), m_services(services), m_flow(flow) {}

PracticePdfExport::~PracticePdfExport() { waitForFinished(); }

void PracticePdfExport::waitForFinished() {
    // A future never started is not valid, so with no export begun this returns at once.
    if (m_future.isValid()) m_future.waitForFinished();
}

QString PracticePdfExport::pathFor(const AppPaths& paths, const QString& fontName, Page page) {
    const QString name = plainFileNameFrom(fontName, QStringLiteral("Copybook"));
    // A paper export never replaces the tall one the user may still share.
    const QString kind =
        page == Page::paper ? QStringLiteral(" practice (paper)") : QStringLiteral(" practice");
    // For example, if the plain name comes out as "Kai", a paper export goes to the tmp folder as
    // "Kai practice (paper).pdf".
    return paths.tmp() + QLatin1Char('/') + name + kind + QStringLiteral(".pdf");
}

bool PracticePdfExport::start(const Request& asked) {
    // A second start while one runs changes nothing, not even the busy display.
    if (m_running) return false;
    // The footer's QR code leads to the configured store.
    Request request = asked;
    if (m_services.appSettings)
        request.sheet.footer.storeAddress =
            m_services.appSettings->value(QString::fromLatin1(settings_keys::storeAddress));
    // Set before the worker starts and cleared only in the main-thread reply, so isRunning stays
    // true for the whole write.
    m_running = true;
    //: Busy text while an export is written
    if (m_services.hud) m_services.hud->showBusy(qtTrId("exporting"));
    QPointer<QObject> self(this);
    // The worker holds its own copy of the request and only a guarded pointer to this object; it
    // touches the object only through the posted reply.
    m_future = QtConcurrent::run([self, request] {
        QString error;
        bool ok = false;
        {
            const PracticePdfWriter writer(request.sheet, request.drawing);
            ok = request.page == Page::paper ? writer.writePaper(request.path, request.paper, &error)
                                             : writer.writeTall(request.path, &error);
        }
        postToMainThread(self, [self, ok, error, request] {
            auto* task = static_cast<PracticePdfExport*>(self.data());
            task->m_running = false;
            if (ok) {
                // The file is offered before finished is emitted, so listeners hear of it after
                // the share step.
                task->share(request.path, request);
                Q_EMIT task->finished(request.path);
                return;
            }
            // The writer's error text goes only to the log; the user sees the translated
            // "export_failed".
            qWarning("practice export failed: %s", qPrintable(error));
            //: Shown when an export could not be written
            if (task->m_services.hud) task->m_services.hud->showError(qtTrId("export_failed"));
            Q_EMIT task->failed(error);
        });
    });
    return true;
}

ShareDialog* PracticePdfExport::shareDialog() const { return m_flow ? m_flow->shareDialog() : nullptr; }

void PracticePdfExport::share(const QString& path, const Request& request) {
    // Without a flow the file is still written and finished still fires; it is just not offered.
    if (!m_flow) return;
    // Printing lays the practice out on the printer's own paper, as the
    // paper PDF does.
    m_flow->share(path, [request](QPrinter& printer) {
        printer.setFullPage(true);
        const QPageLayout layout = printer.pageLayout();
        // Each print builds a fresh writer from the captured request and hands paintPaper the
        // printer's page size and whether the page is landscape.
        return PracticePdfWriter(request.sheet, request.drawing)
            .paintPaper(printer, layout.pageSize(), layout.orientation() == QPageLayout::Landscape);
    });
}

}  // namespace copybook::ui
