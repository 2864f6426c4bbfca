/*
 * Turns glyph outlines into small premultiplied images once and hands out copies from a hash.
 * Entries are keyed by face, pixel size, glyph, scale, quarter-pixel phase, colour and stroke
 * style. `glyph` looks the key up under the mutex, renders outside it, then inserts under it
 * again. Two threads missing the same key both render it, and the later insert replaces the
 * earlier one. A full cache is emptied wholesale.
 */
#include "core/sheet/GlyphCache.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <mutex>

namespace copybook {

namespace {

struct Key {
    QString family;
    QString style;
    qint64 pixelSize1000;
    quint32 index;
    qint64 scale1000;
    int phaseX;
    int phaseY;
    QRgb color;
    int strokeKind;
    qint64 strokeWidth1000;
    friend bool operator==(const Key&, const Key&) = default;
};

// Hashes every field that the defaulted equality compares, so equal keys hash alike.
size_t qHash(const Key& k, size_t seed = 0) {
    return qHashMulti(seed, k.family, k.style, k.pixelSize1000, k.index, k.scale1000, k.phaseX, k.phaseY,
                      k.color, k.strokeKind, k.strokeWidth1000);
}

// Enough for every glyph of a few faces at a few sizes; when full the cache
// starts over rather than tracking use.
constexpr qsizetype kMaxGlyphs = 4096;

GlyphCache::Glyph renderGlyph(const QRawFont& font, quint32 index, double scale, QPointF phase, QRgb color,
                              const GlyphStyle& style) {
    QPainterPath path = font.pathForGlyph(index);
    QTransform t;
    t.translate(phase.x(), phase.y());
    t.scale(scale, scale);
    path = t.map(path);
    // Variable fonts draw strokes as overlapping contours: only non-zero
    // winding fills their overlaps.
    path.setFillRule(Qt::WindingFill);
    // Widens the bounds by half the scaled stroke width, so outline and dotted ink is not clipped.
    const double reach = style.scaled(scale).reach();
    const QRectF bounds = path.boundingRect().adjusted(-reach, -reach, reach, reach);
    GlyphCache::Glyph g;
    // A glyph with no outline gets a null image and a zero offset.
    if (path.isEmpty() || bounds.isEmpty()) return g;  // a space
    // One spare pixel on each side keeps antialiased edges: a left edge of 3.2 gives origin 2, and
    // a right edge of 10.7 then gives a width of 11 - 2 + 1 = 10.
    const QPoint origin(static_cast<int>(std::floor(bounds.left())) - 1,
                        static_cast<int>(std::floor(bounds.top())) - 1);
    const QSize size(static_cast<int>(std::ceil(bounds.right())) - origin.x() + 1,
                     static_cast<int>(std::ceil(bounds.bottom())) - origin.y() + 1);
    g.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    g.image.fill(Qt::transparent);
    g.offset = origin;
    QPainter p(&g.image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Moves the bounds' origin to the image's top-left; `offset` records where that corner lies
    // from the pen's whole pixel.
    p.translate(-origin);
    drawStyledPath(p, path, style.scaled(scale), QColor::fromRgba(color));
    return g;
}

}  // namespace

struct GlyphCache::Entries {
    // A standard mutex rather than QMutex: ThreadSanitizer sees every path
    // through it (QMutex waits inside Qt, which it does not instrument).
    mutable std::mutex mutex;
    QHash<Key, Glyph> map;
};

GlyphCache::GlyphCache() : m_entries(std::make_unique<Entries>()) {}

GlyphCache::~GlyphCache() = default;

GlyphCache::Glyph GlyphCache::glyph(const QRawFont& font, quint32 index, double scale, QPointF phase,
                                    QRgb color, const GlyphStyle& style) {
    // A phase of 0.3 is stored as lround(1.2) = 1, a quarter pixel.
    const Key key{font.familyName(),
                  font.styleName(),
                  std::llround(font.pixelSize() * 1000),
                  index,
                  std::llround(scale * 1000),
                  static_cast<int>(std::lround(phase.x() * 4)),
                  static_cast<int>(std::lround(phase.y() * 4)),
                  color,
                  static_cast<int>(style.kind),
                  std::llround(style.strokeWidth * 1000)};
    {
        std::lock_guard lock(m_entries->mutex);
        const auto it = m_entries->map.constFind(key);
        if (it != m_entries->map.constEnd()) return it.value();
    }
    // Renders at the quantised phase, not the caller's, so the image matches every caller sharing
    // the key.
    Glyph g = renderGlyph(font, index, scale, QPointF(key.phaseX / 4.0, key.phaseY / 4.0), color, style);
    std::lock_guard lock(m_entries->mutex);
    // Emptying everything at the limit avoids tracking use; the next glyphs are rendered afresh.
    if (m_entries->map.size() >= kMaxGlyphs) m_entries->map.clear();
    m_entries->map.insert(key, g);
    return g;
}

void GlyphCache::clear() {
    std::lock_guard lock(m_entries->mutex);
    m_entries->map.clear();
}

qsizetype GlyphCache::size() const {
    std::lock_guard lock(m_entries->mutex);
    return m_entries->map.size();
}

}  // namespace copybook
