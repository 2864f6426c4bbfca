#include "ui/fonts/FontSampleImage.h"

#include "core/platform/Logging.h"

#include <QFuture>
#include <QHash>
#include <QImageReader>
#include <QPixmapCache>
#include <QtConcurrent/QtConcurrentRun>

namespace copybook::ui {

namespace {

QString cacheKey(const QString& name) { return QStringLiteral("sample:") + name; }

// Decodings started by prefetch and not yet taken by a paint; main thread only.
QHash<QString, QFuture<QImage>>& pending() {
    static QHash<QString, QFuture<QImage>> futures;
    return futures;
}

// Safe on any thread: it touches neither pixmaps nor the pixmap cache.
QImage readSample(const QString& name) {
    // The samples are PNG and nothing else: a reader left to guess the
    // format loads every image plugin Qt has (and libjpeg with them) while
    // the first cards paint.
    QImageReader reader(QStringLiteral(":/images/samples/%1.png").arg(name), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) qCDebug(lcCatalog) << "no sample image" << name << reader.errorString();
    return image;
}

}  // namespace

QString FontSampleImage::imageName(const HZFont& font) {
    QString name = font.systemName.value_or(QString());
    name.remove(QLatin1Char('0'));
    return name + QStringLiteral("abC");
}

QPixmap FontSampleImage::load(const HZFont& font) {
    const QString name = imageName(font);
    const QString key = cacheKey(name);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    const QFuture<QImage> started = pending().take(name);
    const QImage image = started.isValid() ? started.result() : readSample(name);
    if (!image.isNull()) pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void FontSampleImage::prefetch(const HZFont& font) {
    const QString name = imageName(font);
    QPixmap cached;
    if (pending().contains(name) || QPixmapCache::find(cacheKey(name), &cached)) return;
    pending().insert(name, QtConcurrent::run(readSample, name));
}

}  // namespace copybook::ui
