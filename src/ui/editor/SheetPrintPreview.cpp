#include "editor/SheetPrintPreview.h"

#include "editor/SheetPrinter.h"

#include <QPrinter>

namespace copybook::ui {

SheetPrintPreview::SheetPrintPreview(const BookConfig& config, bool dePunctuation, const QPageSize& paper,
                                     QWidget* parent)
    : QPrintPreviewDialog(parent), m_config(config), m_dePunctuation(dePunctuation) {
    setWindowTitle(qtTrId("print"));
    printer()->setPageSize(paper);
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { render(target); });
}

int SheetPrintPreview::render(QPrinter* printer) {
    m_pagesDrawn = SheetPrinter(m_config, ModeType::mh, m_dePunctuation).print(*printer);
    if (m_pagesDrawn == 0) Q_EMIT failed();
    return m_pagesDrawn;
}

}  // namespace copybook::ui
