#pragma once

#include "core/sheet/GlyphStyle.h"

#include <QImage>
#include <QPoint>
#include <QRawFont>
#include <memory>

namespace copybook {

// Raster painting of large text: Qt draws glyphs above a small size as
// paths, every time. A sheet's text is large and made of few distinct
// glyphs, so they are rendered once per size, colour and quarter-pixel
// phase into small images and then only copied. Thread-safe: the PNG export
// paints from its own thread while the preview paints on the main one. The
// services own one; whoever makes a renderer hands it in.
class GlyphCache {
public:
    struct Glyph {
        QImage image;   // premultiplied, already in the text colour
        QPoint offset;  // from the pen position's whole pixel to the image
    };

    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // `scale` is device pixels per font pixel; `phase` the pen position's
    // fraction of a pixel (quantised to quarters); `style` in font pixels.
    Glyph glyph(const QRawFont& font, quint32 index, double scale, QPointF phase, QRgb color,
                const GlyphStyle& style = {});

    void clear();
    qsizetype size() const;

    // The images by glyph, size, colour and phase; defined with the code.
    struct Entries;

private:
    std::unique_ptr<Entries> m_entries;
};

}  // namespace copybook
