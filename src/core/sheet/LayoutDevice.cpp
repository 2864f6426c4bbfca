/*
 * One lazily built 1x1 image at 72 dots per inch, shared as the device text layouts measure
 * against, so one pixel is one point.
 */
#include "sheet/LayoutDevice.h"

#include <QImage>

namespace copybook {

QPaintDevice* layoutDevice() {
    static QImage* device = [] {
        auto* image = new QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        // 72 dots per inch over 0.0254 metres per inch: 2834.6, rounded to 2835.
        const int dotsPerMeter = qRound(72.0 / 0.0254);
        image->setDotsPerMeterX(dotsPerMeter);
        image->setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

}  // namespace copybook
