#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace copybook {

class Preferences;

// The photo library: a folder (a "Copybook" folder under the user's
// Pictures) that images are added to, once the user has agreed. The
// answer is asked once and kept in the preferences.
class PhotoAlbum {
public:
    enum class Authorization { notDetermined, granted, denied };
    static constexpr const char* kAuthorizationKey = "photoLibraryAuthorization";

    PhotoAlbum(QString folder, Preferences& preferences);
    // The Pictures location + "/Copybook".
    static QString defaultFolder();

    const QString& folder() const { return m_folder; }
    Authorization authorization() const;
    void setAuthorization(Authorization value);

    // A new file name in the folder for a sheet in `fontName`, made now;
    // creates the folder. Empty with `error` set when it cannot be made.
    QString newImagePath(const QString& fontName, QString* error) const;

    // Adds the image as a new PNG file ("Copybook <time>.png", numbered when
    // taken), written atomically. The file's path, or nothing and the reason.
    std::optional<QString> addImage(const QImage& image, QString* error = nullptr) const;

private:
    QString m_folder;
    Preferences& m_preferences;
};

}  // namespace copybook
