/*
 * Composes the renderer's layers with an optional watermark footer and exports them as a vector
 * PDF cut into pages or as a PNG painted strip by strip. paintSheet draws one clipped region of
 * the composed sheet. Both exports go through it: writePdf once per page of pdfPlan, and writePng
 * through paint once per strip. pdfPlan cuts the rows into pages under the page-height limit, then
 * fits the footer into the room left on the last page; pdfPages and pdfFooterLeftOff are read from
 * that plan. The renderer is held by reference and must outlive the exporter.
 */
#include "core/sheet/SheetExporter.h"

#include "core/platform/AppPaths.h"
#include "core/sheet/PngStripWriter.h"
#include "core/sheet/SheetRenderer.h"
#include "core/sheet/TallPageCuts.h"
#include "core/sheet/WatermarkFooter.h"
#include "core/util/AtomicFile.h"
#include "core/util/LayoutDevice.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

namespace copybook {

// The footer is drawn only when one is given and the configuration's footer is not none; without
// one, m_footer is default-built and unused.
SheetExporter::SheetExporter(const SheetRenderer& renderer, std::optional<SheetFooter> footer)
    : m_renderer(renderer),
      m_withFooter(footer && renderer.config().worksheet.footer != Worksheet::Footer::none),
      m_footer(std::move(footer).value_or(SheetFooter{})) {}

double SheetExporter::width() const { return m_renderer.width(); }
double SheetExporter::sheetHeight() const { return m_renderer.rowsHeight(); }
double SheetExporter::totalHeight() const { return sheetHeight() + (m_withFooter ? kFooterHeight : 0); }

QString SheetExporter::pdfPathFor(const QString& tmpFolder, const QString& fontName) {
    // The name comes from data (a configuration file, the catalogue): it
    // must never lead out of the tmp folder.
    return tmpFolder + QLatin1Char('/') + plainFileNameFrom(fontName, QStringLiteral("Copybook")) +
           QStringLiteral(".pdf");
}

void SheetExporter::paint(QPainter& painter, const QRectF& clip, bool whiteFooter) const {
    std::optional<FooterPlacement> footer;
    // On screen and in the PNG, the footer sits right under the rows at full scale.
    if (m_withFooter) footer = FooterPlacement{sheetHeight(), 1};
    paintSheet(painter, clip, whiteFooter, footer);
}

void SheetExporter::paintSheet(QPainter& painter, const QRectF& clip, bool whiteFooter,
                               const std::optional<FooterPlacement>& footer) const {
    const QRectF sheet(0, 0, width(), sheetHeight());
    // Only the part of clip inside the rows reaches the renderer, so a clip lying wholly in the
    // footer skips it.
    const QRectF area = clip.intersected(sheet);
    if (!area.isEmpty()) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        // Layers go back to front: background, header, ruled rows down to the sheet's bottom, then
        // the text over them.
        m_renderer.paintBackground(painter, area);
        m_renderer.paintHeader(painter, area);
        m_renderer.paintRows(painter, area, sheet.bottom());
        m_renderer.paintText(painter, area, m_renderer.textOrigin());
        painter.restore();
    }
    // The footer is painted outside the rows' clip, and only when the clip reaches below its top.
    if (footer && clip.bottom() > footer->top) {
        std::optional<QColor> background;
        if (whiteFooter) background = QColor(Qt::white);
        paintWatermarkFooter(painter, m_footer, width(), footer->top, background, footer->scale);
    }
}

SheetExporter::PdfPlan SheetExporter::pdfPlan() const {
    // One row's pitch, row height plus space, lets tallPageCuts place its cuts between rows.
    const double pitch = m_renderer.layout().rowHeight + m_renderer.layout().space;
    PdfPlan plan;
    // The sheet is cut as if it had no footer; the footer then takes what
    // room the last page has left.
    plan.pages = tallPageCuts(sheetHeight(), kMaxPdfPageHeight, pitch,
                              m_renderer.ruledRowTop(m_renderer.ruledRowCount()), m_renderer.ruledRowTop(0));
    if (!m_withFooter) return plan;
    auto& last = plan.pages.last();
    // onPage is the height of sheet the last page holds. placeFooter gets it and the page limit
    // and returns where and at what scale the footer fits, or nothing.
    const double onPage = sheetHeight() - last.first;
    if (const auto place = placeFooter(onPage, onPage, kMaxPdfPageHeight)) {
        // placeFooter's top is relative to the last page, so it is shifted into sheet points, and
        // that page then ends at the footer's scaled bottom. Without a placement the page keeps
        // its cut and the footer is left off.
        plan.footer = FooterPlacement{last.first + place->top, place->scale};
        last.second = plan.footer->top + place->scale * kFooterHeight;
    }
    return plan;
}

// This and pdfFooterLeftOff both rebuild the plan on every call.
QList<QPair<double, double>> SheetExporter::pdfPages() const { return pdfPlan().pages; }

bool SheetExporter::pdfFooterLeftOff() const { return m_withFooter && !pdfPlan().footer; }

bool SheetExporter::writePdf(const QString& path, QString* error,
                             const std::function<void(double)>& progress) const {
    // QSaveFile replaces path only on commit, so each failure below leaves the old file as it was.
    // error is dereferenced on failure, so callers must pass one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    const PdfPlan plan = pdfPlan();
    const auto& pages = plan.pages;
    {
        // The writer lives in this block so the PDF is finished into file before commitSaveFile.
        QPdfWriter writer(&file);
        writer.setResolution(72);  // one unit is one point
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Copybook"));
        writer.setTitle(m_renderer.config().font.name.value_or(QStringLiteral("Copybook")));
        auto pageSizeOf = [&](const QPair<double, double>& page) {
            return QPageSize(QSizeF(width(), page.second - page.first), QPageSize::Point, QString(),
                             QPageSize::ExactMatch);
        };
        // Each page is exactly as tall as its cut; later sizes are set before newPage so they
        // apply to the page being started.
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
            const double top = pages[i].first;
            painter.save();
            // Shifting up by the page's top puts that sheet point at the page's top edge. The clip
            // is the page's own band, so rows cut to other pages are not drawn here.
            painter.translate(0, -top);
            paintSheet(painter, QRectF(0, top, width(), pages[i].second - top), false, plan.footer);
            painter.restore();
            if (progress) progress(double(i + 1) / double(pages.size()));
        }
        painter.end();
    }
    return commitSaveFile(file, error);
}

QString SheetExporter::pngSizeProblem(double pixelWidth, double pixelHeight, double scale, double files) {
    // The negated comparison also rejects NaN sizes.
    if (!(pixelWidth >= 1 && pixelHeight >= 1)) return QStringLiteral("the sheet is empty");
    const double side = static_cast<double>(PngStripWriter::kMaxSide);
    const double pixels = pixelWidth * pixelHeight * files;
    const bool sideFits = pixelWidth <= side && pixelHeight <= side;
    if (sideFits && pixels <= kMaxPngPixels) return {};
    // The largest scale that fits both limits, rounded down.
    const double bySide = side / std::max(pixelWidth, pixelHeight) * scale;
    const double byBudget = std::sqrt(kMaxPngPixels / pixels) * scale;
    const double maxScale = std::floor(std::min(bySide, byBudget) * 100) / 100;
    QString instead = QStringLiteral("export it as a PDF instead, which is cut into pages");
    // Below 0.1 no scale is suggested, only the PDF.
    if (maxScale >= 0.1) instead += QStringLiteral(", or choose a scale of at most %1").arg(maxScale);
    const QString size =
        QStringLiteral("%1 x %2 pixels").arg(pixelWidth, 0, 'f', 0).arg(pixelHeight, 0, 'f', 0);
    if (!sideFits)
        return QStringLiteral(
                   "the sheet would be %1 at scale %2, more than the %3 a PNG can hold on a side; %4")
            .arg(size)
            .arg(scale)
            .arg(PngStripWriter::kMaxSide)
            .arg(instead);
    const QString what = files > 1 ? QStringLiteral("%1 pages of %2").arg(files, 0, 'f', 0).arg(size)
                                   : QStringLiteral("%1").arg(size);
    // The sheet's millions are rounded up and the limit's down, so the two numbers never show as
    // equal.
    return QStringLiteral(
               "the sheet would be %1 at scale %2, %3 million pixels, more than the %4 million one PNG "
               "export may have; %5")
        .arg(what)
        .arg(scale)
        .arg(std::ceil(pixels / 1e6), 0, 'f', 0)
        .arg(std::floor(kMaxPngPixels / 1e6), 0, 'f', 0)
        .arg(instead);
}

QString SheetExporter::pngLimitProblem(double scale) const {
    // In floating point: a huge sheet must not overflow an int.
    return pngSizeProblem(std::ceil(width() * scale), std::ceil(totalHeight() * scale), scale);
}

bool SheetExporter::writePng(const QString& path, double scale, QString* error,
                             const std::function<void(double)>& progress) const {
    // Checked before the file is opened, so nothing is written for a sheet that is too large.
    if (const QString problem = pngLimitProblem(scale); !problem.isEmpty()) {
        *error = problem;
        return false;
    }
    const int pixelWidth = static_cast<int>(std::ceil(width() * scale));
    const int pixelHeight = static_cast<int>(std::ceil(totalHeight() * scale));
    PngStripWriter png;
    if (!png.open(path, pixelWidth, pixelHeight, error)) return false;
    // Strips of about 2 MB keep memory flat whatever the sheet's height,
    // with a few of them in flight at once.
    const int stripRows = std::max(16, (2 << 20) / (pixelWidth * 4));
    // One strip image for all: the writer has read its rows before it
    // returns, and a new image each time would fault its memory in anew.
    QImage strip(pixelWidth, std::min(stripRows, pixelHeight), QImage::Format_RGBX8888);
    // Null when the allocation failed.
    if (strip.isNull()) {
        *error =
            QStringLiteral("not enough memory for a strip of %1 x %2 pixels").arg(pixelWidth).arg(stripRows);
        return false;
    }
    useLayoutDpi(strip);
    // With 2048 pixels a row is 8 KiB, so stripRows is 2 MiB / 8 KiB = 256. Sheets wider than
    // 32,768 pixels still get 16 rows per strip.
    for (int y = 0; y < pixelHeight; y += stripRows) {
        const int rows = std::min(stripRows, pixelHeight - y);
        // The last strip's rows, over the same memory.
        QImage part = rows == strip.height()
                          ? strip
                          : QImage(strip.bits(), pixelWidth, rows, strip.bytesPerLine(), strip.format());
        // The view over the strip's bits is a separate image, so it gets the layout resolution as
        // well.
        useLayoutDpi(part);
        // The buffer is reused, so each strip is cleared of the one before it.
        part.fill(Qt::white);
        {
            // The painter ends at the block's close, before writeStrip reads the pixels.
            QPainter painter(&part);
            painter.scale(scale, scale);
            // Pixel row y is sheet point y / scale; at scale 2, the strip starting at pixel 256
            // starts at point 128.
            painter.translate(0, -y / scale);
            // whiteFooter gives the footer an opaque white band, since the PNG has no page behind
            // it.
            paint(painter, QRectF(0, y / scale, width(), rows / scale), true);
        }
        // A failed strip stops the export with the writer's reason.
        if (!png.writeStrip(part, error)) return false;
        if (progress) progress(double(y + rows) / pixelHeight);
    }
    return png.finish(error);
}

}  // namespace copybook
