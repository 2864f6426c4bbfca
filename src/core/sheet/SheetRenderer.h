#pragma once

#include "core/model/BookConfig.h"
#include "core/model/ModeType.h"
#include "core/sheet/EnglishCalligraphyRow.h"
#include "core/sheet/RowRuling.h"
#include "core/sheet/SheetLayout.h"
#include "core/sheet/SheetTextPainter.h"
#include "core/sheet/WorksheetHeader.h"

#include <QGlyphRun>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <limits>
#include <memory>
#include <optional>

class QPainter;
class QTextLayout;

namespace copybook {

// Paints any rectangle of a sheet onto any painter, in sheet points: the
// preview, the PDF, the PNG, the command line and the practice screen all
// draw through this one class, so what the user sees is what prints.
//
// The text is laid out once, on the 72-dpi reference, wrapping at the sheet
// width less the left offset; every wrapped line stands at a multiple of
// R + E from the text's origin. Painting never lays the text out again.
class SheetRenderer {
public:
    // A configuration beyond the drawable sizes is drawn clamped to them
    // (see SheetLimits); config() returns the clamped one.
    //
    // A worksheet that fills its page fills `fillHeight` points (the first
    // paper page); 0 takes an A4 shape at the sheet's width.
    SheetRenderer(const BookConfig& config, ModeType mode, bool dePunctuation, double width,
                  double fillHeight = 0);

    // The height of the page a filled sheet fills, per point of width,
    // without paper: 1,448 points at a width of 1,024.
    static constexpr double kFillPageAspect = 1448.0 / 1024.0;
    ~SheetRenderer();
    SheetRenderer(const SheetRenderer&) = delete;
    SheetRenderer& operator=(const SheetRenderer&) = delete;

    const BookConfig& config() const { return m_config; }
    const SheetLayout& layout() const { return m_layout; }
    const QList<EnglishCalligraphyRow>& rows() const { return m_rows; }
    double width() const { return m_width; }

    int lineCount() const;
    // The text of each wrapped line, for comparing layouts.
    QStringList lineTexts() const;
    // Height of the laid-out text: every line with the spacing below it (an
    // empty text takes the rows of a page: the first paper page, or an A4
    // shape at the sheet's width).
    double textContentHeight() const;
    // The height of the exported rows: the text plus a quarter row, or down
    // to the lowest ink of its last lines when that reaches further (a text
    // taller than its rows, pushed down by its offset).
    double rowsHeight() const;
    // Where the text's lines end, pushed down by the header and a top
    // offset (a text view's content height).
    double contentBottom() const;
    // The lowest point any glyph of the last lines reaches, in sheet points
    // with the text at its offset; 0 without text.
    double textInkBottom() const;
    // Top of ruled row `index` (0 to 999), under the header.
    double ruledRowTop(int index) const;
    // Where line 0 of the text starts: its offsets, under the header.
    QPointF textOrigin() const;
    // The top of the rows text line `line` stands on.
    double textLineTop(int line) const;
    // The worksheet's header band at the top (empty for a plain sheet).
    const WorksheetHeader& header() const { return m_header; }
    // The colour line `line` is drawn in (a faded sheet lightens its lines).
    QColor lineColor(int line) const;
    int ruledRowCount() const { return kSheetRowCount / 2; }

    // While hidden the text is not painted (the practice screen writes over
    // the empty rulings); the configuration keeps its colours.
    void setTextHidden(bool hidden) { m_textHidden = hidden; }
    bool isTextHidden() const { return m_textHidden; }

    // Fills `clip` with the sheet's background colour.
    void paintBackground(QPainter& painter, const QRectF& clip) const;
    // Paints the worksheet's header band, from y = 0.
    void paintHeader(QPainter& painter, const QRectF& clip) const;
    // Paints the ruled rows that meet `clip`, under the header. A row
    // that would reach below `bottom` is left out whole: a sheet ends with
    // its last whole row, never with the top lines of the next one.
    void paintRows(QPainter& painter, const QRectF& clip,
                   double bottom = std::numeric_limits<double>::infinity()) const;
    // Paints the lines of text that meet `clip`, line 0's top left at `origin`.
    void paintText(QPainter& painter, const QRectF& clip, const QPointF& origin) const;
    // Paints text lines `first` to `last` whole, however far their glyphs
    // reach (paper pages place lines, not strips); `clip` bounds the area
    // the painter may touch.
    void paintTextLines(QPainter& painter, const QRectF& clip, int first, int last,
                        const QPointF& origin) const;
    // The sheet as the preview shows it: background, header, rows, then the
    // text at the configured offset.
    void paint(QPainter& painter, const QRectF& clip) const;

    // Raster painting copies glyph images from `cache` (see GlyphCache);
    // without one it draws the outlines, and vector painting always draws
    // the text as text. Not owned; it must outlive the painting.
    void setGlyphCache(GlyphCache* cache) { m_textPainter.setGlyphCache(cache); }

private:
    const QList<QGlyphRun>& glyphRunsOf(int line) const;
    // How many lines of text fit in `height` points, rows and all.
    int linesWithin(double height) const;

    BookConfig m_config;
    SheetLayout m_layout;
    QList<EnglishCalligraphyRow> m_rows;
    double m_width;
    WorksheetHeader m_header;
    SheetTextPainter m_textPainter;
    int m_fadeLines = 0;
    // An empty text is a page of empty rows to write on.
    int m_blankLines = 0;
    bool m_textHidden = false;
    std::unique_ptr<QTextLayout> m_text;
    // Glyph runs of each line, taken from the layout's shaping the first
    // time the line is painted; every later paint, raster or vector, draws
    // from them.
    mutable QList<std::optional<QList<QGlyphRun>>> m_glyphRuns;
};

}  // namespace copybook
