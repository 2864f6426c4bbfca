#include "catalog/BuiltInFaces.h"

#include "catalog/StandInTable.h"

#include <QFont>
#include <QFontDatabase>

namespace copybook {

namespace {

// Substitutions come back lowercased; show the family as it is spelt.
QString spelledAsInstalled(const QString& family) {
    const QStringList families = QFontDatabase::families();
    for (const QString& f : families) {
        if (f.compare(family, Qt::CaseInsensitive) == 0) return f;
    }
    return family;
}

}  // namespace

BuiltInFaces::BuiltInFaces() : installed([](const QString& family) { return QFontDatabase::hasFamily(family); }) {}

BuiltInFaces::BuiltInFaces(FamilyTest isInstalled) : installed(std::move(isInstalled)) {}

std::optional<QString> BuiltInFaces::ownFace(const QString& systemName) const {
    if (installed(systemName)) return systemName;
    // The bundled default face registers under its own family and is
    // reached through a substitution of the name the records use. Stand-ins
    // put there by install() are not the face's own.
    const QStringList candidates = StandInTable::candidatesFor(systemName);
    for (const QString& substitute : QFont::substitutes(systemName)) {
        if (!candidates.contains(substitute, Qt::CaseInsensitive) && installed(substitute))
            return spelledAsInstalled(substitute);
    }
    return std::nullopt;
}

std::optional<QString> BuiltInFaces::standIn(const QString& systemName) const {
    for (const QString& candidate : StandInTable::candidatesFor(systemName)) {
        if (installed(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<QString> BuiltInFaces::faceFor(const QString& systemName) const {
    if (auto own = ownFace(systemName)) return own;
    return standIn(systemName);
}

bool BuiltInFaces::isStandIn(const QString& systemName) const {
    return !ownFace(systemName) && standIn(systemName).has_value();
}

std::optional<QString> BuiltInFaces::install(const QString& systemName) const {
    if (auto own = ownFace(systemName)) return own;
    const auto face = standIn(systemName);
    if (!face) return std::nullopt;
    // First in the list: font matching tries the substitutes in order.
    QFont::removeSubstitutions(systemName);
    QFont::insertSubstitution(systemName, *face);
    return face;
}

}  // namespace copybook
