#include "sheet/SheetExporter.h"

#include "platform/AppPaths.h"
#include "sheet/LayoutDevice.h"
#include "sheet/PngStripWriter.h"
#include "sheet/SheetRenderer.h"
#include "sheet/WatermarkFooter.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

namespace copybook {

SheetExporter::SheetExporter(const SheetRenderer& renderer, bool withFooter)
    : m_renderer(renderer), m_withFooter(withFooter) {}

double SheetExporter::width() const { return m_renderer.width(); }
double SheetExporter::sheetHeight() const { return m_renderer.rowsHeight(); }
double SheetExporter::totalHeight() const { return sheetHeight() + (m_withFooter ? kFooterHeight : 0); }

QString SheetExporter::pdfPathFor(const QString& fontName) {
    // The name comes from data (a configuration file, the catalogue): it
    // must never lead out of the tmp folder.
    return AppPaths::tmp() + QLatin1Char('/') + plainFileNameFrom(fontName, QStringLiteral("Copybook")) +
           QStringLiteral(".pdf");
}

void SheetExporter::paint(QPainter& painter, const QRectF& clip, bool whiteFooter) const {
    const QRectF sheet(0, 0, width(), sheetHeight());
    const QRectF area = clip.intersected(sheet);
    if (!area.isEmpty()) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        m_renderer.paintBackground(painter, area);
        m_renderer.paintRows(painter, area);
        const SheetLayout& l = m_renderer.layout();
        m_renderer.paintText(painter, area, QPointF(l.insetLeft, l.insetTop));
        painter.restore();
    }
    if (m_withFooter && clip.bottom() > sheet.bottom()) {
        std::optional<QColor> background;
        if (whiteFooter) background = QColor(Qt::white);
        paintWatermarkFooter(painter, width(), sheetHeight(), background);
    }
}

QList<QPair<double, double>> SheetExporter::pdfPages() const {
    const double total = totalHeight();
    if (total <= kMaxPdfPageHeight) return {{0.0, total}};
    // Cut at the top of a ruled row, the last one that keeps the page under
    // the limit; past the rulings (or with rows taller than a page) cut at
    // the limit itself.
    const double pitch = m_renderer.layout().rowHeight + m_renderer.layout().space;
    const double rulingsEnd = m_renderer.ruledRowTop(m_renderer.ruledRowCount());
    QList<QPair<double, double>> pages;
    double start = 0;
    while (total - start > kMaxPdfPageHeight) {
        double end = start + kMaxPdfPageHeight;
        if (pitch > 0 && end < rulingsEnd) {
            const double cut = std::floor(end / pitch) * pitch;
            if (cut > start) end = cut;
        }
        pages.append({start, end});
        start = end;
    }
    pages.append({start, total});
    return pages;
}

bool SheetExporter::writePdf(const QString& path, QString* error) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    const auto pages = pdfPages();
    {
        QPdfWriter writer(&file);
        writer.setResolution(72);  // one unit is one point
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Copybook"));
        writer.setTitle(m_renderer.config().font.name.value_or(QStringLiteral("Copybook")));
        auto pageSizeOf = [&](const QPair<double, double>& page) {
            return QPageSize(QSizeF(width(), page.second - page.first), QPageSize::Point, QString(),
                             QPageSize::ExactMatch);
        };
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
            painter.translate(0, -top);
            paint(painter, QRectF(0, top, width(), pages[i].second - top), false);
            painter.restore();
        }
        painter.end();
    }
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool SheetExporter::writePng(const QString& path, double scale, QString* error,
                             const std::function<void(double)>& progress) const {
    const int pixelWidth = static_cast<int>(std::ceil(width() * scale));
    const int pixelHeight = static_cast<int>(std::ceil(totalHeight() * scale));
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        *error = QStringLiteral("the sheet is empty");
        return false;
    }
    PngStripWriter png;
    if (!png.open(path, pixelWidth, pixelHeight, error)) return false;
    // Strips of about 4 MB keep memory flat whatever the sheet's height.
    const int stripRows = std::max(16, (4 << 20) / (pixelWidth * 4));
    QImage strip(pixelWidth, stripRows, QImage::Format_RGBX8888);
    useLayoutDpi(strip);
    for (int y = 0; y < pixelHeight; y += stripRows) {
        const int rows = std::min(stripRows, pixelHeight - y);
        strip.fill(Qt::white);
        {
            QPainter painter(&strip);
            painter.scale(scale, scale);
            painter.translate(0, -y / scale);
            paint(painter, QRectF(0, y / scale, width(), rows / scale), true);
        }
        const QImage part = rows == stripRows ? strip : strip.copy(0, 0, pixelWidth, rows);
        if (!png.writeStrip(part, error)) return false;
        if (progress) progress(double(y + rows) / pixelHeight);
    }
    return png.finish(error);
}

}  // namespace copybook
