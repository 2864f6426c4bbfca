#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

namespace copybook::ui {

// Draft preview images, decoded on the thread pool and kept by path and
// modification time, so a card shows at once the second time and a
// replaced file is read again. Results arrive on the main thread.
class DraftImageCache : public QObject {
    Q_OBJECT
public:
    explicit DraftImageCache(QObject* parent = nullptr) : QObject(parent) {}

    // The image when it is cached; otherwise a null image, and loading
    // starts (once) in the background.
    QImage image(const QString& path);
    qsizetype cachedCount() const { return m_images.size(); }

Q_SIGNALS:
    void loaded(const QString& path);

private:
    static QString keyOf(const QString& path);

    QHash<QString, QImage> m_images;  // by keyOf()
    QSet<QString> m_loading;
};

}  // namespace copybook::ui
