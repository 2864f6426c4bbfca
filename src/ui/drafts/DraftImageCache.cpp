/*
 * Serves draft images from a byte-costed cache, decoding misses on the thread pool and handing
 * each result back to the main thread through a queued call, which caches it and emits loaded.
 */
#include "ui/drafts/DraftImageCache.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace copybook::ui {

// Modification time and size are in the key, so a replaced file misses and is decoded again.
QString DraftImageCache::keyOf(const QString& path) {
    const QFileInfo info(path);
    return path + QLatin1Char('@') + QString::number(info.lastModified().toMSecsSinceEpoch()) +
           QLatin1Char(':') + QString::number(info.size());
}

QImage DraftImageCache::image(const QString& path) {
    const QString key = keyOf(path);
    if (const QImage* cached = m_images.object(key)) return *cached;
    // A key already being decoded starts no second load.
    if (m_loading.contains(key) || !QFileInfo::exists(path)) return {};
    m_loading.insert(key);
    QPointer<DraftImageCache> self(this);
    (void)QtConcurrent::run([self, path, key] {
        QImageReader reader(path);
        QImage image = reader.read();
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, path, key, image] {
                if (!self) return;
                self->m_loading.remove(key);
                // A failed decode caches a null image at cost 1, so that key is not read again
                // until the file changes.
                self->m_images.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
                Q_EMIT self->loaded(path, image);
            },
            Qt::QueuedConnection);
    });
    return {};
}

}  // namespace copybook::ui
