/*
 * Registers as the screenshot service's delegate while the watched screen is shown and drops out
 * when it hides. On request it copies the canvas's drawing and visible geometry on the main
 * thread, renders a full-page PDF on a worker thread, and answers on the main thread.
 */
#include "ui/practice/PracticeScreenshotDelegate.h"

#include "core/ink/FullPagePdf.h"
#include "core/util/MainThread.h"
#include "ui/practice/StylusCanvasView.h"

#include <QEvent>
#include <QWidget>
#include <QtConcurrent>

namespace copybook::ui {

PracticeScreenshotDelegate::PracticeScreenshotDelegate(QWidget* screen, StylusCanvasView* canvas,
                                                       ScreenshotService* service)
    : QObject(screen), m_canvas(canvas), m_service(service) {
    screen->installEventFilter(this);
    // A screen already visible at construction sends no further Show event, so it registers here.
    if (m_service && screen->isVisible()) m_service->setDelegate(this);
}

PracticeScreenshotDelegate::~PracticeScreenshotDelegate() {
    // The guarded pointer is null once the service is gone, so nothing is dropped then.
    if (m_service) m_service->dropDelegate(this);
}

bool PracticeScreenshotDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (m_service && event->type() == QEvent::Show) m_service->setDelegate(this);
    if (m_service && event->type() == QEvent::Hide) m_service->dropDelegate(this);
    // Only watches; the event is never consumed.
    return QObject::eventFilter(watched, event);
}

void PracticeScreenshotDelegate::generatePdfRepresentation(
    std::function<void(std::optional<PdfRepresentation>)> completion) {
    if (!m_canvas) {
        // Even without a canvas the answer comes later through the main thread, never inside this
        // call.
        postToMainThread([completion] { completion(std::nullopt); });
        return;
    }
    const Drawing drawing = m_canvas->drawing();
    const QSizeF page = FullPagePdf::pageSize(drawing);
    // The visible rect is in content coordinates: its top is the canvas's scroll offset.
    const QRectF visible(0, m_canvas->contentOffset(), m_canvas->width(), m_canvas->height());
    const QRectF rect = FullPagePdf::visibleRect(page, visible, m_canvas->width());
    // The completion goes back through the main thread whoever is left to
    // receive it: the service keeps track of its own lifetime.
    (void)QtConcurrent::run([drawing, page, rect, completion] {
        PdfRepresentation answer{FullPagePdf::render(drawing, page), 0, rect};
        postToMainThread([answer, completion] {
            // Empty rendered data is answered as no representation.
            completion(answer.data.isEmpty() ? std::nullopt : std::optional<PdfRepresentation>(answer));
        });
    });
}

}  // namespace copybook::ui
