#include "ui/fonts/FontSampleImage.h"

#include "core/platform/Logging.h"

#include <QImageReader>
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
    // The samples are PNG and nothing else: a reader left to guess the
    // format loads every image plugin Qt has (and libjpeg with them) while
    // the first cards paint.
    QImageReader reader(QStringLiteral(":/images/samples/%1.png").arg(name), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        qCDebug(lcCatalog) << "no sample image" << name << reader.errorString();
    else
        pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace copybook::ui
