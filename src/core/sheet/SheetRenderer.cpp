#include "sheet/SheetRenderer.h"

#include "sheet/GlyphCache.h"
#include "sheet/SheetLimits.h"
#include "util/LayoutDevice.h"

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

bool& glyphCacheEnabled() {
    static bool enabled = true;
    return enabled;
}

// The cache serves images painted 1:1 with a plain scale: the PNG export
// and the on-screen preview. Anything else (a PDF, a rotation) draws text.
bool usesGlyphCache(const QPainter& painter) {
    if (!glyphCacheEnabled()) return false;
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return false;
    if (painter.device()->devicePixelRatioF() != 1.0) return false;
    const QTransform t = painter.deviceTransform();
    return t.type() <= QTransform::TxScale && t.m11() > 0 && qFuzzyCompare(t.m11(), t.m22());
}

// Glyph images beyond this many pixels a side cost more memory than
// drawing the outline: such text is drawn as text.
constexpr double kMaxCachedGlyphPixels = 1024;

}  // namespace

// Where letters of a cursive face join, their outlines overlap; drawn one
// by one at an opacity below 1 the overlaps come out darker. The text is
// therefore drawn opaque and the opacity applied to it as a whole: through
// an image layer on raster devices, and as one outline per line (one fill,
// so overlaps count once) on vector devices such as the PDF, with the text
// itself laid invisibly on top so that readers can still find and copy it.
void SheetRenderer::paintTranslucentText(QPainter& painter, const QRectF& clip, int first, int last,
                                         const QPointF& origin) const {
    const double alpha = m_layout.textColor.alphaF();
    QColor opaque = m_layout.textColor;
    opaque.setAlphaF(1.0);
    const QPaintEngine* engine = painter.paintEngine();
    if (engine && engine->type() == QPaintEngine::Raster) {
        const QTransform device = painter.deviceTransform();
        const QRect bounds = device.mapRect(clip).toAlignedRect().intersected(
            QRect(0, 0, painter.device()->width(), painter.device()->height()));
        if (bounds.isEmpty()) return;
        QImage layer(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        useLayoutDpi(layer);
        layer.fill(Qt::transparent);
        {
            QPainter lp(&layer);
            lp.setTransform(device * QTransform::fromTranslate(-bounds.left(), -bounds.top()));
            paintLines(lp, first, last, origin, opaque);
        }
        painter.save();
        painter.resetTransform();
        painter.setOpacity(painter.opacity() * alpha);
        painter.drawImage(bounds.topLeft(), layer);
        painter.restore();
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = first; i <= last; ++i) {
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        for (const QGlyphRun& run : glyphRunsOf(i)) {
            const QRawFont font = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype k = 0; k < indexes.size(); ++k)
                outline.addPath(font.pathForGlyph(indexes[k]).translated(origin + positions[k]));
        }
        painter.fillPath(outline, m_layout.textColor);
    }
    QColor invisible = opaque;
    invisible.setAlpha(0);
    paintLines(painter, first, last, origin, invisible);
    painter.restore();
}

void SheetRenderer::paintLines(QPainter& painter, int first, int last, const QPointF& origin,
                               const QColor& color) const {
    if (usesGlyphCache(painter) &&
        m_layout.font.pointSizeF() * painter.deviceTransform().m11() <= kMaxCachedGlyphPixels) {
        paintTextFromCache(painter, first, last, origin, color);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(color);
    // From the stored glyph runs: drawing the line itself would walk its
    // text items and look its glyphs up again on every paint.
    for (int i = first; i <= last; ++i) {
        for (const QGlyphRun& run : glyphRunsOf(i)) painter.drawGlyphRun(origin, run);
    }
    painter.restore();
}

SheetRenderer::SheetRenderer(const BookConfig& config, ModeType mode, bool dePunctuation, double width)
    : m_config(clampedForDrawing(config)),
      m_layout(layoutSheet(m_config, mode, dePunctuation)),
      m_rows(rowsFor(initialRows(), m_config)),
      m_width(width) {
    m_text = std::make_unique<QTextLayout>(m_layout.displayString, m_layout.font, layoutDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    m_text->setTextOption(option);
    m_text->setCacheEnabled(true);

    // The left offset narrows the room for the text by the same amount, on
    // screen and in every export alike.
    const double wrapWidth = std::max(1.0, m_width - m_layout.insetLeft);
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

double SheetRenderer::textContentHeight() const { return std::max(1, lineCount()) * m_layout.lineAdvance(); }

double SheetRenderer::rowsHeight() const {
    // The text's content includes its top offset: pushed down, the last
    // line keeps its row. Pulled up, the rows stay as long as the text's
    // lines (the last row is never cut).
    const double content = textContentHeight() + std::max(0.0, m_layout.insetTop);
    return content + std::ceil(m_layout.rowHeight * 0.25);
}

double SheetRenderer::ruledRowTop(int index) const { return index * (m_layout.rowHeight + m_layout.space); }

void SheetRenderer::paintBackground(QPainter& painter, const QRectF& clip) const {
    painter.fillRect(clip, m_layout.backgroundColor);
}

void SheetRenderer::paintRows(QPainter& painter, const QRectF& clip) const {
    const double R = m_layout.rowHeight;
    const double pitch = R + m_layout.space;
    if (R <= 0 || pitch <= 0 || clip.isEmpty()) return;
    const int first = std::max(0, static_cast<int>(std::floor(clip.top() / pitch)));
    const int last = std::min(ruledRowCount() - 1, static_cast<int>(std::floor(clip.bottom() / pitch)));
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
        const double top = k * pitch;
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
    if (first > last) return;
    if (m_layout.textColor.alpha() == 0) return;
    if (m_layout.textColor.alpha() < 255) {
        paintTranslucentText(painter, clip, first, last, origin);
        return;
    }
    paintLines(painter, first, last, origin, m_layout.textColor);
}

void SheetRenderer::setGlyphCacheEnabled(bool enabled) { glyphCacheEnabled() = enabled; }

const QList<QGlyphRun>& SheetRenderer::glyphRunsOf(int line) const {
    auto& runs = m_glyphRuns[line];
    if (!runs) runs = m_text->lineAt(line).glyphRuns();
    return *runs;
}

void SheetRenderer::paintTextFromCache(QPainter& painter, int first, int last, const QPointF& origin,
                                       const QColor& textColor) const {
    const QTransform device = painter.deviceTransform();
    const double scale = device.m11();
    const QRgb color = textColor.rgba();
    GlyphCache& cache = GlyphCache::shared();
    painter.save();
    painter.resetTransform();
    for (int i = first; i <= last; ++i) {
        for (const QGlyphRun& run : glyphRunsOf(i)) {
            const QRawFont font = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype k = 0; k < indexes.size(); ++k) {
                const QPointF at = device.map(origin + positions[k]);
                // Across, on the nearest whole pixel, as image text usually is:
                // every copy of a letter in a line is then the same pixels,
                // which a PNG packs about a tenth smaller, and no glyph moves
                // by more than half a pixel. Down, a line's baseline keeps its
                // quarter-pixel phase.
                const double fx = std::floor(at.x() + 0.5), fy = std::floor(at.y());
                const GlyphCache::Glyph g =
                    cache.glyph(font, indexes[k], scale, QPointF(0, at.y() - fy), color);
                if (g.image.isNull()) continue;
                painter.drawImage(
                    QPoint(static_cast<int>(fx) + g.offset.x(), static_cast<int>(fy) + g.offset.y()),
                    g.image);
            }
        }
    }
    painter.restore();
}

void SheetRenderer::paint(QPainter& painter, const QRectF& clip) const {
    paintBackground(painter, clip);
    paintRows(painter, clip);
    paintText(painter, clip, QPointF(m_layout.insetLeft, m_layout.insetTop));
}

}  // namespace copybook
