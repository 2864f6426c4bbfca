#pragma once

#include <qpa/qplatformscreen.h>

namespace copybook::headless {

// The one screen of the headless platform. It exists so that sizes in
// points resolve as they do on the offscreen platform (96 dots per inch);
// nothing is ever shown on it.
class HeadlessScreen : public QPlatformScreen {
public:
    QRect geometry() const override;
    int depth() const override;
    QImage::Format format() const override;
    QDpi logicalDpi() const override;
    QSizeF physicalSize() const override;
};

}  // namespace copybook::headless
