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

    // Makes every built-in name without a face of its own draw with its
    // stand-in wherever a font is asked for by that name. Returns the
    // names left without any face.
    QStringList install() const;

private:
    std::optional<QString> ownFace(const QString& systemName) const;
    std::optional<QString> standIn(const QString& systemName) const;

    FamilyTest installed;
};

}  // namespace copybook
