/*
 * Turns a practice sheet and its drawing into PDF output: one tall page, paper pages, or a
 * thumbnail image. A SheetRenderer built once from the sheet's settings paints the background,
 * header, rows and text. paintStrokes then lays the drawing over them, scaled from its 768-point
 * width to the renderer's width. The tall pages come from tallHeight and tallPages, and the paper
 * pages from a SheetPaginator over a scaled-paper plan. The output files go through QSaveFile,
 * which is cancelled when painting cannot start.
 */
#include "core/ink/PracticePdfWriter.h"

#include "core/ink/StrokeRenderer.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetPaginator.h"
#include "core/sheet/SheetRenderer.h"
#include "core/sheet/TallPageCuts.h"
#include "core/sheet/WatermarkFooter.h"
#include "core/util/AtomicFile.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>
#include <limits>

namespace copybook {

namespace {

// The paper seen from the sheet: the sheet keeps the width the screen laid
// it out at, so the paper is scaled up (or down) to it instead, and the
// whole page is painted at `scale` onto the real paper.
struct PaperPlan {
    double scale = 1;   // paper points per sheet point
    double margin = 0;  // in sheet points
    QPageSize sheetPaper;
};

// Example: a paper width of 600, a margin of 30 and a layoutWidth of 450 give scale 540 / 450 =
// 1.2 and a margin of 25 sheet points. The sheet's paper is the real paper divided by 1.2, so it
// is 500 points wide.
PaperPlan planFor(const QPageSize& paper, bool landscape, double layoutWidth) {
    const double margin = SheetPaginator::pointsFromMillimetres(PracticePdfWriter::kPaperMarginMm);
    // Already turned: the sheet's paper is handed on upright.
    const QSizeF size = SheetPaginator::paperSize(paper, landscape);
    PaperPlan plan;
    plan.scale = (size.width() - 2 * margin) / layoutWidth;
    plan.margin = margin / plan.scale;
    plan.sheetPaper = QPageSize(size / plan.scale, QPageSize::Point, QString(), QPageSize::ExactMatch);
    return plan;
}

// On failure, the path and the file's own reason are written into *error.
bool startPdf(QSaveFile& file, const QString& path, QString* error) {
    if (file.open(QIODevice::WriteOnly)) return true;
    *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
}

}  // namespace

PracticePdfWriter::PracticePdfWriter(Sheet sheet, Drawing drawing)
    : m_sheet(std::move(sheet)), m_drawing(std::move(drawing)) {
    // This is built from the members, not the parameters, because the parameters have been moved
    // from.
    m_renderer = std::make_unique<SheetRenderer>(m_sheet.config, m_sheet.mode, m_sheet.dePunctuation,
                                                 m_sheet.layoutWidth);
    m_renderer->setTextHidden(m_sheet.textHidden);
    m_renderer->setGlyphCache(m_sheet.glyphCache);
}

PracticePdfWriter::~PracticePdfWriter() = default;

// Example: a renderer width of 600 gives 600 / 768 = 0.78125 sheet points per drawing point.
double PracticePdfWriter::drawingScale() const { return m_renderer->width() / kDrawingWidth; }

double PracticePdfWriter::lowestStrokeOnSheet() const {
    // An empty drawing counts as reaching no lower than the top.
    return m_drawing.isEmpty() ? 0 : std::max(0.0, m_drawing.bounds().bottom() * drawingScale());
}

double PracticePdfWriter::tallHeight() const {
    double rows = m_renderer->rowsHeight();
    const SheetLayout& l = m_renderer->layout();
    const double pitch = l.rowHeight + l.space;
    const double lowest = lowestStrokeOnSheet();
    // Writing below the text keeps the rows it was written on.
    if (lowest > rows) rows = pitch > 0 ? std::ceil(lowest / pitch) * pitch : lowest;
    return rows + kFooterHeight;
}

QList<QPair<double, double>> PracticePdfWriter::tallPages() const {
    const SheetLayout& l = m_renderer->layout();
    const double total = tallHeight();
    // The rows go on under the writing, so every cut falls between rows
    // (which start under the worksheet's header).
    return tallPageCuts(total, SheetExporter::kMaxPdfPageHeight, l.rowHeight + l.space, total,
                        m_renderer->ruledRowTop(0));
}

// The painter is scaled by k, so the clip given to the stroke renderer is divided back into
// drawing points. With k = 0.78125, a sheet clip 800 points tall covers 1024 drawing points.
void PracticePdfWriter::paintStrokes(QPainter& painter, const QRectF& sheetClip) const {
    const double k = drawingScale();
    painter.save();
    painter.setClipRect(sheetClip, Qt::IntersectClip);
    painter.scale(k, k);
    StrokeRenderer::render(
        painter, m_drawing,
        QRectF(sheetClip.x() / k, sheetClip.y() / k, sheetClip.width() / k, sheetClip.height() / k));
    painter.restore();
}

void PracticePdfWriter::paintWrittenSheet(QPainter& painter, const QRectF& sheet, double sheetBottom) const {
    painter.save();
    // The clip is restored before the strokes are painted, so only paintStrokes' own clip, the
    // same rectangle, bounds the handwriting. The handwriting comes last, over the text.
    painter.setClipRect(sheet, Qt::IntersectClip);
    m_renderer->paintBackground(painter, sheet);
    m_renderer->paintHeader(painter, sheet);
    m_renderer->paintRows(painter, sheet, sheetBottom);
    m_renderer->paintText(painter, sheet, m_renderer->textOrigin());
    painter.restore();
    paintStrokes(painter, sheet);
}

bool PracticePdfWriter::writeTall(const QString& path, QString* error) const {
    QSaveFile file(path);
    if (!startPdf(file, path, error)) return false;
    const auto pages = tallPages();
    const double width = m_renderer->width();
    const double sheetBottom = tallHeight() - kFooterHeight;
    {
        QPdfWriter writer(&file);
        writer.setResolution(72);  // one unit is one point
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Copybook"));
        writer.setTitle(m_sheet.config.font.name.value_or(QStringLiteral("Copybook")));
        auto pageSizeOf = [&](const QPair<double, double>& page) {
            return QPageSize(QSizeF(width, page.second - page.first), QPageSize::Point, QString(),
                             QPageSize::ExactMatch);
        };
        // The first page's size has to be set before the painter begins. Each later page's size is
        // set before newPage().
        writer.setPageSize(pageSizeOf(pages.first()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            *error = QStringLiteral("cannot start the PDF");
            file.cancelWriting();
            return false;
        }
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(pageSizeOf(pages[i]));
                writer.newPage();
            }
            const QRectF page(0, pages[i].first, width, pages[i].second - pages[i].first);
            const QRectF sheet = page.intersected(QRectF(0, 0, width, sheetBottom));
            painter.save();
            // Each page shows the sheet from page.top(), so the sheet's coordinates are shifted up
            // by that amount. A page lying wholly in the footer has an empty sheet part.
            painter.translate(0, -page.top());
            if (!sheet.isEmpty()) paintWrittenSheet(painter, sheet, sheetBottom);
            // The footer is painted on any page that reaches past the rows, always at sheetBottom.
            if (page.bottom() > sheetBottom)
                paintWatermarkFooter(painter, m_sheet.footer, width, sheetBottom, std::nullopt);
            painter.restore();
        }
        painter.end();
    }
    return commitSaveFile(file, error);
}

QImage PracticePdfWriter::thumbnail(QSizeF size, double devicePixelRatio) const {
    const double width = m_renderer->width();
    if (width <= 0 || size.isEmpty()) return {};
    const double scale = size.width() / width;
    const double height = size.height() / scale;
    double top = 0;
    if (!m_drawing.isEmpty()) {
        const double k = drawingScale();
        const QRectF ink = m_drawing.bounds();
        const SheetLayout& l = m_renderer->layout();
        // The row above the writing (copying's model) when there is room
        // for both, else as much of it as leaves the writing in sight.
        const double inkTop = ink.top() * k;
        // The picture moves down only when the writing's bottom would fall outside it. Example:
        // height 400, ink from 500 to 700 and a pitch of 60 give top = max(500 − 60, 500 − 160) =
        // 440.
        if (ink.bottom() * k > height)
            top = std::max(0.0, std::max(inkTop - (l.rowHeight + l.space), inkTop - 0.4 * height));
    }
    QImage image((size * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    painter.translate(0, -top);
    const QRectF sheet(0, top, width, height);
    // The rows go on at least to the picture's foot, even past the tall sheet's bottom.
    paintWrittenSheet(painter, sheet, std::max(tallHeight() - kFooterHeight, sheet.bottom()));
    return image;
}

int PracticePdfWriter::paperPageCount(const QPageSize& paper) const {
    const PaperPlan plan = planFor(paper, false, m_renderer->width());
    const double advance = m_renderer->layout().lineAdvance();
    // The tiny subtraction keeps a stroke ending exactly on a line, such as 300 / 50 = 6, from
    // counting as 7 through rounding noise.
    const int lines = advance > 0 ? int(std::ceil(lowestStrokeOnSheet() / advance - 1e-9)) : 0;
    // The page count is always for portrait paper, whatever paintPaper is later asked to do.
    return int(SheetPaginator(*m_renderer, plan.sheetPaper, false, plan.margin, m_sheet.footer, lines)
                   .pages()
                   .size());
}

int PracticePdfWriter::paintPaper(QPagedPaintDevice& device, const QPageSize& paper, bool landscape) const {
    const PaperPlan plan = planFor(paper, landscape, m_renderer->width());
    const SheetLayout& l = m_renderer->layout();
    const double advance = l.lineAdvance();
    // The rows written on below the text get pages too.
    const int lines = advance > 0 ? int(std::ceil(lowestStrokeOnSheet() / advance - 1e-9)) : 0;
    const SheetPaginator paginator(*m_renderer, plan.sheetPaper, false, plan.margin, m_sheet.footer, lines);
    const QSizeF page = paginator.pageSize();
    const auto& pages = paginator.pages();

    QPainter painter;
    if (!painter.begin(&device)) return 0;
    // Converts points to device pixels; a 72-dpi PDF writer gives 1.
    const double dots = device.logicalDpiX() / 72.0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0) device.newPage();
        painter.save();
        painter.scale(dots * plan.scale, dots * plan.scale);
        paginator.paintPage(painter, int(i), false);
        // A page's handwriting: from its first row down to where the next
        // page's first row starts, so what was written in a spacer stays
        // with the row above it; nothing past the paper's edge.
        const double top = pages[i].firstLine * advance;
        const double next =
            i + 1 < pages.size() ? pages[i + 1].firstLine * advance : std::numeric_limits<double>::infinity();
        // The paper page in sheet points begins one margin above the page's first row. With a top
        // of 500, a margin of 25 and a page height of 700, the page ends at 1175.
        const double pageBottom = top - plan.margin + page.height();
        painter.translate(plan.margin, plan.margin - top);
        // The clip starts at −margin so that it spans the paper's full width from its left edge.
        // Its height ends at the next page's first row or at the paper's edge, whichever comes
        // first.
        paintStrokes(painter, QRectF(-plan.margin, top, page.width(), std::min(next, pageBottom) - top));
        painter.restore();
    }
    painter.end();
    return int(pages.size());
}

bool PracticePdfWriter::writePaper(const QString& path, const QPageSize& paper, QString* error) const {
    QSaveFile file(path);
    if (!startPdf(file, path, error)) return false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("Copybook"));
        writer.setTitle(m_sheet.config.font.name.value_or(QStringLiteral("Copybook")));
        // paintPaper expects the device's page to be `paper` already, so the layout is set first,
        // upright and edge to edge.
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        // Zero pages also come back when the painter could not begin on the writer.
        if (paintPaper(writer, paper) == 0) {
            *error = QStringLiteral("cannot start the PDF");
            file.cancelWriting();
            return false;
        }
    }
    return commitSaveFile(file, error);
}

}  // namespace copybook
