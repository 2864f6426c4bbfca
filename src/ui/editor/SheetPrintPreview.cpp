#include "editor/SheetPrintPreview.h"

#include "editor/SheetPrinter.h"

#include <QPrinter>
#include <QWidget>

namespace copybook::ui {

SheetPrintPreview::SheetPrintPreview(const BookConfig& config, bool dePunctuation, const QPageSize& paper,
                                     QWidget* parent)
    : QPrintPreviewDialog(parent), m_config(config), m_dePunctuation(dePunctuation) {
    setWindowTitle(qtTrId("print"));
    printer()->setPageSize(paper);
    // Big enough to read a page, never bigger than the window it is for.
    if (parent) resize(parent->window()->size() * 0.9);
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { render(target); });
}

int SheetPrintPreview::render(QPrinter* printer) {
    m_pagesDrawn = SheetPrinter(m_config, ModeType::mh, m_dePunctuation).print(*printer);
    if (m_pagesDrawn == 0) Q_EMIT failed();
    return m_pagesDrawn;
}

}  // namespace copybook::ui
