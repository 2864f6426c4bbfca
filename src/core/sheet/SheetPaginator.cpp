/*
 * Deals the renderer's text lines onto pages, paints each page scaled to the printable width, and
 * writes the pages as one PDF or one PNG per page. The constructor sets the scale, counts lines
 * per page with linesThatFit, fills m_pages and then places the footer on the last page. paintPage
 * works from those pages and that scale, and both writers loop over the pages calling it.
 */
#include "core/sheet/SheetPaginator.h"

#include "core/sheet/PngStripWriter.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetRenderer.h"
#include "core/sheet/WatermarkFooter.h"
#include "core/util/AtomicFile.h"
#include "core/util/LayoutDevice.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace copybook {

QSizeF SheetPaginator::paperSize(const QPageSize& paper, bool landscape) {
    // Whole points, as the PDF's page box has them.
    const QSizeF size = paper.sizePoints();
    return landscape ? size.transposed() : size;
}

double SheetPaginator::printableWidth(const QPageSize& paper, bool landscape, double marginPoints) {
    return paperSize(paper, landscape).width() - 2 * marginPoints;
}

SheetPaginator::SheetPaginator(const SheetRenderer& renderer, const QPageSize& paper, bool landscape,
                               double marginPoints, std::optional<SheetFooter> footer, int minimumLines)
    : m_renderer(renderer),
      m_paper(paper),
      m_landscape(landscape),
      m_pageSize(paperSize(paper, landscape)),
      m_margin(marginPoints),
      m_withFooter(footer && renderer.config().worksheet.footer != Worksheet::Footer::none),
      m_footer(std::move(footer).value_or(SheetFooter{})) {
    const double printableW = m_pageSize.width() - 2 * m_margin;
    // The scale must be set before linesThatFit, which divides by it. For example, A4 portrait is
    // 595 points wide; a 36-point margin leaves 523, so a renderer 1046 wide gets scale 0.5.
    if (renderer.width() > 0 && printableW > 0) m_scale = printableW / renderer.width();
    const double printable = m_pageSize.height() - 2 * m_margin;
    // A row taller than the page still gets a page of its own.
    const int perPage = std::max(1, linesThatFit(printable));

    const bool blank = renderer.layout().displayString.trimmed().isEmpty();
    // Empty rows stop where the footer's own place begins.
    const int blankLines = m_withFooter ? linesThatFit(printable - kFooterHeight) : perPage;
    int lines = blank ? std::max(1, blankLines) : std::max(1, renderer.lineCount());
    lines = std::max(lines, minimumLines);
    int first = 0;
    // For example, 25 lines at 10 per page give pages (0, 10), (10, 10), (20, 5); the remainder is
    // always at least one line, so no page is empty.
    while (lines - first > perPage) {
        m_pages.append({first, perPage, false});
        first += perPage;
    }
    m_pages.append({first, lines - first, false});
    if (m_withFooter) placeFooterOnLastPage();
}

void SheetPaginator::placeFooterOnLastPage() {
    Page& page = m_pages.last();
    const SheetLayout& l = m_renderer.layout();
    const double header = m_renderer.header().height();
    // As paintPage places the page: its lines just under its own header.
    const double top = m_renderer.textLineTop(page.firstLine) - header;
    // Below the page's rows, and below any letter of its last line that
    // hangs under its row.
    double bottom = header + page.lineCount * l.lineAdvance() - l.space;
    // Only a page holding the renderer's final line can have ink below its rows worth measuring.
    if (page.firstLine + page.lineCount >= m_renderer.lineCount())
        bottom = std::max(bottom, m_renderer.textInkBottom() - top);
    // Sheet units are scaled into paper points measured from the paper's top edge.
    const double contentBottom = m_margin + bottom * m_scale;
    const double fullTop = m_pageSize.height() - m_margin - kFooterHeight;
    // The footer may come down to the smaller of the margin and 5 mm (about 14.2 points) from the
    // bottom edge; with no placement it is left off and the page keeps footer false.
    const double edge = std::min(m_margin, pointsFromMillimetres(kFooterEdgeMm));
    const auto place = placeFooter(contentBottom, fullTop, m_pageSize.height() - edge);
    if (!place) {
        m_footerLeftOff = true;
        return;
    }
    page.footer = true;
    page.footerTop = place->top;
    page.footerScale = place->scale;
}

// Example: 700 units after the header, advance 34 and space 7 give extent 27 and floor((700 - 27)
// / 34) + 1 = 20 lines, since 20 need 19 * 34 + 27 = 673. The 1e-9 keeps an exact fit from
// rounding down; 0 means not even one line fits.
int SheetPaginator::linesThatFit(double paperHeight) const {
    // Every page has the worksheet's header at its top.
    const double height = paperHeight / m_scale - m_renderer.header().height();
    const SheetLayout& l = m_renderer.layout();
    const double advance = l.lineAdvance();
    // A line's rows end one spacer short of the next line.
    const double extent = advance - l.space;
    if (advance <= 0 || height < extent) return 0;
    return static_cast<int>(std::floor((height - extent) / advance + 1e-9)) + 1;
}

void SheetPaginator::paintPage(QPainter& painter, int index, bool whiteFooter) const {
    const Page& page = m_pages.at(index);
    const SheetLayout& l = m_renderer.layout();
    const double width = m_renderer.width();
    const double advance = l.lineAdvance();
    const double header = m_renderer.header().height();
    // The page's first line moves up to just under the page's own header.
    const double top = m_renderer.textLineTop(page.firstLine) - header;
    const double rowsHeight = page.lineCount * advance - l.space;

    painter.save();
    // The clip is intersected with any clip the painter already has, so drawing stays within this
    // page.
    painter.setClipRect(QRectF(QPointF(0, 0), m_pageSize), Qt::IntersectClip);
    painter.translate(m_margin, m_margin);
    // The inner save holds the scale, so the footer, drawn after its restore, is in unscaled paper
    // points.
    painter.save();
    painter.scale(m_scale, m_scale);
    if (header > 0) {
        m_renderer.paintBackground(painter, QRectF(0, 0, width, header));
        m_renderer.paintHeader(painter, QRectF(0, 0, width, header));
    }
    // Shifting by -top puts the page's first line, in the renderer's sheet coordinates, just under
    // the header painted at 0.
    painter.translate(0, -top);
    const QRectF rows(0, top + header, width, rowsHeight);
    m_renderer.paintBackground(painter, rows);
    m_renderer.paintRows(painter, rows);
    // Lines are placed whole: a swash may reach into the margin, but no
    // line is cut at the page's edge or shown on two pages.
    const QRectF pageArea(-m_margin / m_scale, top - m_margin / m_scale, m_pageSize.width() / m_scale,
                          m_pageSize.height() / m_scale);
    m_renderer.paintTextLines(painter, pageArea, page.firstLine, page.firstLine + page.lineCount - 1,
                              m_renderer.textOrigin());
    painter.restore();
    if (page.footer) {
        // The footer keeps its size on paper, whatever the sheet's scale.
        std::optional<QColor> background;
        if (whiteFooter) background = QColor(Qt::white);
        // footerTop counts from the paper's edge, so the margin the painter is already translated
        // by is taken off.
        paintWatermarkFooter(painter, m_footer, width * m_scale, page.footerTop - m_margin, background,
                             page.footerScale);
    }
    painter.restore();
}

bool SheetPaginator::writePdf(const QString& path, QString* error,
                              const std::function<void(double)>& progress) const {
    // QSaveFile writes aside and replaces `path` only when committed; cancelWriting on a failed
    // start leaves any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(72);  // one unit is one point
        writer.setCreator(QStringLiteral("Copybook"));
        writer.setTitle(m_renderer.config().font.name.value_or(QStringLiteral("Copybook")));
        writer.setPageLayout(QPageLayout(
            m_paper, m_landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) {
            *error = QStringLiteral("cannot start the PDF");
            file.cancelWriting();
            return false;
        }
        for (qsizetype i = 0; i < m_pages.size(); ++i) {
            // The writer starts with one page, so a new page is only needed from the second on.
            if (i > 0) writer.newPage();
            paintPage(painter, static_cast<int>(i), false);
            if (progress) progress(double(i + 1) / double(m_pages.size()));
        }
        painter.end();
    }
    return commitSaveFile(file, error);
}

}  // namespace copybook

namespace copybook {

QString SheetPaginator::pngLimitProblem(double scale) const {
    // The page size in pixels is rounded up, as writePngs will allocate it, and checked with the
    // scale and the page count.
    return SheetExporter::pngSizeProblem(std::ceil(m_pageSize.width() * scale),
                                         std::ceil(m_pageSize.height() * scale), scale,
                                         double(m_pages.size()));
}

QStringList SheetPaginator::writePngs(const QString& path, double scale, QString* error,
                                      const std::function<void(double)>& progress) const {
    if (const QString problem = pngLimitProblem(scale); !problem.isEmpty()) {
        *error = problem;
        return {};
    }
    // For example, A4 at scale 2 gives 1190 x 1684 pixels.
    const QSize pixels(static_cast<int>(std::ceil(m_pageSize.width() * scale)),
                       static_cast<int>(std::ceil(m_pageSize.height() * scale)));
    const QFileInfo info(path);
    QStringList written;
    // One image is reused for every page and refilled white each time; the format has no alpha
    // channel.
    QImage image(pixels, QImage::Format_RGBX8888);
    useLayoutDpi(image);
    // Page numbers of at least two digits, so that the files sort in order.
    const int digits = std::max(2, static_cast<int>(QString::number(m_pages.size()).size()));
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        const QString file = m_pages.size() == 1
                                 ? path
                                 : info.dir().filePath(QStringLiteral("%1-%2.%3")
                                                           .arg(info.completeBaseName())
                                                           .arg(i + 1, digits, 10, QLatin1Char('0'))
                                                           .arg(info.suffix()));
        image.fill(Qt::white);
        {
            // The painter lives in its own scope so it has finished with the image before the PNG
            // writer reads it.
            QPainter painter(&image);
            painter.scale(scale, scale);
            // Passing true gives the footer a white background here, unlike the PDF.
            paintPage(painter, static_cast<int>(i), true);
        }
        PngStripWriter png;
        // Any failure returns an empty list; pages written before it stay on disk.
        if (!png.open(file, pixels.width(), pixels.height(), error) || !png.writeStrip(image, error) ||
            !png.finish(error))
            return {};
        written << file;
        if (progress) progress(double(i + 1) / double(m_pages.size()));
    }
    return written;
}

}  // namespace copybook
