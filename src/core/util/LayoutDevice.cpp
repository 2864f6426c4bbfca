/*
 * Gives images 72 dpi, and keeps one 1×1 image at that resolution as the shared layout reference.
 */
#include "core/util/LayoutDevice.h"

#include <QImage>

namespace copybook {

void useLayoutDpi(QImage& image) {
    // 72 / 0.0254 is about 2834.6, which rounds to 2835 dots per metre.
    const int dotsPerMeter = qRound(72.0 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

QPaintDevice* layoutDevice() {
    // A function-local static is initialised once, even with concurrent callers; the image is
    // never deleted.
    static QImage* device = [] {
        auto* image = new QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        useLayoutDpi(*image);
        return image;
    }();
    return device;
}

}  // namespace copybook
