#include "ui/practice/StrokeLayer.h"

#include "core/ink/StrokeRasterizer.h"
#include "core/ink/StrokeRenderer.h"
#include "core/util/ThreadSanitizer.h"

#include <QPainter>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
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
    // What stays in view moves by whole rows; only the strip that scrolled
    // in is rendered.
    const qsizetype bpl = m_image.bytesPerLine();
    uchar* bits = m_image.bits();
    if (delta > 0) {
        std::memmove(bits, bits + delta * bpl, size_t(h - delta) * bpl);
        render(QRect(0, h - delta, m_image.width(), delta));
    } else {
        std::memmove(bits - delta * bpl, bits, size_t(h + delta) * bpl);
        render(QRect(0, 0, m_image.width(), -delta));
    }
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
    return m_image;
}

qsizetype StrokeLayer::outlinesKept() const {
    return std::count_if(m_outlines.begin(), m_outlines.end(), [](const KeptOutline& o) { return o.built; });
}

StrokeLayer::KeptOutline StrokeLayer::KeptOutline::of(std::vector<qint32> xy) {
    KeptOutline kept;
    kept.built = true;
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
    outline = KeptOutline{};
}

void StrokeLayer::keepOutlines(const QRectF& wanted, qsizetype from, qsizetype to) {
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
    const qsizetype bpl = m_image.bytesPerLine();
    uchar* bits = m_image.bits();
    const int threads = std::max(1, QThread::idealThreadCount());
    std::vector<QRect> bands;
    const int rowBands = std::clamp(area.height() / kMinBandRows, 1, threads);
    if (rowBands > 1 || area.width() < 2 * kMinBandColumns) {
        for (int i = 0; i < rowBands; ++i) {
            const int top = area.top() + area.height() * i / rowBands;
            const int bottom = area.top() + area.height() * (i + 1) / rowBands;
            bands.emplace_back(area.left(), top, area.width(), bottom - top);
        }
    } else {
        // A strip too short for bands of rows goes side by side: each
        // thread fills its own columns of the same rows.
        const int columnBands = std::clamp(area.width() / kMinBandColumns, 1, threads);
        for (int i = 0; i < columnBands; ++i) {
            const int left = area.left() + area.width() * i / columnBands;
            const int right = area.left() + area.width() * (i + 1) / columnBands;
            bands.emplace_back(left, area.top(), right - left, area.height());
        }
    }
    auto renderOne = [this, bits, bpl, token = &bands](const QRect& band) {
        tsan::acquire(token);
        // A view of the band's rows: each thread paints its own pixels.
        QImage rows(bits + band.top() * bpl, m_image.width(), band.height(), bpl, m_image.format());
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
        if (m_bounds[size_t(i)].intersects(wanted))
            StrokeRenderer::fillOutline(raster, m_outlines[size_t(i)].points(scratch),
                                        m_drawing.strokes[i].ink, shift);
}

void StrokeLayer::paintStrokes(qsizetype from, qsizetype to) {
    const QRectF wanted = drawingRect(m_image.rect());
    keepOutlines(wanted, from, to);
    StrokeRasterizer raster(m_image, m_image.rect());
    const QPoint shift(0, -m_offset);
    std::vector<qint32> scratch;
    for (qsizetype i = from; i < to; ++i)
        if (m_bounds[size_t(i)].intersects(wanted))
            StrokeRenderer::fillOutline(raster, m_outlines[size_t(i)].points(scratch),
                                        m_drawing.strokes[i].ink, shift);
    trimOutlines();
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
