#include "ui/fonts/FontSampleImage.h"

#include "core/platform/Logging.h"

#include <QPixmapCache>

namespace copybook::ui {

QString FontSampleImage::imageName(const HZFont& font) {
    QString name = font.systemName.value_or(QString());
    name.remove(QLatin1Char('0'));
    return name + QStringLiteral("abC");
}

QPixmap FontSampleImage::load(const HZFont& font) {
    const QString name = imageName(font);
    const QString key = QStringLiteral("sample:") + name;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    if (!pixmap.load(QStringLiteral(":/images/samples/%1.png").arg(name))) {
        qCDebug(lcCatalog) << "no sample image" << name;
        pixmap = QPixmap();
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace copybook::ui
