#pragma once

#include <QString>
#include <QStringList>

namespace copybook {

// For each built-in face of the platform list, the faces that can stand in
// for it on a machine that lacks it, most alike first: a script for a
// script, a serif for a serif, a face of the same writing system for the
// faces made for one. At least one candidate of each row is a face the
// machine setup installs; the others are close matches a machine may have
// (metric-compatible clones first). A face with no row has no stand-in:
// the catalogue offers it only where the machine has the face itself.
class StandInTable {
public:
    // The stand-ins for `systemName`, most alike first; empty when none.
    static QStringList candidatesFor(const QString& systemName);
    // Every face the table names a stand-in for.
    static QStringList faces();
};

}  // namespace copybook
