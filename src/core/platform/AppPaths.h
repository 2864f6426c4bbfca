#pragma once

#include <QString>

namespace copybook {

// Where one home keeps its files. The home is `home` (`--home DIR`) when
// given, else COPYBOOK_HOME, else the platform's application data folder;
// it is decided when the object is made. Each AppServices (and so each
// test) has its own, handed to whatever reads or writes the home's files.
class AppPaths {
public:
    explicit AppPaths(const QString& home = {});

    const QString& home() const { return m_home; }
    QString documents() const;  // home + "/Documents"
    QString tmp() const;        // home + "/tmp"
    QString documentPath(const QString& name) const;
    // Creates Documents and tmp when missing; false when that failed.
    bool ensureFolders() const;

private:
    QString m_home;
};

// A name read from stored data or a server may only name a file directly
// inside a folder of ours: no separators, not "." or "..", not absolute.
bool isPlainFileName(const QString& name);

// A plain file name made from any text (a font's name, a title): separators
// and control characters become "_", leading dots go. `fallback` (itself
// plain) when nothing usable is left.
QString plainFileNameFrom(const QString& text, const QString& fallback);

}  // namespace copybook
