/*
 * Renders the SVG icons from resources into tinted pixmaps and caches each rendition by name,
 * size, colour and device pixel ratio. pixmap reads the file, puts the colour's opaque hex in
 * place of currentColor, and draws the icon at size×dpr pixels. It then applies the colour's alpha
 * through withAlpha. icon builds a QIcon whose disabled pixmap is the same drawing at 30% opacity,
 * and it reuses the normal pixmap instead of rendering again where it can.
 */
#include "ui/shell/Icons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace copybook::ui {

namespace {
QString path(const QString& name) { return QStringLiteral(":/icons/%1.svg").arg(name); }

// Icons are drawn often (every card has one): each rendition is kept.
QHash<QString, QPixmap>& renditions() {
    // This is a function-local static: one cache for the program's lifetime, which is never
    // trimmed.
    static QHash<QString, QPixmap> cache;
    return cache;
}

QString cacheKey(const QString& name, int size, const QColor& color, qreal dpr) {
    // The colour enters the key as its rgba value, so the same hue at two alphas gets two entries.
    return QStringLiteral("%1|%2|%3|%4").arg(name).arg(size).arg(color.rgba()).arg(dpr);
}

// The icon drawn opaque, made as translucent as the colour asks.
QPixmap withAlpha(QImage image, int alpha, qreal dpr) {
    if (alpha < 255) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // DestinationIn keeps the drawn pixels and scales their alpha by the fill's alpha. The
        // icon is drawn opaque first, so this sets its final translucency.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(image.rect(), QColor(0, 0, 0, alpha));
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(dpr);
    return result;
}
}  // namespace

bool Icons::exists(const QString& name) { return QFile::exists(path(name)); }

QPixmap Icons::pixmap(const QString& name, int size, const QColor& color, qreal dpr) {
    const QString key = cacheKey(name, size, color, dpr);
    if (auto it = renditions().constFind(key); it != renditions().constEnd()) return *it;

    QFile file(path(name));
    QPixmap result;
    // A missing or unreadable file leaves a null pixmap. That null pixmap is still cached, so the
    // file is not read again for that key.
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray svg = file.readAll();
        // The SVG gets only the opaque colour; the alpha is applied after drawing.
        svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
        QSvgRenderer renderer(svg);
        // With the default dpr of 2, a 26 px icon is rendered into 52 device pixels.
        const int px = qRound(size * dpr);
        QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        result = withAlpha(std::move(image), color.alpha(), dpr);
    }
    renditions().insert(key, result);
    return result;
}

QIcon Icons::icon(const QString& name, const QColor& color, int size) {
    QIcon icon;
    const QPixmap normal = pixmap(name, size, color);
    icon.addPixmap(normal, QIcon::Normal);
    QColor disabled = color;
    disabled.setAlphaF(0.3f);
    // The disabled look is the opaque drawing made translucent: taken from
    // the normal one when that is opaque, the SVG is read and drawn once.
    const QString key = cacheKey(name, size, disabled, normal.devicePixelRatio());
    auto it = renditions().constFind(key);
    // Only an opaque colour qualifies. With a translucent colour, the normal pixmap already
    // carries that alpha, so fading it again would not match the disabled colour.
    if (it == renditions().constEnd() && color.alpha() == 255 && !normal.isNull())
        it = renditions().insert(key,
                                 withAlpha(normal.toImage(), disabled.alpha(), normal.devicePixelRatio()));
    // Otherwise the disabled rendition comes from pixmap, which renders it and caches it.
    icon.addPixmap(it != renditions().constEnd() ? *it : pixmap(name, size, disabled), QIcon::Disabled);
    return icon;
}

}  // namespace copybook::ui
