#pragma once

#include <QString>

namespace copybook {

// Registers the faces compiled into the application and maps the names the
// records use ("Italic Four") to the families they register under. Safe to
// call more than once. Returns false when the bundled face failed to load.
bool registerBundledFonts();

// The family the bundled default face registers under.
QString bundledDefaultFamily();

}  // namespace copybook
