#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace copybook {

// Which installed face draws each built-in font: the face of that name when
// the machine has it, else the first installed stand-in of StandInTable.
// A built-in with neither has no face here and is not offered.
class BuiltInFaces {
public:
    using FamilyTest = std::function<bool(const QString&)>;

    // Asks the application's font database.
    BuiltInFaces();
    // Asks `isInstalled` instead, so that a machine can be imagined.
    explicit BuiltInFaces(FamilyTest isInstalled);

    // The installed family that draws the built-in face `systemName`, or
    // nullopt when there is none.
    std::optional<QString> faceFor(const QString& systemName) const;
    // True when that family is a stand-in, not the face itself.
    bool isStandIn(const QString& systemName) const;

    // Makes the built-in name `systemName`, when it has no face of its
    // own, draw with its stand-in wherever a font is asked for by that
    // name. Asked one name at a time, when a font of that name is made:
    // every name at once would cost each start a few hundred font
    // database look-ups. Returns the family that draws it, if any.
    std::optional<QString> install(const QString& systemName) const;

private:
    std::optional<QString> ownFace(const QString& systemName) const;
    std::optional<QString> standIn(const QString& systemName) const;

    FamilyTest installed;
};

}  // namespace copybook
