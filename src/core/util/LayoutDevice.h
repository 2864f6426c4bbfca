#pragma once

class QPaintDevice;

namespace copybook {

// The reference every sheet is measured and laid out on: 72 dots per inch,
// so one device pixel is one point. The screen, the PNG and the PDF all draw
// the same layout scaled, which is what keeps their line breaks identical.
QPaintDevice* layoutDevice();

}  // namespace copybook

class QImage;

namespace copybook {

// Gives an image the reference's 72 dpi, so fonts set in points on it come
// out the same size as on the reference and in the PDF.
void useLayoutDpi(QImage& image);

}  // namespace copybook
