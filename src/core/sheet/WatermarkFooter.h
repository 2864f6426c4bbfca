#pragma once

#include <QColor>
#include <QImage>
#include <optional>

class QPainter;

namespace copybook {

// The 100-point band under an exported sheet: a QR code of the store
// address at the right edge, and the app's icon, name and a scan hint to
// its left.
inline constexpr double kFooterHeight = 100;

// Paints the footer of a sheet `width` wide whose content ends at `top`.
void paintWatermarkFooter(QPainter& painter, double width, double top,
                          const std::optional<QColor>& background);

// `image` extended by the footer band, in the image's own device pixel
// ratio; a null image when no canvas could be made.
QImage addWatermark(const QImage& image, const std::optional<QColor>& background);

}  // namespace copybook
