#pragma once

// What the targets that hand their input to a loader as a file share.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace copybook::fuzz {

[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The input as the file at `path`; a scratch folder that cannot take it
// is no finding, so it stops the run.
inline void writeInput(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) std::abort();
}

inline QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// `path`, empty and made anew: each input starts from a store's folder as
// a fresh install has it.
inline QDir freshFolder(const QString& path) {
    QDir folder(path);
    folder.removeRecursively();
    if (!QDir().mkpath(path)) std::abort();
    return folder;
}

}  // namespace copybook::fuzz
