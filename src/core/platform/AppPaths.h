#pragma once

#include <QString>

namespace copybook {

// Where the application keeps its files. The home is the platform's
// application data folder unless `--home DIR` or COPYBOOK_HOME says
// otherwise; tests point it at a temporary folder.
class AppPaths {
public:
    // Decides the home once at start-up; an empty override means the default.
    static void setHome(const QString& home);
    static QString home();
    static QString documents();  // home + "/Documents"
    static QString tmp();        // home + "/tmp"
    static QString documentPath(const QString& name);
    // Creates Documents and tmp when missing; false when that failed.
    static bool ensureFolders();
};

// A name read from stored data or a server may only name a file directly
// inside a folder of ours: no separators, not "." or "..", not absolute.
bool isPlainFileName(const QString& name);

// A plain file name made from any text (a font's name, a title): separators
// and control characters become "_", leading dots go. `fallback` (itself
// plain) when nothing usable is left.
QString plainFileNameFrom(const QString& text, const QString& fallback);

}  // namespace copybook
