#include "ui/shell/Icons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace copybook::ui {

namespace {
QString path(const QString& name) { return QStringLiteral(":/icons/%1.svg").arg(name); }
}  // namespace

bool Icons::exists(const QString& name) { return QFile::exists(path(name)); }

QPixmap Icons::pixmap(const QString& name, int size, const QColor& color, qreal dpr) {
    // Icons are drawn often (every card has one): keep each rendition.
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(name).arg(size).arg(color.rgba()).arg(dpr);
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;

    QFile file(path(name));
    QPixmap result;
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray svg = file.readAll();
        svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
        QSvgRenderer renderer(svg);
        const int px = qRound(size * dpr);
        QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        if (color.alpha() < 255) {
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(image.rect(), QColor(0, 0, 0, color.alpha()));
        }
        painter.end();
        result = QPixmap::fromImage(image);
        result.setDevicePixelRatio(dpr);
    }
    cache.insert(key, result);
    return result;
}

QIcon Icons::icon(const QString& name, const QColor& color, int size) {
    QIcon icon;
    icon.addPixmap(pixmap(name, size, color), QIcon::Normal);
    QColor disabled = color;
    disabled.setAlphaF(0.3f);
    icon.addPixmap(pixmap(name, size, disabled), QIcon::Disabled);
    return icon;
}

}  // namespace copybook::ui
