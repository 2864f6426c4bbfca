#include "ui/practice/StrokeLayer.h"

#include "core/ink/StrokeRasterizer.h"
#include "core/ink/StrokeRenderer.h"
#include "core/util/ThreadSanitizer.h"

#include <QPainter>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace copybook::ui {

namespace {

// Bands shorter than this cost more in strokes rendered twice (those that
// cross a band edge) than they gain.
constexpr int kMinBandRows = 96;
// The same for the columns a short strip (what a scroll brings in) is
// split into: handwriting runs across, so columns are made wider.
constexpr int kMinBandColumns = 384;
// A short strip wide enough for bands is still shared out by rows when
// each gets this many: a stroke across a band of rows costs the other band
// only its walk (its edges and rows outside a band cost nothing), where
// across a column's edge it is filled whole twice.
constexpr int kMinStripBandRows = 24;
// An append of more strokes than this (an undone clear) re-renders instead.
constexpr qsizetype kMaxPaintedAppend = 16;
// Kept outlines beyond this many bytes are forgotten once out of view. A
// dense page of handwriting keeps a few kilobytes a stroke.
constexpr size_t kOutlineBudget = size_t(64) << 20;
// Fewer outlines to build than this are built on the calling thread.
constexpr size_t kMinParallelOutlines = 64;

}  // namespace

void StrokeLayer::setGeometry(QSize pixels, double devicePixelRatio, double zoom) {
    if (m_image.size() == pixels && m_dpr == devicePixelRatio && m_zoom == zoom) return;
    if (devicePixelRatio * zoom != pixelsPerPoint()) {
        for (KeptOutline& outline : m_outlines) forgetOutline(outline);
    }
    m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_ring = 0;
    m_dpr = devicePixelRatio;
    m_zoom = zoom;
    m_valid = false;
}

void StrokeLayer::scrollTo(int offsetPixels) {
    const int delta = offsetPixels - m_offset;
    m_offset = offsetPixels;
    if (!m_valid || delta == 0) return;
    const int h = m_image.height();
    if (std::abs(delta) >= h) {
        m_valid = false;
        return;
    }
    // What stays in view keeps its memory: the ring turns by the rows
    // scrolled, and the strip that came in is rendered into the rows that
    // went out. At a fractional ratio the rows are drawn in order (see
    // draw()), so they move instead.
    if (m_dpr == std::floor(m_dpr)) {
        m_ring = ((m_ring + delta) % h + h) % h;
    } else {
        const qsizetype bpl = m_image.bytesPerLine();
        uchar* bits = m_image.bits();
        if (delta > 0)
            std::memmove(bits, bits + delta * bpl, size_t(h - delta) * bpl);
        else
            std::memmove(bits - delta * bpl, bits, size_t(h + delta) * bpl);
    }
    if (delta > 0)
        render(QRect(0, h - delta, m_image.width(), delta));
    else
        render(QRect(0, 0, m_image.width(), -delta));
}

QRectF StrokeLayer::setDrawing(const Drawing& drawing) {
    return applyChange(DrawingChange::between(m_drawing, drawing));
}

QRectF StrokeLayer::applyChange(const DrawingChange& change) {
    if (change.isEmpty()) return {};
    const qsizetype n = m_drawing.strokes.size();
    const qsizetype at = change.at;
    const qsizetype removed = change.removed.size();
    QRectF changed;
    for (qsizetype i = at; i < at + removed; ++i) changed |= m_bounds[size_t(i)];
    std::vector<QRectF> added;
    added.reserve(size_t(change.inserted.size()));
    for (const InkStroke& stroke : change.inserted) {
        added.push_back(stroke.bounds());
        changed |= added.back();
    }
    m_bounds.erase(m_bounds.begin() + at, m_bounds.begin() + at + removed);
    m_bounds.insert(m_bounds.begin() + at, added.begin(), added.end());
    for (qsizetype i = at; i < at + removed; ++i) forgetOutline(m_outlines[size_t(i)]);
    m_outlines.erase(m_outlines.begin() + at, m_outlines.begin() + at + removed);
    m_outlines.insert(m_outlines.begin() + at, size_t(change.inserted.size()), KeptOutline{});
    change.applyTo(m_drawing);
    if (!m_valid || changed.isEmpty()) return changed;

    const qsizetype count = change.inserted.size();
    if (removed == 0 && at == n && count <= kMaxPaintedAppend) {
        // New strokes lie over everything drawn before them.
        paintStrokes(at, at + count);
    } else {
        const QRect area = layerRect(changed).intersected(m_image.rect());
        if (!area.isEmpty()) render(area);
    }
    return changed;
}

const QImage& StrokeLayer::image() {
    if (!m_valid) {
        render(m_image.rect());
        m_valid = true;
    }
    unwrap();
    return m_image;
}

void StrokeLayer::draw(QPainter& painter, const QRect& widgetRect, double devicePixelRatio) {
    if (!m_valid) {
        render(m_image.rect());
        m_valid = true;
    }
    const double dpr = devicePixelRatio;
    // At a fractional ratio a piece's edge may fall inside a widget pixel,
    // where the painter would resample: the rows are put in order first.
    if (m_ring != 0 && dpr != std::floor(dpr)) unwrap();
    const QRectF source(widgetRect.x() * dpr, widgetRect.y() * dpr, widgetRect.width() * dpr,
                        widgetRect.height() * dpr);
    if (m_ring == 0) {
        painter.drawImage(QRectF(widgetRect), m_image, source);
        return;
    }
    const int top = std::max(0, int(source.top())), bottom = std::min(m_image.height(), int(source.bottom()));
    for (const auto& [from, to] : piecesOf(top, bottom)) {
        const int row = (from + m_ring) % m_image.height();
        painter.drawImage(QRectF(widgetRect.x(), from / dpr, widgetRect.width(), (to - from) / dpr), m_image,
                          QRectF(source.x(), row, source.width(), to - from));
    }
}

QImage StrokeLayer::rowsOf(uchar* bits, int top, int height) const {
    const int row = (top + m_ring) % m_image.height();
    Q_ASSERT(row + height <= m_image.height());
    return QImage(bits + row * m_image.bytesPerLine(), m_image.width(), height, m_image.bytesPerLine(),
                  m_image.format());
}

std::vector<std::pair<int, int>> StrokeLayer::piecesOf(int top, int bottom) const {
    std::vector<std::pair<int, int>> pieces;
    const int seam = m_ring == 0 ? m_image.height() : m_image.height() - m_ring;
    if (top < seam) pieces.emplace_back(top, std::min(bottom, seam));
    if (bottom > seam) pieces.emplace_back(std::max(top, seam), bottom);
    pieces.erase(
        std::remove_if(pieces.begin(), pieces.end(), [](const auto& p) { return p.first >= p.second; }),
        pieces.end());
    return pieces;
}

void StrokeLayer::unwrap() {
    if (m_ring == 0) return;
    uchar* bits = m_image.bits();
    const size_t bpl = size_t(m_image.bytesPerLine());
    const size_t head = size_t(m_ring) * bpl, tail = size_t(m_image.height() - m_ring) * bpl;
    // The rows above the ring's start go below the rest.
    const std::vector<uchar> above(bits, bits + head);
    std::memmove(bits, bits + head, tail);
    std::memcpy(bits + tail, above.data(), head);
    m_ring = 0;
}

qsizetype StrokeLayer::outlinesKept() const {
    return std::count_if(m_outlines.begin(), m_outlines.end(), [](const KeptOutline& o) { return o.built; });
}

StrokeLayer::KeptOutline StrokeLayer::KeptOutline::of(std::vector<qint32> xy) {
    KeptOutline kept;
    kept.built = true;
    kept.extent = StrokeRasterizer::extentOf(xy.data(), qsizetype(xy.size() / 2));
    const size_t n = xy.size();
    if (n >= 2) {
        kept.firstX = xy[0];
        kept.firstY = xy[1];
        kept.steps.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const qint64 step = qint64(xy[i]) - (i >= 2 ? xy[i - 2] : xy[i]);
            if (step < std::numeric_limits<qint16>::min() || step > std::numeric_limits<qint16>::max()) {
                kept.steps.clear();
                kept.steps.shrink_to_fit();
                kept.xy = std::move(xy);
                return kept;
            }
            kept.steps[i] = qint16(step);
        }
    }
    return kept;
}

const std::vector<qint32>& StrokeLayer::KeptOutline::points(std::vector<qint32>& scratch) const {
    if (steps.empty()) return xy;
    scratch.resize(steps.size());
    qint32 x = firstX, y = firstY;
    for (size_t i = 0; i < steps.size(); i += 2) {
        x += steps[i];
        y += steps[i + 1];
        scratch[i] = x;
        scratch[i + 1] = y;
    }
    return scratch;
}

void StrokeLayer::forgetOutline(KeptOutline& outline) {
    m_outlineBytes -= outline.bytes();
    if (outline.built) --m_outlinesBuilt;
    outline = KeptOutline{};
}

void StrokeLayer::keepOutlines(const QRectF& wanted, qsizetype from, qsizetype to) {
    // Once every outline is kept, as through a long scroll, nothing is walked.
    if (m_outlinesBuilt == m_outlines.size()) return;
    std::vector<qsizetype> missing;
    for (qsizetype i = from; i < to; ++i)
        if (!m_outlines[size_t(i)].built && m_bounds[size_t(i)].intersects(wanted)) missing.push_back(i);
    if (missing.empty()) return;
    const double scale = pixelsPerPoint();
    auto build = [this, scale, token = &missing](qsizetype i) {
        tsan::acquire(token);
        KeptOutline& outline = m_outlines[size_t(i)];
        outline = KeptOutline::of(StrokeRenderer::snappedOutline(m_drawing.strokes[i], scale));
        tsan::release(token);
    };
    if (missing.size() < kMinParallelOutlines || QThread::idealThreadCount() < 2) {
        for (qsizetype i : missing) build(i);
    } else {
        // Each stroke's outline is its own: the threads share nothing.
        tsan::release(&missing);
        QtConcurrent::blockingMap(missing, build);
        tsan::acquire(&missing);
    }
    for (qsizetype i : missing) m_outlineBytes += m_outlines[size_t(i)].bytes();
    m_outlinesBuilt += missing.size();
}

void StrokeLayer::trimOutlines() {
    if (m_outlineBytes <= kOutlineBudget) return;
    const QRectF inView = drawingRect(m_image.rect());
    for (size_t i = 0; i < m_outlines.size(); ++i)
        if (m_outlines[i].built && !m_bounds[i].intersects(inView)) forgetOutline(m_outlines[i]);
}

void StrokeLayer::render(const QRect& area) {
    if (area.isEmpty()) return;
    keepOutlines(drawingRect(area), 0, m_drawing.strokes.size());
    const int threads = std::max(1, QThread::idealThreadCount());
    std::vector<QRect> bands;
    for (const auto& [top, bottom] : piecesOf(area.top(), area.bottom() + 1)) {
        const QRect piece(area.left(), top, area.width(), bottom - top);
        const int rowBands = std::clamp(piece.height() / kMinBandRows, 1, threads);
        if (rowBands > 1 || piece.width() < 2 * kMinBandColumns) {
            for (int i = 0; i < rowBands; ++i) {
                const int from = piece.top() + piece.height() * i / rowBands;
                const int to = piece.top() + piece.height() * (i + 1) / rowBands;
                bands.emplace_back(piece.left(), from, piece.width(), to - from);
            }
        } else {
            const int bandCount = std::clamp(piece.width() / kMinBandColumns, 1, threads);
            const int stripBands = std::min(bandCount, piece.height() / kMinStripBandRows);
            if (stripBands > 1) {
                for (int i = 0; i < stripBands; ++i) {
                    const int from = piece.top() + piece.height() * i / stripBands;
                    const int to = piece.top() + piece.height() * (i + 1) / stripBands;
                    bands.emplace_back(piece.left(), from, piece.width(), to - from);
                }
            } else {
                // Too short for that, it goes side by side: each thread
                // fills its own columns of the same rows.
                for (int i = 0; i < bandCount; ++i) {
                    const int left = piece.left() + piece.width() * i / bandCount;
                    const int right = piece.left() + piece.width() * (i + 1) / bandCount;
                    bands.emplace_back(left, piece.top(), right - left, piece.height());
                }
            }
        }
    }
    uchar* bits = m_image.bits();  // detached here, once, not by the threads
    auto renderOne = [this, bits, token = &bands](const QRect& band) {
        tsan::acquire(token);
        // A view of the band's rows: each thread paints its own pixels.
        QImage rows = rowsOf(bits, band.top(), band.height());
        renderBand(rows, band.top(), band.left(), band.width());
        tsan::release(token);
    };
    if (bands.size() == 1) {
        renderOne(bands.front());
    } else {
        // The pool's threads start after this and are done when it returns.
        tsan::release(&bands);
        QtConcurrent::blockingMap(bands, renderOne);
        tsan::acquire(&bands);
    }
    trimOutlines();
}

void StrokeLayer::renderBand(QImage& rows, int top, int left, int width) const {
    const QRect area(left, 0, width, rows.height());
    for (int y = 0; y < rows.height(); ++y)
        std::fill_n(reinterpret_cast<quint32*>(rows.scanLine(y)) + left, width, 0u);
    StrokeRasterizer raster(rows, area);
    // The rows' first pixel shows the content's row m_offset + top.
    const QPoint shift(0, -(m_offset + top));
    const QRectF wanted = drawingRect(QRect(left, top, width, rows.height()));
    const qsizetype count = m_drawing.strokes.size();
    std::vector<qint32> scratch;
    for (qsizetype i = 0; i < count; ++i)
        if (m_bounds[size_t(i)].intersects(wanted)) fillKept(raster, i, shift, scratch);
}

void StrokeLayer::paintStrokes(qsizetype from, qsizetype to) {
    keepOutlines(drawingRect(m_image.rect()), from, to);
    std::vector<qint32> scratch;
    uchar* bits = m_image.bits();
    for (const auto& [top, bottom] : piecesOf(0, m_image.height())) {
        QImage rows = rowsOf(bits, top, bottom - top);
        StrokeRasterizer raster(rows, rows.rect());
        const QPoint shift(0, -(m_offset + top));
        const QRectF wanted = drawingRect(QRect(0, top, m_image.width(), bottom - top));
        for (qsizetype i = from; i < to; ++i)
            if (m_bounds[size_t(i)].intersects(wanted)) fillKept(raster, i, shift, scratch);
    }
    trimOutlines();
}

void StrokeLayer::fillKept(StrokeRasterizer& raster, qsizetype i, QPoint shift,
                           std::vector<qint32>& scratch) const {
    const KeptOutline& outline = m_outlines[size_t(i)];
    // An outline that misses the rows is not even unpacked.
    if (!raster.reaches(outline.extent, shift)) return;
    StrokeRenderer::fillOutline(raster, outline.points(scratch), m_drawing.strokes[i].ink, shift,
                                outline.extent);
}

QRectF StrokeLayer::drawingRect(const QRect& area) const {
    const double s = pixelsPerPoint();
    return {area.x() / s, (area.y() + m_offset) / s, area.width() / s, area.height() / s};
}

QRect StrokeLayer::layerRect(const QRectF& r) const {
    const double s = pixelsPerPoint();
    return QRectF(r.x() * s, r.y() * s - m_offset, r.width() * s, r.height() * s).toAlignedRect();
}

}  // namespace copybook::ui
