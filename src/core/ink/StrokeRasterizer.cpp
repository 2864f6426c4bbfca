#include "core/ink/StrokeRasterizer.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace copybook {

namespace {

// Outlines wider or taller than this are not strokes on a page; they are
// skipped rather than given a cell buffer of gigabytes. Below it a box's
// coordinates in 1/256 pixel are exact in a float.
constexpr int kMaxSide = 1 << 15;
// Nor are points this far out; snapped, they stay well inside an int.
constexpr double kMaxCoordinate = 1 << 22;
// The cell buffer stays below this many cells (16 MB); a larger outline is
// left to the painter.
constexpr size_t kMaxCells = size_t(1) << 22;

// How many rows ahead the sweep asks for pixels.
constexpr int kAhead = 8;
// Runs of touched cells this close are swept as one.
constexpr int kMergedGap = 8;

// Rounded to 1/256 without a call into the maths library: the caller has
// bounded v well inside a 64-bit integer.
qint32 snapped(double v) {
    const double t = v * StrokeRasterizer::kSubpixels + 0.5;
    auto i = static_cast<qint64>(t);
    if (double(i) > t) --i;
    return qint32(i);
}

// Coverage out of 256 for a running sum of signed areas: nonzero winding,
// so any winding beyond one covers the cell once.
inline quint32 alphaOf(float sum) {
    // The product is never negative, so adding a half and truncating rounds.
    // Clamped after that, as an integer, the minimum needs no branch; 256.5
    // and over truncate to 256 all the same. A sum is at most the number of
    // edges, far inside 64 bits.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const auto rounded = qint64(std::abs(sum) * 256.0f + 0.5f);
    return quint32(std::min<qint64>(rounded, 256));
}

// alphaOf() over `count` running sums, each cell set back to zero; four at
// a time where the processor has the vectors, to the same values: the
// product and the half are the same single operations, and a value of
// 256 and over truncates to 256 all the same once clamped to it.
void takeAlphas(float* sums, quint32* alpha, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    const __m128 scale = _mm_set1_ps(256.0f), half = _mm_set1_ps(0.5f);
    const __m128 most = _mm_set1_ps(256.0f);
    for (; i + 4 <= count; i += 4) {
        const __m128 sum = _mm_and_ps(_mm_loadu_ps(sums + i), magnitude);
        const __m128 rounded = _mm_min_ps(_mm_add_ps(_mm_mul_ps(sum, scale), half), most);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(alpha + i), _mm_cvttps_epi32(rounded));
        _mm_storeu_ps(sums + i, _mm_setzero_ps());
    }
#endif
    for (; i < count; ++i) {
        alpha[i] = alphaOf(sums[i]);
        sums[i] = 0;
    }
}

// Each channel of a premultiplied pixel times a / 256.
inline quint32 scaled256(quint32 pixel, quint32 a) {
    quint32 rb = ((pixel & 0x00FF00FFu) * a) >> 8;
    quint32 ag = ((pixel >> 8) & 0x00FF00FFu) * a;
    return (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

// Each channel times a / 255, rounded.
inline quint32 scaled255(quint32 pixel, quint32 a) {
    quint32 rb = (pixel & 0x00FF00FFu) * a;
    rb = (rb + ((rb >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8;
    quint32 ag = ((pixel >> 8) & 0x00FF00FFu) * a;
    ag = ag + ((ag >> 8) & 0x00FF00FFu) + 0x00800080u;
    return (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

// An opaque colour over a premultiplied pixel is their mix by coverage:
// each channel (c·a + p·(256 − a)) >> 8. Coverage 0 leaves the pixel and
// 256 gives the colour.
inline quint32 mixed(quint32 color, quint32 pixel, quint32 a) {
    const quint32 b = 256 - a;
    const quint32 rb = (((color & 0x00FF00FFu) * a + (pixel & 0x00FF00FFu) * b) >> 8) & 0x00FF00FFu;
    const quint32 ag = (((color >> 8) & 0x00FF00FFu) * a + ((pixel >> 8) & 0x00FF00FFu) * b) & 0xFF00FF00u;
    return rb | ag;
}

// mixed() over `count` pixels, each by its own coverage; four at a time
// where the processor has the vectors, to the same values (no channel's
// sum passes 255 · 256, so 16 bits hold it).
void mixRun(quint32* pixels, const quint32* alpha, int count, quint32 color) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i colors = _mm_unpacklo_epi8(_mm_set1_epi32(int(color)), zero);
    const __m128i full = _mm_set1_epi16(256);
    const auto mixHalf = [&](__m128i p, __m128i a) {
        const __m128i sum =
            _mm_add_epi16(_mm_mullo_epi16(colors, a), _mm_mullo_epi16(p, _mm_sub_epi16(full, a)));
        return _mm_srli_epi16(sum, 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(alpha + i));
        // Each pixel's coverage in its four channels' lanes.
        const __m128i a16 = _mm_packs_epi32(a, a);
        const __m128i pairs = _mm_unpacklo_epi16(a16, a16);
        const __m128i lo = mixHalf(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi32(pairs, pairs));
        const __m128i hi = mixHalf(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi32(pairs, pairs));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) pixels[i] = mixed(color, pixels[i], alpha[i]);
}

}  // namespace

StrokeRasterizer::StrokeRasterizer(QImage& target, const QRect& clip)
    : m_target(target),
      m_bits(target.bits()),
      m_bytesPerLine(target.bytesPerLine()),
      m_clip(clip.intersected(target.rect())) {}

bool StrokeRasterizer::canFill(const QImage& image) {
    return image.format() == QImage::Format_ARGB32_Premultiplied && !image.isNull();
}

bool StrokeRasterizer::snap(const QPointF* points, qsizetype count, QPointF offset,
                            std::vector<qint32>& out) {
    out.resize(size_t(count) * 2);
    for (qsizetype i = 0; i < count; ++i) {
        const double x = points[i].x() + offset.x(), y = points[i].y() + offset.y();
        if (!(std::abs(x) < kMaxCoordinate) || !(std::abs(y) < kMaxCoordinate)) {  // also NaN
            out.clear();
            return false;
        }
        out[size_t(i) * 2] = snapped(x);
        out[size_t(i) * 2 + 1] = snapped(y);
    }
    return true;
}

void StrokeRasterizer::fill(const QPointF* points, qsizetype count, QRgb color) {
    if (count < 3 || m_clip.isEmpty() || qAlpha(color) == 0) return;
    if (!snap(points, count, QPointF(), m_fixed)) return;
    fill(m_fixed.data(), count, color, QPoint());
}

StrokeRasterizer::Extent StrokeRasterizer::extentOf(const qint32* xy, qsizetype count) {
    if (count < 1) return {};
    Extent e{xy[0], xy[1], xy[0], xy[1]};
    for (qsizetype i = 1; i < count; ++i) {
        const qint32 x = xy[size_t(i) * 2], y = xy[size_t(i) * 2 + 1];
        e.minX = std::min(e.minX, x);
        e.maxX = std::max(e.maxX, x);
        e.minY = std::min(e.minY, y);
        e.maxY = std::max(e.maxY, y);
    }
    return e;
}

void StrokeRasterizer::fill(const qint32* xy, qsizetype count, QRgb color, QPoint shift) {
    if (count < 3 || m_clip.isEmpty() || qAlpha(color) == 0) return;
    fill(xy, count, color, shift, extentOf(xy, count));
}

bool StrokeRasterizer::reaches(const Extent& extent, QPoint shift) const {
    constexpr qint64 unit = kSubpixels;
    const qint64 shiftX = qint64(shift.x()) * unit, shiftY = qint64(shift.y()) * unit;
    return !m_clip.isEmpty() && extent.maxX + shiftX >= m_clip.left() * unit &&
           extent.minX + shiftX < (m_clip.right() + 1) * unit &&
           extent.maxY + shiftY >= m_clip.top() * unit && extent.minY + shiftY < (m_clip.bottom() + 1) * unit;
}

void StrokeRasterizer::fill(const qint32* xy, qsizetype count, QRgb color, QPoint shift,
                            const Extent& extent) {
    if (count < 3 || m_clip.isEmpty() || qAlpha(color) == 0) return;
    const qint32 minX = extent.minX, maxX = extent.maxX, minY = extent.minY, maxY = extent.maxY;
    constexpr qint64 unit = kSubpixels;
    if (qint64(maxX) - minX >= kMaxSide * unit || qint64(maxY) - minY >= kMaxSide * unit) return;
    // Whole pixels move the grid onto itself: the snapped points stay exact.
    const qint64 shiftX = qint64(shift.x()) * unit, shiftY = qint64(shift.y()) * unit;
    if (maxX + shiftX < m_clip.left() * unit || minX + shiftX >= (m_clip.right() + 1) * unit) return;
    if (maxY + shiftY < m_clip.top() * unit || minY + shiftY >= (m_clip.bottom() + 1) * unit) return;
    // Rounded down and up to whole pixels; within the clip's reach now.
    const auto floorPixel = [](qint64 v) { return int(v >> 8); };
    const auto ceilPixel = [](qint64 v) { return int((v + unit - 1) >> 8); };
    static_assert(unit == 1 << 8);
    m_top = std::max(floorPixel(minY + shiftY), m_clip.top());
    m_bottom = std::min(ceilPixel(maxY + shiftY), m_clip.bottom() + 1);
    if (m_top >= m_bottom) return;
    // Two spare columns: an edge's area spills one cell right of its end.
    m_left = floorPixel(minX + shiftX);
    m_width = ceilPixel(maxX + shiftX) - m_left + 2;
    if (size_t(m_width) * size_t(m_bottom - m_top) > kMaxCells) {
        // Far wider than anything on a page (the cells would not be small):
        // the painter fills it, clipped, in memory of its own.
        QPolygonF outline;
        outline.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            outline.append(QPointF(double(xy[size_t(i) * 2] + shiftX) / unit,
                                   double(xy[size_t(i) * 2 + 1] + shiftY) / unit));
        QPainter painter(&m_target);
        painter.setClipRect(m_clip);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(qUnpremultiply(color)));
        painter.drawPolygon(outline, Qt::WindingFill);
        return;
    }
    m_words = size_t(m_width + 63) / 64;
    const size_t rows = size_t(m_bottom - m_top);
    if (m_cells.size() < size_t(m_width) * rows) m_cells.resize(size_t(m_width) * rows, 0.0f);
    // A spare word: markPair() may reach a byte past a row's words.
    if (m_touched.size() < m_words * rows + 1) m_touched.resize(m_words * rows + 1, 0);

    for (int y = 0; y < std::min(kAhead, int(rows)); ++y) prefetchRow(y);
    // From the box's corner, below 2^23 / 256: exact in a float.
    const qint64 left = qint64(m_left) * unit - shiftX, top = qint64(m_top) * unit - shiftY;
    const qint64 bottom = qint64(m_bottom) * unit - shiftY;
    constexpr float toPixels = 1.0f / float(unit);
    const auto boxX = [&](qint32 v) { return float(qint32(v - left)) * toPixels; };
    const auto boxY = [&](qint32 v) { return float(qint32(v - top)) * toPixels; };
    qint32 x = xy[0], y = xy[1];
    for (qsizetype i = 1; i <= count; ++i) {
        const size_t k = i < count ? size_t(i) * 2 : 0;
        const qint32 nextX = xy[k], nextY = xy[k + 1];
        // Edges wholly above or below the rows filled add nothing: a
        // long stroke through a short strip costs only the edges in it.
        if (std::max(y, nextY) > top && std::min(y, nextY) < bottom)
            addEdge(boxX(x), boxY(y), boxX(nextX), boxY(nextY));
        x = nextX;
        y = nextY;
    }
    sweep(color);
}

// markTouched(words, first, first + 1) with no branch: the two bits lie in
// one pair of bytes (the words are little-endian bytes in memory order).
inline void StrokeRasterizer::markPair(quint64* words, int first) {
    static_assert(std::endian::native == std::endian::little);
    auto* bytes = reinterpret_cast<uchar*>(words) + (first >> 3);
    quint16 pair;
    std::memcpy(&pair, bytes, sizeof pair);
    pair |= quint16(3u << (first & 7));
    std::memcpy(bytes, &pair, sizeof pair);
}

inline void StrokeRasterizer::markTouched(quint64* words, int first, int last) {
    const int w0 = first >> 6, w1 = last >> 6;
    const quint64 head = ~quint64(0) << (first & 63);
    const quint64 tail = ~quint64(0) >> (63 - (last & 63));
    if (w0 == w1) [[likely]] {
        words[w0] |= head & tail;
        return;
    }
    words[w0] |= head;
    for (int w = w0 + 1; w < w1; ++w) words[w] = ~quint64(0);
    words[w1] |= tail;
}

// Adds the edge's signed area to the cells of the rows it crosses. Within a
// row the edge runs from xa to xb; the cells it passes get the part of the
// row's height it leaves to their right, and the next cell the rest. All
// coordinates are inside the box, so truncation is the floor.
void StrokeRasterizer::addEdge(float x0, float y0, float x1, float y1) {
    if (y0 == y1) return;
    float dir = 1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        dir = -1;
    }
    const float top = std::max(y0, 0.0f), bottom = std::min(y1, float(m_bottom - m_top));
    if (top >= bottom) return;
    const float dxdy = (x1 - x0) / (y1 - y0);
    const int end = int(bottom) + (bottom > float(int(bottom)) ? 1 : 0);
    // Each row's ends come from the line itself, not stepped from the row
    // above, so a row's cells do not depend on where the fill started; the
    // end of one row is the start of the next. Rounding can take them a
    // hair outside the box, never past its spare column, and truncation
    // still gives the cell at the box's edge.
    float ya = top;
    float xa = x0 + (ya - y0) * dxdy;
    for (int y = int(top); y < end; ++y) {
        const float yb = std::min(float(y + 1), bottom);
        const float xb = x0 + (yb - y0) * dxdy;
        const float d = (yb - ya) * dir;
        const float xl = std::min(xa, xb), xr = std::max(xa, xb);
        const int first = int(xl);
        int last = int(xr);
        if (float(last) < xr) ++last;
        float* row = m_cells.data() + size_t(y) * size_t(m_width);
        quint64* words = m_touched.data() + size_t(y) * m_words;
        if (last <= first + 1) {
            const float mid = 0.5f * (xa + xb) - float(first);
            row[first] += d - d * mid;
            row[first + 1] += d * mid;
            markPair(words, first);
        } else {
            const float s = 1.0f / (xr - xl);
            const float f0 = xl - float(first);
            const float a0 = 0.5f * s * (1 - f0) * (1 - f0);
            const float f1 = xr - float(last) + 1;
            const float am = 0.5f * s * f1 * f1;
            row[first] += d * a0;
            if (last == first + 2) {
                row[first + 1] += d * (1 - a0 - am);
            } else {
                const float a1 = s * (1.5f - f0);
                row[first + 1] += d * (a1 - a0);
                for (int cell = first + 2; cell < last - 1; ++cell) row[cell] += d * s;
                const float a2 = a1 + float(last - first - 3) * s;
                row[last - 1] += d * (1 - a2 - am);
            }
            row[last] += d * am;
            markTouched(words, first, last);
        }
        ya = yb;
        xa = xb;
    }
}

// Strokes land anywhere on a layer far larger than the caches: the pixels
// of a row are asked for a few rows before the sweep blends them, and the
// first rows while the edges are added. Without it, half the fill is spent
// waiting for memory.
void StrokeRasterizer::prefetchRow(int y) const {
    const uchar* line = m_bits + qsizetype(m_top + y) * m_bytesPerLine;
    const int from = std::max(m_left, m_clip.left()), to = std::min(m_left + m_width - 1, m_clip.right());
    for (int x = from; x <= to; x += 16) __builtin_prefetch(line + qsizetype(x) * 4, 1);
    if (to >= from) __builtin_prefetch(line + qsizetype(to) * 4, 1);
}

// Turns each row's areas into coverage (their running sum), blends the
// colour by it and leaves the cells zero for the next outline. Between two
// cells an edge touched the sum does not change, so that run is filled with
// one coverage, or skipped, without reading its cells. A run of touched
// cells is summed first, then blended with no branch per pixel: coverage 0
// leaves a pixel as it is and full coverage gives the opaque colour, as
// the blend computes them anyway.
void StrokeRasterizer::sweep(QRgb color) {
    const bool opaque = qAlpha(color) == 255;
    const int clipLeft = m_clip.left() - m_left, clipRight = m_clip.right() - m_left;
    auto over = [color](quint32 pixel, quint32 a) {
        const quint32 src = scaled256(color, a);
        return src + scaled255(pixel, 255 - qAlpha(src));
    };
    if (m_alpha.size() < size_t(m_width)) m_alpha.resize(size_t(m_width));
    quint32* alpha = m_alpha.data();
    for (int y = 0, rows = m_bottom - m_top; y < rows; ++y) {
        float* row = m_cells.data() + size_t(y) * size_t(m_width);
        quint64* words = m_touched.data() + size_t(y) * m_words;
        auto* pixels = reinterpret_cast<quint32*>(m_bits + qsizetype(m_top + y) * m_bytesPerLine) + m_left;
        if (y + kAhead < rows) prefetchRow(y + kAhead);
        float sum = 0;
        int next = 0;  // the first cell not yet swept
        for (size_t w = 0; w < m_words; ++w) {
            quint64 word = words[w];
            if (!word) continue;
            words[w] = 0;
            do {
                // The next run of touched cells in this word, taking in the
                // runs after it across gaps of a few cells: an untouched
                // cell is zero, so summing it keeps the sum, and blending
                // it costs less than a run of its own.
                const int start = std::countr_zero(word);
                int end = start;  // one past the run
                for (;;) {
                    const quint64 rest = ~(word >> end);
                    end = rest ? end + std::countr_zero(rest) : 64;
                    if (end >= 64 || !(word >> end)) break;
                    const int gap = std::countr_zero(word >> end);
                    if (gap > kMergedGap) break;
                    end += gap;
                }
                word = end >= 64 ? 0 : word & (~quint64(0) << end);
                const int from = int(w * 64) + start, to = int(w * 64) + end - 1;
                if (from > next) {  // untouched since `next`: one coverage
                    const quint32 a = alphaOf(sum);
                    const int visibleFrom = std::max(next, clipLeft),
                              visibleTo = std::min(from - 1, clipRight);
                    if (a >= 256 && opaque) {
                        if (visibleTo >= visibleFrom)
                            std::fill(pixels + visibleFrom, pixels + visibleTo + 1, color);
                    } else if (a != 0) {
                        for (int x = visibleFrom; x <= visibleTo; ++x)
                            pixels[x] = opaque ? mixed(color, pixels[x], a) : over(pixels[x], a);
                    }
                }
                // The sums run over every touched cell, seen or not, so a
                // clipped region has the coverage of the whole.
                // The running sum is kept in the cells, then made coverage.
                for (int cell = from; cell <= to; ++cell) {
                    sum += row[cell];
                    row[cell] = sum;
                }
                takeAlphas(row + from, alpha, to - from + 1);
                const int visibleFrom = std::max(from, clipLeft), visibleTo = std::min(to, clipRight);
                if (opaque) {
                    if (visibleTo >= visibleFrom)
                        mixRun(pixels + visibleFrom, alpha + (visibleFrom - from),
                               visibleTo - visibleFrom + 1, color);
                } else {
                    for (int x = visibleFrom; x <= visibleTo; ++x)
                        pixels[x] = over(pixels[x], alpha[x - from]);
                }
                next = to + 1;
            } while (word);
        }
    }
}

}  // namespace copybook
