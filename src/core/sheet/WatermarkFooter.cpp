/*
 * Draws the footer band under a sheet and decides where a page's footer goes. paintWatermarkFooter
 * lays the band out in points with its top at H; any other positive scale re-enters it under a
 * translate and scale, so a single unscaled path places the QR code, name, hint and icon.
 * placeFooter picks a top and scale for a page, and addWatermark grows an image by the band and
 * paints it there.
 */
#include "core/sheet/WatermarkFooter.h"

#include "core/sheet/FooterText.h"
#include "core/sheet/QrCode.h"
#include "core/util/LayoutDevice.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace copybook {

void paintWatermarkFooter(QPainter& painter, const SheetFooter& footer, double W, double H,
                          const std::optional<QColor>& background, double scale) {
    // The recursion passes width W / scale and top 0, so the scaled band still spans the whole
    // sheet and starts at H: at scale 0.5 and W 600 it lays out 1,200 points.
    if (scale != 1 && scale > 0) {
        painter.save();
        painter.translate(0, H);
        painter.scale(scale, scale);
        paintWatermarkFooter(painter, footer, W / scale, 0, background, 1);
        painter.restore();
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (background) painter.fillRect(QRectF(0, H, W, kFooterHeight), *background);

    // The QR code is placed from truncated coordinates, 90 points in from the right edge and 10
    // below the band's top; the text uses the exact ones.
    const double wi = std::trunc(W), hi = std::trunc(H);
    if (auto qr = qrCodePath(footer.storeAddress, 80)) {
        painter.save();
        painter.translate(wi - 90, hi + 10);
        painter.fillPath(*qr, Qt::black);
        painter.restore();
    }

    //: The application's name, as the footer of an exported sheet shows it
    const FooterText name(qtTrId("app_name"), 16, true, painter.device());
    // The name box ends 20 points left of the QR code's 80-point column; the hint above it and the
    // icon to its left are placed from this box.
    const double nameWidth = name.width() + 30;
    const QRectF nameRect(W - 80 - 20 - nameWidth - 4, H + 60, nameWidth, 24);
    painter.setPen(Qt::black);
    name.draw(painter, nameRect);

    //: Hint under the QR code of an exported sheet
    const FooterText hint(qtTrId("scan_code"), 14, false, painter.device());
    hint.draw(painter, QRectF(nameRect.x() - 24, H + 60 - 24 - 4, nameWidth + 24, 24));

    QSvgRenderer icon(QStringLiteral(":/images/AppIcon60x60.svg"));
    if (icon.isValid()) {
        const QRectF iconRect(nameRect.x() - 28, H + 58, 24, 24);
        QPainterPath rounded;
        rounded.addRoundedRect(iconRect, 8, 8);
        painter.save();
        painter.setClipPath(rounded, Qt::IntersectClip);
        icon.render(&painter, iconRect);
        painter.restore();
    }
    painter.restore();
}

std::optional<FooterPlacement> placeFooter(double contentBottom, double fullTop, double limit) {
    // Rounding of row positions must not shrink a footer that fits.
    constexpr double slack = 1e-6;
    if (contentBottom <= fullTop + slack && fullTop + kFooterHeight <= limit + slack)
        return FooterPlacement{fullTop, 1};
    // Otherwise the footer shrinks to the room left. With 60 points of room the scale is 0.6 and
    // the top is limit − 60. The negated test also rejects NaN.
    const double scale = std::min(1.0, (limit - contentBottom) / kFooterHeight);
    if (!(scale >= kMinFooterScale)) return std::nullopt;
    return FooterPlacement{limit - scale * kFooterHeight, scale};
}

QImage addWatermark(const QImage& image, const SheetFooter& footer, const std::optional<QColor>& background) {
    if (image.isNull()) return {};
    const qreal ratio = image.devicePixelRatio();
    const QSizeF size = image.deviceIndependentSize();
    QImage canvas(qRound(size.width() * ratio), qRound((size.height() + kFooterHeight) * ratio),
                  QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull()) return {};
    useLayoutDpi(canvas);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
    paintWatermarkFooter(painter, footer, size.width(), size.height(), background);
    painter.end();
    return canvas;
}

}  // namespace copybook
