/*
 * Gives fixed answers for the single headless screen: an 800×600 area at 96 dots per inch with
 * 32-bit premultiplied ARGB pixels.
 */
#include "app/headless/HeadlessScreen.h"

namespace copybook::headless {

namespace {
constexpr double kDotsPerInch = 96;
const QRect kGeometry(0, 0, 800, 600);
}  // namespace

QRect HeadlessScreen::geometry() const { return kGeometry; }

int HeadlessScreen::depth() const { return 32; }

QImage::Format HeadlessScreen::format() const { return QImage::Format_ARGB32_Premultiplied; }

QDpi HeadlessScreen::logicalDpi() const { return {kDotsPerInch, kDotsPerInch}; }

// The size in millimetres matches the logical DPI: 800 / 96 × 25.4 ≈ 211.7 mm wide and 600 / 96 ×
// 25.4 = 158.75 mm high.
QSizeF HeadlessScreen::physicalSize() const { return QSizeF(kGeometry.size()) / kDotsPerInch * 25.4; }

}  // namespace copybook::headless
