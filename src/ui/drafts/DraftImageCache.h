#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

namespace copybook::ui {

// Draft preview images, decoded on the thread pool and kept by path and
// modification time, so a card shows at once the second time and a
// replaced file is read again. Results arrive on the main thread. What is
// kept is bounded (the images least recently asked for go first), so
// scrolling through thousands of drafts holds a few screenfuls of them.
class DraftImageCache : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kDefaultBudgetBytes = 64 * 1024 * 1024;

    explicit DraftImageCache(QObject* parent = nullptr, qsizetype budgetBytes = kDefaultBudgetBytes)
        : QObject(parent), m_images(budgetBytes) {}

    // The image when it is cached; otherwise a null image, and loading
    // starts (once) in the background.
    QImage image(const QString& path);
    qsizetype cachedCount() const { return m_images.count(); }

Q_SIGNALS:
    // Also when the image was too large to keep.
    void loaded(const QString& path, const QImage& image);

private:
    static QString keyOf(const QString& path);

    QCache<QString, QImage> m_images;  // by keyOf(), costed in bytes
    QSet<QString> m_loading;
};

}  // namespace copybook::ui
