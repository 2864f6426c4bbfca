#include "core/catalog/BuiltInFaces.h"

#include "core/catalog/StandInTable.h"

#include <QFont>
#include <QFontDatabase>
#include <QSet>
#include <memory>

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

// The families are listed once, on the first question, and kept for as
// long as this object lives: one pass over the catalogue, in which no font
// comes or goes. Asking QFontDatabase::hasFamily instead costs a fontconfig
// substitution per name, and a catalogue asks about some 150 names. Only
// installed names count: a name fontconfig would merely alias to another
// family is what the stand-in table is for.
BuiltInFaces::BuiltInFaces()
    : installed([families = std::make_shared<std::optional<QSet<QString>>>()](const QString& family) {
          if (!*families) {
              QSet<QString> folded;
              const QStringList listed = QFontDatabase::families();
              for (const QString& f : listed) {
                  // A family that several foundries make is listed as "Family [Foundry]".
                  const qsizetype foundry = f.indexOf(QStringLiteral(" ["));
                  folded.insert((foundry < 0 ? f : f.left(foundry)).toCaseFolded());
              }
              *families = std::move(folded);
          }
          return (*families)->contains(family.toCaseFolded());
      }) {}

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
    auto face = standIn(systemName);
    if (!face) return std::nullopt;
    // First in the list: font matching tries the substitutes in order.
    QFont::removeSubstitutions(systemName);
    QFont::insertSubstitution(systemName, *face);
    return face;
}

}  // namespace copybook
