#pragma once

#include "core/ink/Drawing.h"
#include "core/model/BookConfig.h"
#include "core/model/ModeType.h"
#include "core/sheet/WatermarkFooter.h"

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPair>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace copybook {

class GlyphCache;
class SheetRenderer;

// A practised sheet as a vector PDF: the sheet laid out exactly as the
// practice screen lays it out, with the handwriting drawn over it as filled
// outlines through the stroke renderer (text stays text, strokes stay
// paths). Either one tall page, or paper pages cut between rows as the
// sheet's own printing cuts them, the handwriting cut with its rows.
//
// The drawing is 768 points wide and stretched to the sheet's width, as the
// screen shows it, so a stroke keeps its place on its row. A plain value
// with its own copies: it may be written on any thread.
class PracticePdfWriter {
public:
    static constexpr double kDrawingWidth = 768;
    static constexpr double kPaperMarginMm = 10;

    struct Sheet {
        BookConfig config;
        ModeType mode = ModeType::mh;
        bool dePunctuation = false;
        double layoutWidth = 0;  // the width the screen lays the text out at, in sheet points
        bool textHidden = false;
        // What the thumbnail's glyphs are copied from; null draws outlines.
        GlyphCache* glyphCache = nullptr;
        // Under the PDFs' sheet (the thumbnail has none).
        SheetFooter footer;
    };

    PracticePdfWriter(Sheet sheet, Drawing drawing);
    ~PracticePdfWriter();
    PracticePdfWriter(const PracticePdfWriter&) = delete;
    PracticePdfWriter& operator=(const PracticePdfWriter&) = delete;

    // Sheet points per drawing point.
    double drawingScale() const;
    // The tall page: the sheet's rows, down to the row under the lowest
    // stroke when the writing goes below the text, then the footer.
    double tallHeight() const;
    // Where the tall sheet's PDF pages start and end: one page unless it is
    // taller than PDF readers accept, then cut between rows.
    QList<QPair<double, double>> tallPages() const;

    bool writeTall(const QString& path, QString* error) const;
    // Portrait pages of `paper`; the sheet is scaled to the printable width.
    bool writePaper(const QString& path, const QPageSize& paper, QString* error) const;
    // Paints the paper pages onto a device whose page is already `paper`
    // in that orientation (a PDF writer, a printer drawing edge to edge);
    // returns the pages painted, 0 when painting could not start.
    int paintPaper(QPagedPaintDevice& device, const QPageSize& paper, bool landscape = false) const;
    int paperPageCount(const QPageSize& paper) const;
    // A picture of the sheet with its handwriting, `size` points at
    // `devicePixelRatio`: the sheet's width across, from its top, or from
    // the row above the first stroke when the writing starts further down
    // than the picture reaches (copying writes under each text row), so
    // the handwriting is always in it.
    QImage thumbnail(QSizeF size, double devicePixelRatio) const;

private:
    double lowestStrokeOnSheet() const;
    void paintStrokes(QPainter& painter, const QRectF& sheetClip) const;
    // The part `sheet` of the sheet (rows down to `sheetBottom`) with the
    // handwriting over it.
    void paintWrittenSheet(QPainter& painter, const QRectF& sheet, double sheetBottom) const;

    Sheet m_sheet;
    Drawing m_drawing;
    std::unique_ptr<SheetRenderer> m_renderer;
};

}  // namespace copybook
