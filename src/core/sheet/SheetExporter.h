#pragma once

#include "core/sheet/WatermarkFooter.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

namespace copybook {

class SheetRenderer;

// The exported sheet: the rows as tall as the text plus a quarter row, the
// text at its configured offset and cut at the rows' edge, then the footer.
// PDFs are vectors (text stays text); PNGs are rendered in strips.
//
// A PDF's pages have a largest height; the footer never adds one: when the
// last page has no room left for it, it is drawn smaller in what room there
// is, or left off (pdfFooterLeftOff).
class SheetExporter {
public:
    // Widely used PDF readers refuse or shrink pages taller than this.
    static constexpr double kMaxPdfPageHeight = 14400;
    // The most pixels one PNG export may paint, all its files together: a
    // gigapixel (2048 x 524,288, about 19,000 characters of the default
    // sheet at scale 2) already takes seconds and far more than most image
    // viewers open; beyond it an export runs for minutes into gigabytes.
    static constexpr double kMaxPngPixels = 1 << 30;

    // Why `pixelWidth` x `pixelHeight` pixels (in `files` files of that size)
    // at `scale` are too many for a PNG, with what to do instead (a PDF, or
    // the largest scale that fits); empty when they are not.
    static QString pngSizeProblem(double pixelWidth, double pixelHeight, double scale, double files = 1);

    // `footer` asks for the footer; a configuration whose "footer" is none
    // has none all the same.
    SheetExporter(const SheetRenderer& renderer, std::optional<SheetFooter> footer);

    double width() const;
    double sheetHeight() const;  // without the footer
    double totalHeight() const;  // with the footer when there is one (the PNG)

    // Paints the part of the composed sheet inside `clip` (sheet points).
    // The footer gets a white band when `whiteFooter`, else none.
    void paint(QPainter& painter, const QRectF& clip, bool whiteFooter) const;

    // Where the PDF's pages start and end: one page when the sheet fits,
    // else pages cut between rows, none taller than the limit. The last one
    // ends under its footer, whatever size that has there.
    QList<QPair<double, double>> pdfPages() const;
    // True when the footer was asked for but the PDF's last page had no room.
    bool pdfFooterLeftOff() const;

    // Writes the PDF (replacing `path` atomically); false with a reason.
    // `progress` gets 0..1 as the pages are drawn.
    bool writePdf(const QString& path, QString* error,
                  const std::function<void(double)>& progress = {}) const;
    // Why the sheet cannot be a PNG at `scale` (too large for the format or
    // the pixel budget, or empty), with what to do instead; empty when it
    // can. Costs nothing beyond the layout already made.
    QString pngLimitProblem(double scale) const;
    // Writes the PNG at `scale` pixels per point; `progress` gets 0..1. A
    // sheet beyond the format fails with pngLimitProblem's reason before
    // anything is painted or written.
    bool writePng(const QString& path, double scale, QString* error,
                  const std::function<void(double)>& progress = {}) const;

    // The file name of a sheet's PDF: `tmpFolder` (the home's tmp) + font
    // name + ".pdf", the name made plain (no separators, no leading dots).
    static QString pdfPathFor(const QString& tmpFolder, const QString& fontName);

private:
    struct PdfPlan {
        QList<QPair<double, double>> pages;
        std::optional<FooterPlacement> footer;  // top in sheet points
    };
    PdfPlan pdfPlan() const;
    void paintSheet(QPainter& painter, const QRectF& clip, bool whiteFooter,
                    const std::optional<FooterPlacement>& footer) const;

    const SheetRenderer& m_renderer;
    bool m_withFooter;
    SheetFooter m_footer;
};

}  // namespace copybook
