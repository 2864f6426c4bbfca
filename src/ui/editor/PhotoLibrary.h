#pragma once

#include <QString>

namespace copybook {
class Preferences;
}

namespace copybook::ui {

// Where exported sheet images go: a "Copybook" folder under the user's
// Pictures. The user is asked once whether the app may put images there;
// the answer is kept in the preferences (not determined / granted /
// denied) and can be changed in the settings later.
class PhotoLibrary {
public:
    enum class Authorization { notDetermined, granted, denied };
    static constexpr const char* kConsentKey = "photoLibraryConsent";

    PhotoLibrary(Preferences& preferences, QString folder);
    // The Pictures location + "/Copybook".
    static QString defaultFolder();

    Authorization authorization() const;
    void setAuthorization(Authorization value);
    const QString& folder() const { return m_folder; }

    // A new file name in the folder for a sheet in `fontName`, made now;
    // creates the folder. Empty with `error` set when it cannot be made.
    QString newImagePath(const QString& fontName, QString* error) const;

private:
    Preferences& m_preferences;
    QString m_folder;
};

}  // namespace copybook::ui
