/*
 * Lays out one footer line once, in the constructor, and keeps the result for `width` and `draw`.
 * When the bundled sans loads and has a glyph for every character, the text is laid out by hand
 * into a glyph run at the device's pixel size. Otherwise it falls back to the platform's general
 * font at the same point size, and the painter lays it out.
 */
#include "core/sheet/FooterText.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <algorithm>

namespace copybook {

namespace {

QRawFont bundledSans(bool bold, double pixelSize) {
    QFile file(bold ? QStringLiteral(":/fonts/FooterSans-Bold.ttf")
                    : QStringLiteral(":/fonts/FooterSans-Regular.ttf"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QRawFont(file.readAll(), pixelSize, QFont::PreferNoHinting);
}

}  // namespace

FooterText::FooterText(const QString& text, double pointSize, bool bold, const QPaintDevice* device)
    : m_text(text) {
    // Without a device, 72 dpi makes pixel size equal point size; 10 pt on a 300 dpi device gives
    // about 41.67 px.
    const double dpi = device ? device->logicalDpiY() : 72;
    const QRawFont sans = bundledSans(bold, pointSize * dpi / 72);
    const QList<quint32> glyphs = sans.isValid() ? sans.glyphIndexesForString(text) : QList<quint32>();
    // Glyph 0 is the face's missing-glyph mark, so any character the sans lacks sends the text to
    // the platform font; an empty text does too.
    const bool drawable = !text.isEmpty() && glyphs.size() == text.size() &&
                          std::none_of(glyphs.begin(), glyphs.end(), [](quint32 g) { return g == 0; });
    if (drawable) {
        // Positions are the running sum of design advances, with no kerning: advances 5, 6 and 4
        // give positions 0, 5 and 11 and a width of 15.
        const QList<QPointF> advances = sans.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        QPointF pen;
        for (const QPointF& advance : advances) {
            positions.append(pen);
            pen += advance;
        }
        QGlyphRun run;
        run.setRawFont(sans);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        m_run = run;
        m_width = pen.x();
        m_ascent = sans.ascent();
        // Kept so that `draw` can centre the line's full height.
        m_height = sans.ascent() + sans.descent();
        return;
    }
    m_platformFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    m_platformFont.setPointSizeF(pointSize);
    m_platformFont.setBold(bold);
    // Measured with the device's metrics so the width matches what `drawText` paints there.
    m_width = QFontMetricsF(m_platformFont, device).horizontalAdvance(text);
}

double FooterText::width() const { return m_width; }

void FooterText::draw(QPainter& painter, const QRectF& rect) const {
    if (!m_run) {
        painter.setFont(m_platformFont);
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, m_text);
        return;
    }
    // As the painter centres a line: its ascent plus descent in the middle.
    const double baseline = rect.top() + (rect.height() - m_height) / 2 + m_ascent;
    // With rect top 100, height 20, ascent 9 and height 12, the baseline is 100 + 4 + 9 = 113.
    painter.drawGlyphRun(QPointF(rect.left(), baseline), *m_run);
}

}  // namespace copybook
