#include "sheet/WatermarkFooter.h"

#include "platform/AppSettings.h"
#include "util/LayoutDevice.h"
#include "sheet/QrCode.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>

namespace copybook {

namespace {
QFont systemFontOf(double size, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}
}  // namespace

void paintWatermarkFooter(QPainter& painter, double W, double H, const std::optional<QColor>& background) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (background) painter.fillRect(QRectF(0, H, W, kFooterHeight), *background);

    const double wi = std::trunc(W), hi = std::trunc(H);
    if (auto qr = qrCodePath(AppSettings::value(QString::fromLatin1(settings_keys::storeAddress)), 80)) {
        painter.save();
        painter.translate(wi - 90, hi + 10);
        painter.fillPath(*qr, Qt::black);
        painter.restore();
    }

    const QFont nameFont = systemFontOf(16, true);
    //: The application's name, as the footer of an exported sheet shows it
    const QString appName = qtTrId("app_name");
    const double nameWidth = QFontMetricsF(nameFont, painter.device()).horizontalAdvance(appName) + 30;
    const QRectF nameRect(W - 80 - 20 - nameWidth - 4, H + 60, nameWidth, 24);
    painter.setPen(Qt::black);
    painter.setFont(nameFont);
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, appName);

    painter.setFont(systemFontOf(14, false));
    //: Hint under the QR code of an exported sheet
    painter.drawText(QRectF(nameRect.x() - 24, H + 60 - 24 - 4, nameWidth + 24, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     qtTrId("scan_code"));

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

QImage addWatermark(const QImage& image, const std::optional<QColor>& background) {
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
    paintWatermarkFooter(painter, size.width(), size.height(), background);
    painter.end();
    return canvas;
}

}  // namespace copybook
