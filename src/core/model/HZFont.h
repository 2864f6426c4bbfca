#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace copybook {

// One font the user can choose. Every field is optional because the records
// come from three places (the built-in list, the catalogue resource and files
// written by earlier versions) that each fill a different subset.
struct HZFont {
    std::optional<QString> systemName;
    std::optional<QString> name;
    std::optional<QString> identifier;
    std::optional<QString> type;
    std::optional<QString> file;
    std::optional<bool> isSimplified;
    std::optional<bool> isTraditional;

    // Identity is the face and the display name; where the archive lives or
    // how the catalogue tags the font does not make it another font.
    friend bool operator==(const HZFont& a, const HZFont& b) {
        return a.systemName == b.systemName && a.name == b.name;
    }

    QJsonObject toJson() const;
    // On failure returns nullopt and, when asked, the reason.
    static std::optional<HZFont> fromJson(const QJsonObject& object, QString* error = nullptr);

    // The application's own face, named in the current language.
    static HZFont defaultFont();
};

inline constexpr const char* kBuiltInIdentifier = "666";

}  // namespace copybook
