#pragma once

#include "sheet/GlyphStyle.h"

#include <QImage>
#include <QPoint>
#include <QRawFont>

namespace copybook {

// Raster painting of large text: Qt draws glyphs above a small size as
// paths, every time. A sheet's text is large and made of few distinct
// glyphs, so they are rendered once per size, colour and quarter-pixel
// phase into small images and then only copied. Thread-safe.
class GlyphCache {
public:
    struct Glyph {
        QImage image;   // premultiplied, already in the text colour
        QPoint offset;  // from the pen position's whole pixel to the image
    };

    static GlyphCache& shared();

    // `scale` is device pixels per font pixel; `phase` the pen position's
    // fraction of a pixel (quantised to quarters); `style` in font pixels.
    Glyph glyph(const QRawFont& font, quint32 index, double scale, QPointF phase, QRgb color,
                const GlyphStyle& style = {});

    void clear();

private:
    GlyphCache() = default;
};

}  // namespace copybook
