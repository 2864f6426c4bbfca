#pragma once

#include <QString>

namespace copybook {

// What every entry point (the app, the command line, tests, benchmarks)
// does once a Q(Gui)Application exists: pick the home, load the texts and
// register the bundled faces.
void bootstrapCore(const QString& home = {}, const QString& localeName = {});

}  // namespace copybook
