#pragma once

#include <QString>

namespace copybook {

// What every entry point (the app, the command line, tests, benchmarks)
// does once a Q(Gui)Application exists: load the texts and register the
// bundled faces. The home is no part of it: each AppServices has its own.
void bootstrapCore(const QString& localeName = {});

}  // namespace copybook
