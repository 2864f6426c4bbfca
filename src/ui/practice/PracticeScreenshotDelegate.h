#pragma once

#include "ui/platform/ScreenshotService.h"

#include <QObject>
#include <QPointer>

namespace copybook::ui {

class StylusCanvasView;

// Answers full-page screenshots for the practice screen while it is shown:
// it registers with the service when the screen appears and drops out when
// the screen leaves. The page is the handwriting alone, rendered off the
// main thread from a copy of the drawing and the canvas's geometry taken
// when asked.
class PracticeScreenshotDelegate : public QObject, public ScreenshotServiceDelegate {
    Q_OBJECT
public:
    // `screen` is watched for showing and hiding; `canvas` gives the page.
    PracticeScreenshotDelegate(QWidget* screen, StylusCanvasView* canvas, ScreenshotService* service);
    ~PracticeScreenshotDelegate() override;

    void generatePdfRepresentation(std::function<void(std::optional<PdfRepresentation>)> completion) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<StylusCanvasView> m_canvas;
    QPointer<ScreenshotService> m_service;
};

}  // namespace copybook::ui
