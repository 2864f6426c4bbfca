#pragma once

// Real archives for the tests: password-protected ones made by Info-ZIP's
// zip (as the font server makes them), and hostile ones written with
// libzip, which accepts any entry name.
#include <zip.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace test_archives {

inline QString realFontPath() { return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"); }
// Real faces of catalogue families (fonts-comic-neue, fonts-dancingscript).
inline QString comicNeuePath() {
    return QStringLiteral("/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf");
}
inline QString dancingScriptPath() {
    return QStringLiteral("/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf");
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A zip of `files` (entry name -> bytes), encrypted with `password` when
// it is not empty. Returns the archive's bytes, empty on failure.
inline QByteArray infoZip(const QList<QPair<QString, QByteArray>>& files, const QString& password) {
    QTemporaryDir dir;
    QStringList args{QStringLiteral("-q"), QStringLiteral("-X"), QStringLiteral("-j")};
    if (!password.isEmpty()) args << QStringLiteral("-P") << password;
    const QString out = dir.filePath(QStringLiteral("out.zip"));
    args << out;
    for (const auto& [name, bytes] : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
        args << f.fileName();
    }
    QProcess zip;
    zip.start(QStringLiteral("zip"), args);
    if (!zip.waitForFinished(20000) || zip.exitCode() != 0) return {};
    return readAll(out);
}

// An unencrypted zip whose entry names are taken as given.
inline QByteArray rawZip(const QList<QPair<QByteArray, QByteArray>>& files) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("raw.zip"));
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(out).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) return {};
    QList<QByteArray> keep;  // libzip reads the buffers when closing
    for (const auto& [name, bytes] : files) {
        keep.append(bytes);
        zip_source_t* source = zip_source_buffer(z, keep.last().constData(), keep.last().size(), 0);
        if (!source || zip_file_add(z, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(z);
            return {};
        }
    }
    if (zip_close(z) != 0) {
        zip_discard(z);
        return {};
    }
    return readAll(out);
}

}  // namespace test_archives
