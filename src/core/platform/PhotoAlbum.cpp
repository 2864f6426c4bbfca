/*
 * Keeps the user's answer about adding images in the preferences and writes new PNG images into
 * the album folder. The answer is stored as one of three words. Anything else read back, including
 * no value at all, counts as not determined. addImage encodes the image in memory first, then asks
 * newImagePath for a free name, which also creates the folder, and only then writes the file. So a
 * failed encoding creates neither folder nor file.
 */
#include "core/platform/PhotoAlbum.h"

#include "core/platform/AppPaths.h"
#include "core/platform/Preferences.h"
#include "core/util/AtomicFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace copybook {

PhotoAlbum::PhotoAlbum(QString folder, Preferences& preferences)
    : m_folder(std::move(folder)), m_preferences(preferences) {}

PhotoAlbum::Authorization PhotoAlbum::authorization() const {
    const QString value = m_preferences.value(QLatin1String(kAuthorizationKey)).toString();
    if (value == QLatin1String("granted")) return Authorization::granted;
    if (value == QLatin1String("denied")) return Authorization::denied;
    return Authorization::notDetermined;
}

QString PhotoAlbum::defaultFolder() {
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Where the platform names no Pictures location, "Pictures" under the user's home folder is
    // used.
    if (pictures.isEmpty()) pictures = QDir::homePath() + QStringLiteral("/Pictures");
    return pictures + QStringLiteral("/Copybook");
}

void PhotoAlbum::setAuthorization(Authorization value) {
    QString text;
    switch (value) {
        case Authorization::granted:
            text = QStringLiteral("granted");
            break;
        case Authorization::denied:
            text = QStringLiteral("denied");
            break;
        case Authorization::notDetermined:
            text = QStringLiteral("notDetermined");
            break;
    }
    m_preferences.setValue(QLatin1String(kAuthorizationKey), text);
    m_preferences.sync();
}

QString PhotoAlbum::newImagePath(const QString& fontName, QString* error) const {
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("cannot create %1").arg(m_folder);
        return {};
    }
    // The font's name comes from data: it must stay a plain file name.
    const QString base = plainFileNameFrom(fontName, QStringLiteral("Copybook")) + QLatin1Char(' ') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString path = m_folder + QLatin1Char('/') + base + QStringLiteral(".png");
    // Two exports within a second get their own files.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = m_folder + QLatin1Char('/') + base + QStringLiteral(" (%1).png").arg(n);
    return path;
}

std::optional<QString> PhotoAlbum::addImage(const QImage& image, QString* error) const {
    if (image.isNull()) {
        if (error) *error = QStringLiteral("no image");
        return std::nullopt;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        if (error) *error = QStringLiteral("PNG encoding failed");
        return std::nullopt;
    }
    QString why;
    // Images added here are always named after "Copybook", never after a font.
    const QString path = newImagePath(QStringLiteral("Copybook"), &why);
    if (path.isEmpty()) {
        if (error) *error = why;
        return std::nullopt;
    }
    // error is handed straight to writeFileAtomically, so a failed write reports its own reason.
    if (!writeFileAtomically(path, png, error)) return std::nullopt;
    return path;
}

}  // namespace copybook
