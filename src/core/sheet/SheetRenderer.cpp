#include "core/sheet/SheetRenderer.h"

#include "core/sheet/SheetLimits.h"
#include "core/sheet/WorksheetText.h"
#include "core/util/LayoutDevice.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace copybook {

namespace {

// Two lines of different pens on the same spot: which one shows depends on
// the order they are drawn in, so such a ruling is drawn row by row.
bool hasCoincidentLines(const RowRuling& ruling) {
    const QList<RulingLine>& lines = ruling.lines;
    for (qsizetype a = 0; a < lines.size(); ++a) {
        for (qsizetype b = a + 1; b < lines.size(); ++b) {
            if (lines[a].line == lines[b].line &&
                (lines[a].color != lines[b].color || lines[a].dashed != lines[b].dashed))
                return true;
        }
    }
    return false;
}

}  // namespace

namespace {

// How the letters are drawn for a trace style, with strokes in proportion
// to the text: an outline pen a fortieth of the size, dots a twentieth.
GlyphStyle glyphStyleFor(const Worksheet& worksheet, double fontSize) {
    switch (worksheet.traceStyle.value_or(Worksheet::TraceStyle::solid)) {
        case Worksheet::TraceStyle::outline:
            return {GlyphStyle::Kind::outline, std::max(0.5, fontSize / 40)};
        case Worksheet::TraceStyle::dotted:
            return {GlyphStyle::Kind::dotted, std::max(1.0, fontSize / 20)};
        case Worksheet::TraceStyle::solid:
        case Worksheet::TraceStyle::fade:
            break;
    }
    return {};
}

}  // namespace

SheetRenderer::SheetRenderer(const BookConfig& config, ModeType mode, bool dePunctuation, double width,
                             double fillHeight)
    : m_config(clampedForDrawing(config)),
      m_layout(layoutSheet(m_config, mode, dePunctuation)),
      m_rows(rowsFor(initialRows(), m_config)),
      m_width(width),
      m_header(m_config.worksheet),
      m_textPainter([this](int line) -> const QList<QGlyphRun>& { return glyphRunsOf(line); },
                    m_layout.font.pointSizeF(),
                    glyphStyleFor(m_config.worksheet, m_layout.font.pointSizeF())) {
    // The left offset narrows the room for the text by the same amount, on
    // screen and in every export alike.
    const double wrapWidth = std::max(1.0, m_width - m_layout.insetLeft);
    const Worksheet& worksheet = m_config.worksheet;
    // The page a filled or empty sheet fills: the first paper page, or an A4
    // shape at the sheet's width.
    const double page = fillHeight > 0 ? fillHeight : m_width * kFillPageAspect;
    const double room = page - m_header.height() - std::max(0.0, m_layout.insetTop);
    if (worksheet.fill || worksheet.repeat.value_or(1) > 1)
        m_layout.displayString =
            worksheetText(m_layout.displayString, worksheet, m_layout.font, wrapWidth, linesWithin(room));
    if (m_layout.displayString.trimmed().isEmpty()) m_blankLines = linesWithin(room);

    m_text = std::make_unique<QTextLayout>(m_layout.displayString, m_layout.font, layoutDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    m_text->setTextOption(option);
    m_text->setCacheEnabled(true);
    const double advance = m_layout.lineAdvance();
    m_text->beginLayout();
    for (int n = 0;; ++n) {
        QTextLine line = m_text->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(wrapWidth);
        line.setPosition(QPointF(0, n * advance));
    }
    m_text->endLayout();
    m_glyphRuns.resize(m_text->lineCount());
    // Fading runs down to empty rows over the first two thirds of the lines.
    if (worksheet.traceStyle == Worksheet::TraceStyle::fade && m_text->lineCount() > 1)
        m_fadeLines = static_cast<int>(std::ceil(m_text->lineCount() * 2.0 / 3.0));
}

int SheetRenderer::linesWithin(double height) const {
    const double advance = m_layout.lineAdvance();
    // A line's rows end one spacer short of the next line.
    const double extent = advance - m_layout.space;
    if (advance <= 0 || height < extent) return 1;
    return static_cast<int>(std::floor((height - extent) / advance + 1e-9)) + 1;
}

QPointF SheetRenderer::textOrigin() const {
    return QPointF(m_layout.insetLeft, m_header.height() + m_layout.insetTop);
}

double SheetRenderer::textLineTop(int line) const {
    return m_header.height() + line * m_layout.lineAdvance();
}

QColor SheetRenderer::lineColor(int line) const {
    QColor color = m_layout.textColor;
    if (m_fadeLines > 0) color.setAlphaF(color.alphaF() * std::max(0.0, 1.0 - double(line) / m_fadeLines));
    return color;
}

SheetRenderer::~SheetRenderer() = default;

int SheetRenderer::lineCount() const { return m_text->lineCount(); }

QStringList SheetRenderer::lineTexts() const {
    QStringList out;
    for (int i = 0; i < m_text->lineCount(); ++i) {
        const QTextLine line = m_text->lineAt(i);
        out << m_layout.displayString.mid(line.textStart(), line.textLength())
                   .remove(QChar(QChar::LineSeparator));
    }
    return out;
}

double SheetRenderer::textContentHeight() const {
    return std::max({1, lineCount(), m_blankLines}) * m_layout.lineAdvance();
}

double SheetRenderer::rowsHeight() const {
    // The text's content includes its top offset: pushed down, the last
    // line keeps its row. Pulled up, the rows stay as long as the text's
    // lines (the last row is never cut).
    const double rows = contentBottom() + std::ceil(m_layout.rowHeight * 0.25);
    return std::max(rows, std::ceil(textInkBottom()));
}

double SheetRenderer::contentBottom() const {
    return m_header.height() + std::max(0.0, m_layout.insetTop) + textContentHeight();
}

double SheetRenderer::textInkBottom() const {
    // Every line has the same font and advance, so only the last lines can
    // reach lowest: the last one, or a deep descender of the one before.
    // Hidden text counts too: the sheet keeps its size while it is hidden.
    double bottom = 0;
    for (int i = std::max(0, m_text->lineCount() - 2); i < m_text->lineCount(); ++i) {
        for (const QGlyphRun& run : glyphRunsOf(i)) {
            const QRawFont font = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype k = 0; k < indexes.size(); ++k) {
                const QRectF ink = font.boundingRect(indexes[k]);
                if (!ink.isEmpty())
                    bottom = std::max(bottom, textOrigin().y() + positions[k].y() + ink.bottom());
            }
        }
    }
    return bottom;
}

double SheetRenderer::ruledRowTop(int index) const {
    return m_header.height() + index * (m_layout.rowHeight + m_layout.space);
}

void SheetRenderer::paintBackground(QPainter& painter, const QRectF& clip) const {
    painter.fillRect(clip, m_layout.backgroundColor);
}

void SheetRenderer::paintRows(QPainter& painter, const QRectF& clip, double bottom) const {
    const double R = m_layout.rowHeight;
    const double pitch = R + m_layout.space;
    const double top0 = m_header.height();
    if (R <= 0 || pitch <= 0 || clip.isEmpty()) return;
    const int first = std::max(0, static_cast<int>(std::floor((clip.top() - top0) / pitch)));
    int last = std::min(ruledRowCount() - 1, static_cast<int>(std::floor((clip.bottom() - top0) / pitch)));
    // Rows are placed at multiples of the pitch: allow for the rounding of
    // a row that ends exactly at `bottom`.
    if (std::isfinite(bottom))
        last = std::min(last, static_cast<int>(std::floor((bottom - top0 - R) / pitch + 1e-9)));
    if (first > last) return;

    // Every ruled row of a sheet shares its style, so the ruling is built
    // once per call, not once per row.
    const EnglishCalligraphyRow* cachedRow = nullptr;
    RowRuling ruling;
    bool linesOnly = false;
    // The lines of rows that are nothing but lines, gathered by pen over
    // all rows and drawn as one path per pen: a row of its own would cost
    // a saved state, a transform and a pen per line, which in a PDF is a
    // dozen operators a row and most of a long sheet's page streams.
    struct PenLines {
        QColor color;
        bool dashed = false;
        QList<QLineF> lines;
    };
    QList<PenLines> byPen;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int k = first; k <= last; ++k) {
        const EnglishCalligraphyRow& row = m_rows.at(2 * k);
        if (!cachedRow || !(*cachedRow == row)) {
            ruling = rulingFor(row, m_width, R);
            cachedRow = &row;
            linesOnly = ruling.bands.isEmpty() && ruling.slants.isEmpty() && !hasCoincidentLines(ruling);
        }
        const double top = top0 + k * pitch;
        if (top + R < clip.top() || top > clip.bottom()) continue;
        if (linesOnly) {
            for (const RulingLine& line : ruling.lines) {
                auto group = std::find_if(byPen.begin(), byPen.end(), [&](const PenLines& g) {
                    return g.color == line.color && g.dashed == line.dashed;
                });
                if (group == byPen.end())
                    group = byPen.insert(byPen.end(), PenLines{line.color, line.dashed, {}});
                group->lines.append(line.line.translated(0, top));
            }
            continue;
        }
        painter.save();
        painter.translate(0, top);
        paintRuling(painter, ruling);
        painter.restore();
    }
    for (const PenLines& group : std::as_const(byPen)) {
        painter.setPen(rulingPen(group.color, group.dashed));
        painter.drawLines(group.lines);
    }
    painter.restore();
}

void SheetRenderer::paintText(QPainter& painter, const QRectF& clip, const QPointF& origin) const {
    if (m_textHidden || m_text->lineCount() == 0) return;
    const double advance = m_layout.lineAdvance();
    // Glyphs may reach past their line (swashes, descenders): look one line
    // further on each side.
    int first = 0;
    int last = m_text->lineCount() - 1;
    if (advance > 0) {
        first = std::max(first, static_cast<int>(std::floor((clip.top() - origin.y()) / advance)) - 1);
        last = std::min(last, static_cast<int>(std::floor((clip.bottom() - origin.y()) / advance)) + 1);
    }
    if (first > last) return;
    paintTextLines(painter, clip, first, last, origin);
}

void SheetRenderer::paintTextLines(QPainter& painter, const QRectF& clip, int first, int last,
                                   const QPointF& origin) const {
    if (m_textHidden) return;
    first = std::max(first, 0);
    last = std::min(last, m_text->lineCount() - 1);
    // Lines of one colour go together (a faded sheet changes it per line).
    while (first <= last) {
        const QColor color = lineColor(first);
        int end = first;
        while (end < last && lineColor(end + 1) == color) ++end;
        m_textPainter.paint(painter, clip, first, end, origin, color);
        first = end + 1;
    }
}

const QList<QGlyphRun>& SheetRenderer::glyphRunsOf(int line) const {
    auto& runs = m_glyphRuns[line];
    if (!runs) runs = m_text->lineAt(line).glyphRuns();
    return *runs;
}

void SheetRenderer::paintHeader(QPainter& painter, const QRectF& clip) const {
    if (m_header.isEmpty() || clip.top() > m_header.height()) return;
    QColor ink = m_layout.textColor;
    ink.setAlphaF(1.0);
    m_header.paint(painter, m_width, ink);
}

void SheetRenderer::paint(QPainter& painter, const QRectF& clip) const {
    paintBackground(painter, clip);
    paintHeader(painter, clip);
    paintRows(painter, clip);
    paintText(painter, clip, textOrigin());
}

}  // namespace copybook
