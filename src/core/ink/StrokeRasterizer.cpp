#include "ink/StrokeRasterizer.h"

#include <algorithm>
#include <cmath>

namespace copybook {

namespace {

// Outlines wider or taller than this are not strokes on a page; they are
// skipped rather than given a cell buffer of gigabytes.
constexpr int kMaxSide = 1 << 15;

// Cells per block of the touched-block bits.
constexpr int kBlockShift = 2;
constexpr int kBlockCells = 1 << kBlockShift;

double snapped(double v) { return std::floor(v * 256.0 + 0.5) / 256.0; }

// Coverage out of 256 for a running sum of signed areas: nonzero winding,
// so any winding beyond one covers the cell once.
inline quint32 alphaOf(float sum) { return quint32(std::min(std::abs(sum), 1.0f) * 256.0f + 0.5f); }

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

}  // namespace

StrokeRasterizer::StrokeRasterizer(QImage& target, const QRect& clip)
    : m_bits(target.bits()), m_bytesPerLine(target.bytesPerLine()), m_clip(clip.intersected(target.rect())) {}

bool StrokeRasterizer::canFill(const QImage& image) {
    return image.format() == QImage::Format_ARGB32_Premultiplied && !image.isNull();
}

void StrokeRasterizer::fill(const QPointF* points, qsizetype count, QRgb color) {
    if (count < 3 || m_clip.isEmpty() || qAlpha(color) == 0) return;
    double minX = points[0].x(), maxX = minX, minY = points[0].y(), maxY = minY;
    for (qsizetype i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x()) || !std::isfinite(points[i].y())) return;
        minX = std::min(minX, points[i].x());
        maxX = std::max(maxX, points[i].x());
        minY = std::min(minY, points[i].y());
        maxY = std::max(maxY, points[i].y());
    }
    if (maxX - minX >= kMaxSide || maxY - minY >= kMaxSide) return;
    if (maxX < m_clip.left() || minX >= m_clip.right() + 1) return;
    m_top = std::max(int(std::floor(snapped(minY))), m_clip.top());
    m_bottom = std::min(int(std::ceil(snapped(maxY))), m_clip.bottom() + 1);
    if (m_top >= m_bottom) return;
    // Two spare columns: an edge's area spills one cell right of its end.
    m_left = int(std::floor(snapped(minX)));
    m_width = int(std::ceil(snapped(maxX))) - m_left + 2;
    const int rows = m_bottom - m_top;
    const size_t cells = size_t(m_width) * size_t(rows);
    if (m_cells.size() < cells) m_cells.resize(cells, 0.0f);
    m_rowFirst.assign(size_t(rows), m_width);
    m_rowLast.assign(size_t(rows), -1);
    m_blockWords = size_t((m_width + kBlockCells - 1) / kBlockCells + 63) / 64;
    if (m_touched.size() < m_blockWords * size_t(rows)) m_touched.resize(m_blockWords * size_t(rows), 0);

    for (qsizetype i = 0; i < count; ++i) {
        const QPointF& a = points[i];
        const QPointF& b = points[i + 1 < count ? i + 1 : 0];
        addEdge(snapped(a.x()) - m_left, snapped(a.y()) - m_top, snapped(b.x()) - m_left, snapped(b.y()) - m_top);
    }
    sweep(color);
}

// Adds the edge's signed area to the cells of the rows it crosses. Within a
// row the edge runs from xa to xb; the cells it passes get the part of the
// row's height it leaves to their right, and the next cell the rest. All
// coordinates are inside the box, so truncation is the floor.
void StrokeRasterizer::addEdge(double x0, double y0, double x1, double y1) {
    if (y0 == y1) return;
    float dir = 1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        dir = -1;
    }
    const int rows = m_bottom - m_top;
    const double top = std::max(y0, 0.0), bottom = std::min(y1, double(rows));
    if (top >= bottom) return;
    const double dxdy = (x1 - x0) / (y1 - y0);
    const float xMax = float(m_width - 2);
    const int end = int(bottom) + (bottom > int(bottom) ? 1 : 0);
    for (int y = int(top); y < end; ++y) {
        const double ya = std::max(double(y), top), yb = std::min(double(y + 1), bottom);
        // From the line itself, not stepped from the row above: a row's
        // cells do not depend on where the fill started. Kept inside the
        // box against rounding at its edges.
        const float xa = std::clamp(float(x0 + (ya - y0) * dxdy), 0.0f, xMax);
        const float xb = std::clamp(float(x0 + (yb - y0) * dxdy), 0.0f, xMax);
        const float d = float(yb - ya) * dir;
        const float xl = std::min(xa, xb), xr = std::max(xa, xb);
        const int first = int(xl);
        const int last = int(xr) + (xr > float(int(xr)) ? 1 : 0);
        float* row = m_cells.data() + size_t(y) * size_t(m_width);
        if (last <= first + 1) {
            const float mid = 0.5f * (xa + xb) - float(first);
            row[first] += d - d * mid;
            row[first + 1] += d * mid;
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
                for (int x = first + 2; x < last - 1; ++x) row[x] += d * s;
                const float a2 = a1 + float(last - first - 3) * s;
                row[last - 1] += d * (1 - a2 - am);
            }
            row[last] += d * am;
        }
        const int lastCell = std::max(last, first + 1);
        m_rowFirst[size_t(y)] = std::min(m_rowFirst[size_t(y)], first);
        m_rowLast[size_t(y)] = std::max(m_rowLast[size_t(y)], lastCell);
        quint64* blocks = m_touched.data() + size_t(y) * m_blockWords;
        for (int b = first >> kBlockShift, lastBlock = lastCell >> kBlockShift; b <= lastBlock; ++b) blocks[b >> 6] |= quint64(1) << (b & 63);
    }
}

// Turns each row's areas into coverage (their running sum), blends the
// colour by it and leaves the cells zero for the next outline. In a block
// of cells no edge touched the sum does not change, so the block is filled
// with one coverage, or skipped, without reading its cells.
void StrokeRasterizer::sweep(QRgb color) {
    const bool opaque = qAlpha(color) == 255;
    const int clipLeft = m_clip.left() - m_left, clipRight = m_clip.right() - m_left;
    auto blend = [&](quint32& pixel, quint32 a) {
        if (a >= 256 && opaque) {
            pixel = color;
            return;
        }
        const quint32 src = scaled256(color, std::min(a, 256u));
        pixel = src + scaled255(pixel, 255 - qAlpha(src));
    };
    for (int y = 0, rows = m_bottom - m_top; y < rows; ++y) {
        const int first = m_rowFirst[size_t(y)], last = m_rowLast[size_t(y)];
        if (first > last) continue;
        float* row = m_cells.data() + size_t(y) * size_t(m_width);
        quint64* blocks = m_touched.data() + size_t(y) * m_blockWords;
        auto* pixels = reinterpret_cast<quint32*>(m_bits + qsizetype(m_top + y) * m_bytesPerLine) + m_left;
        float sum = 0;
        for (int block = first >> kBlockShift, lastBlock = last >> kBlockShift; block <= lastBlock; ++block) {
            const int from = std::max(block << kBlockShift, first), to = std::min((block << kBlockShift) + kBlockCells - 1, last);
            const int visibleFrom = std::max(from, clipLeft), visibleTo = std::min(to, clipRight);
            quint64& word = blocks[block >> 6];
            const quint64 bit = quint64(1) << (block & 63);
            if (!(word & bit)) {
                const quint32 a = alphaOf(sum);
                if (a != 0)
                    for (int x = visibleFrom; x <= visibleTo; ++x) blend(pixels[x], a);
                continue;
            }
            word &= ~bit;
            for (int x = from; x <= to; ++x) {
                sum += row[x];
                row[x] = 0;
                if (x < visibleFrom || x > visibleTo) continue;
                const quint32 a = alphaOf(sum);
                if (a != 0) blend(pixels[x], a);
            }
        }
    }
}

}  // namespace copybook
