// A font archive as the font server (or anyone in between) may send it.
// Extraction may fail, but it never writes outside its folder, and a failed
// extraction writes nothing at all.
#include "fetch/FontArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace copybook;

namespace {
QTemporaryDir* scratch = nullptr;

[[noreturn]] void fail(const char* what, const QString& path) {
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(path));
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    scratch = new QTemporaryDir();
    return scratch->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QDir root(scratch->path());
    const QString archive = root.filePath(QStringLiteral("in.zip"));
    const QString folder = root.filePath(QStringLiteral("box/out"));
    {
        QFile f(archive);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QString why;
    // The server's password, as in the seed archives.
    const bool ok = FontArchive::extract(archive, folder, QStringLiteral("k7Qm"), &why);

    QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QString inside = folder + QLatin1Char('/');
    while (it.hasNext()) {
        const QString path = it.next();
        if (path == archive || path == root.filePath(QStringLiteral("box")) || path == folder) continue;
        if (!path.startsWith(inside)) fail("written outside the extraction folder", path);
        if (!ok) fail("a failed extraction wrote", path);
        if (it.fileInfo().isSymLink()) fail("extraction made a link", path);
    }
    QDir(root.filePath(QStringLiteral("box"))).removeRecursively();
    return 0;
}
