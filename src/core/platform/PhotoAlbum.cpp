#include "platform/PhotoAlbum.h"

#include "platform/Preferences.h"
#include "util/AtomicFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace copybook {

PhotoAlbum::PhotoAlbum(QString folder, Preferences& preferences)
    : m_folder(std::move(folder)), m_preferences(preferences) {}

PhotoAlbum::Authorization PhotoAlbum::authorization() const {
    const QString value = m_preferences.value(QLatin1String(kAuthorizationKey)).toString();
    if (value == QLatin1String("granted")) return Authorization::granted;
    if (value == QLatin1String("denied")) return Authorization::denied;
    return Authorization::notDetermined;
}

void PhotoAlbum::setAuthorized(bool granted) {
    m_preferences.setValue(QLatin1String(kAuthorizationKey),
                           granted ? QStringLiteral("granted") : QStringLiteral("denied"));
}

std::optional<QString> PhotoAlbum::addImage(const QImage& image, QString* error) const {
    if (image.isNull()) {
        if (error) *error = QStringLiteral("no image");
        return std::nullopt;
    }
    if (!QDir().mkpath(m_folder)) {
        if (error) *error = QStringLiteral("cannot create %1").arg(m_folder);
        return std::nullopt;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        if (error) *error = QStringLiteral("PNG encoding failed");
        return std::nullopt;
    }
    const QString stem = QStringLiteral("Copybook ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = m_folder + QLatin1Char('/') + stem + QStringLiteral(".png");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = m_folder + QLatin1Char('/') + stem + QStringLiteral(" %1.png").arg(n);
    if (!writeFileAtomically(path, png, error)) return std::nullopt;
    return path;
}

}  // namespace copybook
