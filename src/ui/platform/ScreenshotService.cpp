/*
 * Turns the shortcut keys into one request to the current delegate and its asynchronous answer
 * into fullPageReady or fullPageFailed. m_pending allows one request at a time until the
 * completion runs.
 */
#include "ui/platform/ScreenshotService.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace copybook::ui {

ScreenshotService::ScreenshotService(QObject* parent) : QObject(parent) {}

ScreenshotService::~ScreenshotService() = default;

void ScreenshotService::dropDelegate(ScreenshotServiceDelegate* delegate) {
    // Comparing first keeps a newer delegate when an older screen leaves late.
    if (m_delegate == delegate) m_delegate = nullptr;
}

void ScreenshotService::installTrigger(QWidget* window) {
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Print), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}) {
        auto* shortcut = new QShortcut(keys, window);
        // Window context: the keys work in the window and all it shows.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &ScreenshotService::requestFullPage);
    }
}

bool ScreenshotService::requestFullPage() {
    if (!m_delegate || m_pending) return false;
    m_pending = true;
    // The completion may run after this service is gone; the guard then drops the answer.
    QPointer<ScreenshotService> self(this);
    m_delegate->generatePdfRepresentation([self](std::optional<PdfRepresentation> answer) {
        if (!self) return;
        self->m_pending = false;
        // An answer with empty data counts as a failure.
        if (answer && !answer->data.isEmpty())
            Q_EMIT self->fullPageReady(*answer);
        else
            Q_EMIT self->fullPageFailed();
    });
    return true;
}

}  // namespace copybook::ui
