/*
 * Prints a sheet by building a fresh renderer and paginator from the stored configuration on each
 * call. It uses the printer's page size and orientation, then paints every page in points, scaled
 * to the printer's resolution.
 */
#include "ui/editor/SheetPrinter.h"

#include "core/sheet/SheetPaginator.h"
#include "core/sheet/SheetRenderer.h"

#include <QPainter>
#include <QPrinter>

namespace copybook::ui {

int SheetPrinter::print(QPrinter& printer) const {
    const QPageLayout layout = printer.pageLayout();
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    const double margin = SheetPaginator::pointsFromMillimetres(kMarginMm);
    // A stored width of 0 lays the text out anew at the printable width of this page size and
    // orientation.
    const double width = m_layoutWidth > 0
                             ? m_layoutWidth
                             : SheetPaginator::printableWidth(layout.pageSize(), landscape, margin);
    const SheetRenderer renderer(m_config, m_mode, m_dePunctuation, width);
    const SheetPaginator paginator(renderer, layout.pageSize(), landscape, margin, m_footer);
    // The paginator places its own margin: the printer draws edge to edge.
    printer.setFullPage(true);
    QPainter painter;
    // If the painter cannot begin, nothing is printed and 0 is returned; `SheetPrintPreview` turns
    // that 0 into `failed`.
    if (!painter.begin(&printer)) return 0;
    // Painted in points, whatever the printer's resolution.
    const double scale = printer.resolution() / 72.0;
    const int count = int(paginator.pages().size());
    for (int i = 0; i < count; ++i) {
        // A new page is started only between pages, so the printer never ends with a blank page.
        if (i > 0) printer.newPage();
        // Save and restore keep the scale from compounding from one page to the next.
        painter.save();
        painter.scale(scale, scale);
        paginator.paintPage(painter, i, false);
        painter.restore();
    }
    painter.end();
    return count;
}

}  // namespace copybook::ui
