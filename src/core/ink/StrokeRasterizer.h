#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>

#include <cstddef>
#include <vector>

namespace copybook {

// Fills stroke outlines straight into an image of premultiplied ARGB
// pixels: exact-area antialiasing, nonzero winding, source-over. A page of
// ten thousand strokes fills several times faster than through QPainter,
// whose rasterizer re-walks a long outline once per band of a small fixed
// memory pool. Coordinates are snapped to 1/256 of a pixel and every row is
// computed from the outline alone, so a region renders to the same pixels
// whichever rows around it are rendered with it, and an outline snapped
// once fills the same pixels at any whole-pixel shift as one snapped there.
class StrokeRasterizer {
public:
    // Only pixels inside `clip` (clipped to the image) change. The image
    // must outlive the rasterizer and be one it can fill.
    StrokeRasterizer(QImage& target, const QRect& clip);

    // Whether the image is one this class can fill.
    static bool canFill(const QImage& image);

    // Points per pixel of a snapped outline.
    static constexpr int kSubpixels = 256;

    // `points` moved by `offset`, as the x, y pairs in 1/kSubpixels pixel
    // that fill() takes, into `out`. False, and `out` empty, when a point
    // is too far out to be filled (beyond 2^22 pixels, infinite, NaN).
    static bool snap(const QPointF* points, qsizetype count, QPointF offset, std::vector<qint32>& out);

    // `points` in image pixels; the outline closes itself. `color` is
    // premultiplied.
    void fill(const QPointF* points, qsizetype count, QRgb color);
    // An outline snapped by snap(), `count` points, moved by `shift` pixels.
    void fill(const qint32* xy, qsizetype count, QRgb color, QPoint shift);

    // A snapped outline's extent, in 1/kSubpixels pixel: what an outline
    // kept for many fills keeps, so that a fill need not walk it for that.
    struct Extent {
        qint32 minX = 0;
        qint32 minY = 0;
        qint32 maxX = 0;
        qint32 maxY = 0;
    };
    static Extent extentOf(const qint32* xy, qsizetype count);
    // fill() of an outline whose extent is `extent`.
    void fill(const qint32* xy, qsizetype count, QRgb color, QPoint shift, const Extent& extent);
    // Whether an outline of that extent, moved by `shift` pixels, reaches
    // the pixels this fills (if not, filling it changes nothing).
    bool reaches(const Extent& extent, QPoint shift) const;

private:
    void addEdge(float x0, float y0, float x1, float y1);
    static void markTouched(quint64* words, int first, int last);
    static void markPair(quint64* words, int first);
    void prefetchRow(int y) const;
    void sweep(QRgb color);

    QImage& m_target;
    uchar* m_bits;  // detached once, here, not per row
    qsizetype m_bytesPerLine;
    QRect m_clip;
    // The outline's box being filled: the first column, its width and the
    // rows [m_top, m_bottom).
    int m_left = 0;
    int m_width = 0;
    int m_top = 0;
    int m_bottom = 0;
    // Signed area per cell, and per row a bit for each cell an edge
    // touched; both zero again between fills.
    std::vector<float> m_cells;
    std::vector<qint32> m_fixed;  // fill()'s points, snapped
    std::vector<quint64> m_touched;
    std::vector<quint32> m_alpha;  // a run's coverage, out of 256
    size_t m_words = 0;            // of touched bits per row
};

}  // namespace copybook
