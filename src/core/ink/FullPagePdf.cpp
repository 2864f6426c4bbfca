/*
 * Exports a whole canvas's handwriting as one PDF page. pageSize picks a page from the drawing's
 * lowest point, visibleRect maps the on-screen viewport onto that page in PDF coordinates, and
 * render paints the drawing top to bottom into a PDF held in memory.
 */
#include "core/ink/FullPagePdf.h"

#include "core/ink/StrokeRenderer.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace copybook {

QSizeF FullPagePdf::pageSize(const Drawing& drawing) {
    // Ink above the canvas top (a negative bottom) counts as zero, so the page is never shorter
    // than kExtraHeight.
    const double lowest = drawing.isEmpty() ? 0 : std::max(0.0, drawing.bounds().bottom());
    return {kWidth, lowest + kExtraHeight};
}

QRectF FullPagePdf::visibleRect(const QSizeF& page, const QRectF& visible, double contentWidth) {
    if (!(contentWidth > 0)) return {};
    // One scale for both axes: the canvas is the drawing stretched evenly,
    // so screen points become drawing points by the same factor down as
    // across.
    const double s = kWidth / contentWidth;
    // With the y axis flipped, the visible rectangle's bottom edge becomes its distance up from
    // the page's foot. For example, a content width of 384 gives s = 2, and visible (0, 100, 384,
    // 200) becomes x 0, y page.height − 600, 768 by 400.
    const QRectF onPage(visible.left() * s, page.height() - visible.bottom() * s, visible.width() * s,
                        visible.height() * s);
    return onPage.intersected(QRectF(QPointF(0, 0), page));
}

QByteArray FullPagePdf::render(const Drawing& drawing, const QSizeF& page) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || page.isEmpty()) return {};
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("Copybook"));
        writer.setPageSize(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        // Each strip is rendered as an image of its own. A 2500-point page gives strips at 0, 1024
        // and 2048, and the last one is 452 points tall.
        for (double y = 0; y < page.height(); y += kStripHeight) {
            const QRectF strip(0, y, kWidth, std::min(kStripHeight, page.height() - y));
            painter.drawImage(strip, StrokeRenderer::image(drawing, strip, kStripScale));
        }
        painter.end();
    }
    return bytes;
}

}  // namespace copybook
