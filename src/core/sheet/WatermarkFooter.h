#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

class QPainter;

namespace copybook {

// The 100-point band under an exported sheet: a QR code of the store
// address at the right edge, and the app's icon, name and a scan hint to
// its left.
inline constexpr double kFooterHeight = 100;

// A smaller footer than this would make its QR code too small to scan
// (under 30 points, about 11 mm): such a footer is left off instead.
inline constexpr double kMinFooterScale = 0.375;

// What a footer shows that is configured rather than drawn: the address its
// QR code leads to (the setting store/address). No QR code when empty.
struct SheetFooter {
    QString storeAddress;
};

// Paints `footer` under a sheet `width` wide whose content ends at `top`.
// At a `scale` below 1 the band is that much lower and everything in it
// smaller, still flush with the sheet's right edge.
void paintWatermarkFooter(QPainter& painter, const SheetFooter& footer, double width, double top,
                          const std::optional<QColor>& background, double scale = 1);

// Where a page's footer goes. Its own place is `fullTop`, at full size;
// when the content, ending at `contentBottom`, reaches below that, the
// footer goes under the content instead, into what is left down to `limit`
// (a page's bottom margin), as large as that room allows. A footer never
// adds a page: with less room than kMinFooterScale of it, there is none.
struct FooterPlacement {
    double top = 0;
    double scale = 1;
};
std::optional<FooterPlacement> placeFooter(double contentBottom, double fullTop, double limit);

// `image` extended by the footer band, in the image's own device pixel
// ratio; a null image when no canvas could be made.
QImage addWatermark(const QImage& image, const SheetFooter& footer, const std::optional<QColor>& background);

}  // namespace copybook
