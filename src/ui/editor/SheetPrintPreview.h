#pragma once

#include "ui/editor/SheetPrinter.h"

#include <QPageSize>
#include <QPrintPreviewDialog>

namespace copybook::ui {

// The pages of a sheet as the printer will get them, on the chosen paper;
// the dialog's own print button leads to the desktop print dialog. The
// pages are drawn by `SheetPrinter`, for the preview and for the printer
// alike. `failed` is sent when a printer cannot start.
class SheetPrintPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    SheetPrintPreview(const SheetPrinter& sheet, const QPageSize& paper, QWidget* parent = nullptr);

    // Draws the sheet on `printer`: the pages drawn, 0 when it could not start.
    int render(QPrinter* printer);
    int pagesDrawn() const { return m_pagesDrawn; }

Q_SIGNALS:
    void failed();

private:
    SheetPrinter m_sheet;
    int m_pagesDrawn = 0;
};

}  // namespace copybook::ui
