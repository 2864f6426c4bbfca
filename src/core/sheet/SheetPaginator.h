#pragma once

#include "core/sheet/WatermarkFooter.h"

#include <QList>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPainter;

namespace copybook {

class SheetRenderer;

// A sheet on paper: the renderer's rows dealt onto pages of one paper
// size, inside a margin. A page holds whole text lines with their ruled
// rows (in copying mode the line's empty row stays with it), so no row is
// ever cut in two. The footer stands at the foot of the last page, and never
// costs a page of its own: when the last page's rows leave it no room there,
// it goes under them, smaller, into the bottom margin, or is left off (see
// footerLeftOff). A sheet without text fills its page with empty ruled rows
// beside the footer.
//
// The sheet is drawn at the printable width: a renderer laid out wider (the
// editor's sheet) is scaled down as a whole, so the paper keeps its lines
// as the screen shows them.
class SheetPaginator {
public:
    struct Page {
        int firstLine = 0;  // the text line whose row starts the page
        int lineCount = 0;
        bool footer = false;
        // Where the footer's band starts, from the paper's top edge, and its
        // size against the full band (1 at its own place, less in the margin).
        double footerTop = 0;
        double footerScale = 1;
    };

    // How close to the paper's edge a footer pushed into the margin may come:
    // most printers print that far.
    static constexpr double kFooterEdgeMm = 5;

    // The pages hold at least `minimumLines` lines (rows written on below
    // the text, for example). `footer` asks for the footer; a
    // configuration whose "footer" is none has none all the same.
    SheetPaginator(const SheetRenderer& renderer, const QPageSize& paper, bool landscape, double marginPoints,
                   std::optional<SheetFooter> footer, int minimumLines = 0);

    static QSizeF paperSize(const QPageSize& paper, bool landscape);  // points
    static double printableWidth(const QPageSize& paper, bool landscape, double marginPoints);
    static double pointsFromMillimetres(double mm) { return mm * 72.0 / 25.4; }

    QSizeF pageSize() const { return m_pageSize; }
    // Paper points per sheet point: 1 for a renderer laid out at the
    // printable width.
    double scale() const { return m_scale; }
    const QList<Page>& pages() const { return m_pages; }
    // True when the footer was asked for but the last page had no room for it.
    bool footerLeftOff() const { return m_footerLeftOff; }

    // Paints page `index` with the page's top left at the painter's origin.
    void paintPage(QPainter& painter, int index, bool whiteFooter) const;

    // Writes every page into one PDF (replacing `path` atomically);
    // `progress` gets 0..1 as the pages are drawn.
    bool writePdf(const QString& path, QString* error,
                  const std::function<void(double)>& progress = {}) const;
    // Why the pages cannot be PNGs at `scale` (their pixels together beyond
    // the budget of one PNG export), with what to do instead; empty when
    // they can.
    QString pngLimitProblem(double scale) const;
    // Writes one PNG per page at `scale` pixels per point: `path` itself for
    // a single page, else "name-01.png", "name-02.png", ... beside it. Returns
    // the files written, empty on failure.
    QStringList writePngs(const QString& path, double scale, QString* error,
                          const std::function<void(double)>& progress = {}) const;

private:
    int linesThatFit(double height) const;
    void placeFooterOnLastPage();

    const SheetRenderer& m_renderer;
    QPageSize m_paper;
    bool m_landscape;
    QSizeF m_pageSize;
    double m_margin;
    double m_scale = 1;
    bool m_withFooter;
    SheetFooter m_footer;
    bool m_footerLeftOff = false;
    QList<Page> m_pages;
};

}  // namespace copybook
