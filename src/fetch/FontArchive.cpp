/*
 * Extracts a libzip archive in two phases. First every entry is read and checked in memory: its
 * name, password, and per-entry and total sizes. Then file names that clash with folder paths are
 * refused. Only after that are folders created and each file written with writeFileAtomically.
 * archiveAtFault stays true through the checks and turns false only once writing starts, so the
 * caller can tell a bad archive from a bad destination. The unique_ptr deleters close the archive
 * and its entries on every return path.
 */
#include "fetch/FontArchive.h"

#include "core/util/AtomicFile.h"

#include <zip.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <memory>

namespace copybook {

namespace {

struct ArchiveCloser {
    // The archive is opened read-only, so discarding it closes it without writing anything back.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

Archive openArchive(const QString& path, QString* why) {
    int code = 0;
    // ZIP_CHECKCONS has libzip check the central directory against the entries, so a truncated
    // download fails to open here.
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) {
        zip_error_t error;
        // The open failure comes only as an integer code; zip_error_t turns it into text and must
        // be released afterwards.
        zip_error_init_with_code(&error, code);
        if (why)
            *why = QStringLiteral("not a readable zip archive (%1)")
                       .arg(QString::fromUtf8(zip_error_strerror(&error)));
        zip_error_fini(&error);
    }
    return Archive(z);
}

bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// Folder entries keep their trailing slash and carry no bytes.
struct Extracted {
    QString name;
    QByteArray bytes;
    bool isFolder = false;
};

}  // namespace

// Examples of refused names: "/x", "C:x", "a\\b", "a/../b" and "a//b", the last because it has an
// empty component.
bool FontArchive::isSafeEntryName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/'))) return false;
    if (name.contains(QLatin1Char('\\')) || name.contains(QChar(0))) return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':')) return false;
    QString path = name;
    // Only one trailing slash is removed, so "a//" still splits into ["a", ""] and is refused.
    if (path.endsWith(QLatin1Char('/'))) path.chop(1);  // a folder entry
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return false;
    }
    return true;
}

bool FontArchive::isZipArchive(const QString& path) {
    Archive z = openArchive(path, nullptr);
    // A negative count (an error) or no entries at all both count as not an archive.
    return z && zip_get_num_entries(z.get(), 0) > 0;
}

bool FontArchive::extract(const QString& archivePath, const QString& folder, const QString& password,
                          QString* error, bool* archiveAtFault) {
    // Until the archive is read whole, every failure is the archive's own.
    if (archiveAtFault) *archiveAtFault = true;
    QString why;
    Archive z = openArchive(archivePath, &why);
    if (!z) return fail(error, why);
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    // This also catches the negative count libzip returns on error.
    if (count <= 0) return fail(error, QStringLiteral("the archive is empty"));
    if (count > kMaxEntries) return fail(error, QStringLiteral("the archive has too many entries"));
    // With an empty password none is set; an encrypted entry then fails to open with
    // ZIP_ER_NOPASSWD, which is reported below as a wrong password.
    if (!password.isEmpty() && zip_set_default_password(z.get(), password.toUtf8().constData()) != 0)
        return fail(error, QStringLiteral("cannot set the archive password"));

    // Read everything first: a bad entry anywhere leaves the folder as it was.
    QList<Extracted> entries;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        // With ZIP_FL_ENC_GUESS libzip returns the name as UTF-8; a null name becomes empty and is
        // refused by the name check.
        const char* rawName = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        if (!isSafeEntryName(name))
            return fail(error, QStringLiteral("the archive holds an unsafe entry name \"%1\"").arg(name));
        if (name.endsWith(QLatin1Char('/'))) {
            entries.append({name, {}, true});
            continue;
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        // This is true only when stat succeeds and reports an encryption method, so a zlib error
        // counts as a password problem only for encrypted entries.
        const bool encrypted = zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &stat) == 0 &&
                               (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
                               stat.encryption_method != ZIP_EM_NONE;
        Entry file(zip_fopen_index(z.get(), static_cast<zip_uint64_t>(i), 0));
        if (!file) {
            const int code = zip_error_code_zip(zip_get_error(z.get()));
            if (code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD)
                return fail(error, QStringLiteral("wrong archive password"));
            return fail(error, QStringLiteral("cannot open \"%1\" in the archive: %2")
                                   .arg(name, QString::fromUtf8(zip_strerror(z.get()))));
        }
        QByteArray bytes;
        // Each read fills at most this 64 KiB stack buffer.
        char buffer[64 * 1024];
        for (;;) {
            const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
            if (n < 0) {
                const int code = zip_error_code_zip(zip_file_get_error(file.get()));
                // A wrong password that passes the one-byte header check ends
                // here: as a bad checksum, or as garbage the inflater refuses.
                if (code == ZIP_ER_CRC || code == ZIP_ER_WRONGPASSWD || (encrypted && code == ZIP_ER_ZLIB))
                    return fail(error, QStringLiteral("wrong archive password or damaged archive"));
                return fail(error, QStringLiteral("cannot read \"%1\" from the archive: %2")
                                       .arg(name, QString::fromUtf8(zip_file_strerror(file.get()))));
            }
            if (n == 0) break;
            total += n;
            // Both limits are checked before appending, so memory never grows past them; the total
            // is cumulative, so two entries of exactly 64 MiB each pass, and any further byte
            // fails.
            if (bytes.size() + n > kMaxEntryBytes || total > kMaxTotalBytes)
                return fail(error, QStringLiteral("\"%1\" inflates past the size limit").arg(name));
            bytes.append(buffer, static_cast<qsizetype>(n));
        }
        entries.append({name, std::move(bytes), false});
    }

    // A name used for a file and as a folder would fail halfway through
    // the writing; refuse it while nothing is written.
    QSet<QString> files, folders;
    // Every prefix before a slash is a folder: "a/b/c.ttf" adds "a" and "a/b" to folders and
    // "a/b/c.ttf" to files, so a separate file entry "a/b" is refused.
    for (const Extracted& e : std::as_const(entries)) {
        QString path = e.name;
        if (e.isFolder)
            path.chop(1);
        else
            files.insert(path);
        for (qsizetype slash = path.indexOf(QLatin1Char('/')); slash >= 0;
             slash = path.indexOf(QLatin1Char('/'), slash + 1))
            folders.insert(path.left(slash));
        if (e.isFolder) folders.insert(path);
    }
    for (const QString& name : std::as_const(files))
        if (folders.contains(name))
            return fail(error,
                        QStringLiteral("the archive holds a file and a folder both named \"%1\"").arg(name));

    // From here on a failure lies with the destination, not the archive.
    if (archiveAtFault) *archiveAtFault = false;
    QDir root(folder);
    // mkpath(".") creates the folder together with any missing parents.
    if (!root.mkpath(QStringLiteral("."))) return fail(error, QStringLiteral("cannot create %1").arg(folder));
    for (const Extracted& e : std::as_const(entries)) {
        const QString target = root.filePath(e.name);
        if (e.isFolder) {
            if (!root.mkpath(e.name)) return fail(error, QStringLiteral("cannot create %1").arg(target));
            continue;
        }
        // The parent folder is created when no folder entry for it came first.
        if (!QFileInfo(target).dir().exists() && !root.mkpath(QFileInfo(e.name).path()))
            return fail(error, QStringLiteral("cannot create the folder of %1").arg(target));
        QString writeError;
        // Each file is replaced whole; files in the folder that the archive does not name are left
        // in place.
        if (!writeFileAtomically(target, e.bytes, &writeError))
            return fail(error, QStringLiteral("cannot write %1: %2").arg(target, writeError));
    }
    return true;
}

}  // namespace copybook
