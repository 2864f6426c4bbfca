#include "practice/StrokeLayer.h"

#include "ink/StrokeRasterizer.h"
#include "ink/StrokeRenderer.h"

#include <QPainter>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstring>

namespace copybook::ui {

namespace {

// Bands shorter than this cost more in strokes rendered twice (those that
// cross a band edge) than they gain.
constexpr int kMinBandRows = 96;
// An append of more strokes than this (an undone clear) re-renders instead.
constexpr qsizetype kMaxPaintedAppend = 16;

}  // namespace

void StrokeLayer::setGeometry(QSize pixels, double devicePixelRatio, double zoom) {
    if (m_image.size() == pixels && m_dpr == devicePixelRatio && m_zoom == zoom) return;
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
    const QList<InkStroke>& before = m_drawing.strokes;
    const QList<InkStroke>& after = drawing.strokes;
    const qsizetype n = before.size(), m = after.size();
    // Erasing, splitting and undoing change a run of strokes; what comes
    // before and after it stays (shared, so equal at once).
    qsizetype prefix = 0;
    while (prefix < n && prefix < m && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < n - prefix && suffix < m - prefix && before[n - 1 - suffix] == after[m - 1 - suffix])
        ++suffix;

    QRectF changed;
    for (qsizetype i = prefix; i < n - suffix; ++i) changed |= m_bounds[size_t(i)];
    std::vector<QRectF> bounds;
    bounds.reserve(size_t(m));
    bounds.insert(bounds.end(), m_bounds.begin(), m_bounds.begin() + prefix);
    for (qsizetype i = prefix; i < m - suffix; ++i) {
        bounds.push_back(after[i].bounds());
        changed |= bounds.back();
    }
    bounds.insert(bounds.end(), m_bounds.end() - suffix, m_bounds.end());
    m_bounds = std::move(bounds);
    m_drawing = drawing;
    if (!m_valid || changed.isEmpty()) return changed;

    if (prefix == n && suffix == 0 && m - n <= kMaxPaintedAppend) {
        // New strokes lie over everything drawn before them.
        paintStrokes(n, m);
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

void StrokeLayer::render(const QRect& area) {
    if (area.isEmpty()) return;
    const qsizetype bpl = m_image.bytesPerLine();
    uchar* bits = m_image.bits();
    const int bandCount =
        std::clamp(area.height() / kMinBandRows, 1, std::max(1, QThread::idealThreadCount()));
    std::vector<QRect> bands;
    for (int i = 0; i < bandCount; ++i) {
        const int top = area.top() + area.height() * i / bandCount;
        const int bottom = area.top() + area.height() * (i + 1) / bandCount;
        bands.emplace_back(area.left(), top, area.width(), bottom - top);
    }
    auto renderOne = [this, bits, bpl](const QRect& band) {
        // A view of the band's rows: each thread paints its own pixels.
        QImage rows(bits + band.top() * bpl, m_image.width(), band.height(), bpl, m_image.format());
        renderBand(rows, band.top(), band.left(), band.width());
    };
    if (bands.size() == 1)
        renderOne(bands.front());
    else
        QtConcurrent::blockingMap(bands, renderOne);
}

void StrokeLayer::renderBand(QImage& rows, int top, int left, int width) const {
    const QRect area(left, 0, width, rows.height());
    for (int y = 0; y < rows.height(); ++y)
        std::fill_n(reinterpret_cast<quint32*>(rows.scanLine(y)) + left, width, 0u);
    StrokeRasterizer raster(rows, area);
    const QTransform toPixels = toLayerPixels(top);
    const QRectF wanted = drawingRect(QRect(left, top, width, rows.height()));
    const qsizetype count = m_drawing.strokes.size();
    for (qsizetype i = 0; i < count; ++i)
        if (m_bounds[size_t(i)].intersects(wanted))
            StrokeRenderer::renderStroke(raster, toPixels, m_drawing.strokes[i]);
}

void StrokeLayer::paintStrokes(qsizetype from, qsizetype to) {
    StrokeRasterizer raster(m_image, m_image.rect());
    const QTransform toPixels = toLayerPixels(0);
    const QRectF wanted = drawingRect(m_image.rect());
    for (qsizetype i = from; i < to; ++i)
        if (m_bounds[size_t(i)].intersects(wanted))
            StrokeRenderer::renderStroke(raster, toPixels, m_drawing.strokes[i]);
}

QTransform StrokeLayer::toLayerPixels(int top) const {
    QTransform t;
    t.translate(0, -(m_offset + top));
    t.scale(pixelsPerPoint(), pixelsPerPoint());
    return t;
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
