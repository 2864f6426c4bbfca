#include "ui/editor/SheetPrintPreview.h"

#include <QPrinter>
#include <QWidget>

namespace copybook::ui {

SheetPrintPreview::SheetPrintPreview(const SheetPrinter& sheet, const QPageSize& paper, QWidget* parent)
    : QPrintPreviewDialog(parent), m_sheet(sheet) {
    setWindowTitle(qtTrId("print"));
    printer()->setPageSize(paper);
    // Big enough to read a page, never bigger than the window it is for.
    if (parent) resize(parent->window()->size() * 0.9);
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { render(target); });
}

int SheetPrintPreview::render(QPrinter* printer) {
    m_pagesDrawn = m_sheet.print(*printer);
    if (m_pagesDrawn == 0) Q_EMIT failed();
    return m_pagesDrawn;
}

}  // namespace copybook::ui
