/*
 * Tests catalogue font download, archive extraction and registration, each against a fresh
 * temporary home with a local TestHttpServer standing in for the font server. init rebuilds
 * AppPaths, AppSettings and NetworkFontFetch before every test, so no file or override carries
 * over; tests then point fontServerBase at their server. runDownload drives a FontDownloader to
 * its final callback, and attempt chains that download with FontRegistrar::registerFont the way
 * picking a font in the list does, capturing both the messages the user sees and the log. Most
 * tests then check the documents and extraction folders, so a failure leaves nothing behind and a
 * later successful attempt fetches the archive again.
 */
#include "TestArchives.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/LanguageConvertor.h"
#include "core/catalog/SystemNameMap.h"
#include "core/fonts/FontFiles.h"
#include "core/fonts/FontRegistrar.h"
#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"
#include "fetch/FontArchive.h"
#include "fetch/FontDownloader.h"
#include "fetch/NetworkFontFetch.h"

#include <QFontDatabase>
#include <QSignalSpy>

using namespace copybook;
using namespace test_archives;

namespace {

// Password used to encrypt the test archives; init sets it as the archivePassword override.
const QString kPassword = QStringLiteral("t3St");

// Builds a catalogue entry with a fixed system name and identifier; tests vary only the archive
// file name and the display name, and a few overwrite systemName afterwards.
HZFont catalogueFont(const QString& file = QStringLiteral("dejavu.zip"),
                     const QString& name = QStringLiteral("DejaVu Sans")) {
    HZFont f;
    f.systemName = QStringLiteral("Deja-1");
    f.name = name;
    f.identifier = QStringLiteral("9");
    f.file = file;
    return f;
}

// An encrypted archive holding the real font under the display name plus ".ttf" and a licence text
// file; registration later removes the font file but keeps LICENSE.txt, which the registration
// test checks.
QByteArray goodArchive(const QString& name = QStringLiteral("DejaVu Sans")) {
    return infoZip({{name + QStringLiteral(".ttf"), readAll(realFontPath())},
                    {QStringLiteral("LICENSE.txt"), "licence"}},
                   kPassword);
}

// Creates the parent folder first, and returns true only when the file opens and every byte is
// written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Collects one download's reports: the final callback fills finished, success and error, while
// every earlier report adds its progress value.
struct Outcome {
    bool finished = false;
    bool success = false;
    std::optional<DownloadError> error;
    QList<double> progress;
};

// Runs one download to its final report.
Outcome runDownload(FontDownloader& downloader, const HZFont& font, std::function<void()> whileRunning = {}) {
    // Reports with finished false only append progress and return; the finished report fills the
    // outcome once.
    Outcome o;
    downloader.downloadFont(
        font, [&](bool success, double progress, bool finished, const std::optional<DownloadError>& e) {
            if (!finished) {
                o.progress << progress;
                return;
            }
            o.finished = true;
            o.success = success;
            o.error = e;
        });
    // Runs whileRunning after the download starts and before the wait, so a test can act on a live
    // transfer such as cancelling it.
    if (whileRunning) whileRunning();
    (void)QTest::qWaitFor([&] { return o.finished; }, 10000);
    return o;
}

// Result of one attempt: the download's error if the download failed, the messages shown, the log
// text and the registered family on success.
struct Attempt {
    std::optional<DownloadError> downloadError;
    QStringList shown;  // the error messages the user saw
    QString detail;     // what went to the log meanwhile
    std::optional<QString> family;
};

// A QtMessageHandler is a plain function pointer and cannot capture, so the target list is reached
// through this global; it is non-null only while attempt runs.
QStringList* capturedLog = nullptr;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (capturedLog) capturedLog->append(text);
}

// What picking the font in the list does: download it when absent, then
// register it, showing "download_failed" or the registration's message.
Attempt attempt(const AppPaths& paths, const AppSettings& settings, NetworkFontFetch& fetch,
                const HZFont& font) {
    // Installs the capturing handler first so log output from both the download and the
    // registration lands in detail.
    Attempt a;
    QStringList log;
    capturedLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    // An archive already present skips the download entirely, as picking the font in the list
    // would.
    bool downloaded = FontLibraryViewModel::isDownloaded(paths, font);
    if (!downloaded) {
        const Outcome o = runDownload(fetch.downloader(), font);
        downloaded = o.success;
        if (!o.success) {
            a.downloadError = o.error;
            // A failed download shows only "download_failed" and skips registration.
            a.shown << qtTrId("download_failed");
        }
    }
    if (downloaded) {
        SystemNameMap map;
        FontRegistrar::registerFont(
            paths, settings, font,
            [&](bool ok, const std::optional<QString>& name) {
                // A success with a family records it; a success without one adds an empty message,
                // so it shows up as an unexpected entry in shown instead of passing quietly.
                if (ok && name)
                    a.family = name;
                else if (ok)
                    a.shown << QString();
            },
            [&](const QString& text) { a.shown << text; }, map, fetch);
    }
    // Restores the earlier handler and clears the global before returning, so later output is not
    // swallowed into a list that no longer exists.
    qInstallMessageHandler(previous);
    capturedLog = nullptr;
    a.detail = log.join(QLatin1Char('\n'));
    return a;
}

}  // namespace

// Members are declared in dependency order, so destruction runs the other way: archives, settings
// and paths go before the temporary home folder is removed.
class FontDownloadTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<AppPaths> paths;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<NetworkFontFetch> archives;

    // Includes hidden files, so a dot-named partial download left in the folder would still be
    // counted.
    QStringList documentFiles() const {
        return QDir(paths->documents()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    // Rebuilds every member for each test, in the order their constructors need: home, paths,
    // settings, then the fetch on top of paths and settings.
    void init() {
        home = std::make_unique<QTemporaryDir>();
        paths = std::make_unique<AppPaths>(home->path());
        QVERIFY(paths->ensureFolders());
        settings = std::make_unique<AppSettings>(*paths);
        settings->setOverride(QString::fromLatin1(settings_keys::archivePassword), kPassword);
        archives = std::make_unique<NetworkFontFetch>(*paths, *settings);
    }

    // Rows map the archive file name to the font file name for an entry named "Deja": a plain .zip
    // name gives "Deja.ttf", a name with upper-case EN keeps its last suffix ("a.b.EN.ttc" gives
    // "Deja.ttc", "DejaEN" gives "Deja.DejaEN"), and lower-case en counts as plain.
    void fontFileName_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain archive") << "pacifico.zip"
                                       << "Deja.ttf";
        QTest::newRow("EN with a suffix") << "DejaEN.otf"
                                          << "Deja.otf";
        QTest::newRow("EN, several dots") << "a.b.EN.ttc"
                                          << "Deja.ttc";
        QTest::newRow("EN without a dot") << "DejaEN"
                                          << "Deja.DejaEN";
        QTest::newRow("lower-case en does not count") << "deja-en.otf"
                                                      << "Deja.ttf";
    }
    void fontFileName() {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QCOMPARE(font_files::fontFileName(catalogueFont(file, QStringLiteral("Deja"))), expected);
    }

    // Whether the face a file registered as is the catalogue entry's font.
    void faceMatchesItsEntry_data() {
        // The rows accept a family differing only in case or spacing, one with a word added or
        // dropped at the end, and one matching the system name's first part ("Lobster-1-4-1");
        // they refuse another family, a difference in a middle word, a longer first word and an
        // empty family.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("systemName");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same") << "Pacifico"
                              << "Pacifico-1"
                              << "Pacifico" << true;
        QTest::newRow("case and spacing") << "Kaushan Script"
                                          << "x"
                                          << "kaushan-script" << true;
        QTest::newRow("family adds a word") << "GFS Didot"
                                            << "x"
                                            << "GFS Didot Display" << true;
        QTest::newRow("family drops a word") << "Gaegu Light"
                                             << "x"
                                             << "Gaegu" << true;
        QTest::newRow("by the system name") << "Handschrift"
                                            << "Lobster-1-4-1"
                                            << "Lobster" << true;
        QTest::newRow("another family") << "Pacifico"
                                        << "Pacifico-1"
                                        << "Caveat" << false;
        QTest::newRow("a word in the middle only") << "Edu SA Beginner"
                                                   << "x"
                                                   << "Edu VIC WA NT Beginner" << false;
        QTest::newRow("a longer first word") << "Deja"
                                             << "Deja-1"
                                             << "DejaVu Sans" << false;
        QTest::newRow("no family") << "Pacifico"
                                   << "Pacifico-1"
                                   << "" << false;
    }
    // Sets systemName from the row, overwriting the fixed one from catalogueFont.
    void faceMatchesItsEntry() {
        QFETCH(QString, name);
        QFETCH(QString, systemName);
        QFETCH(QString, family);
        QFETCH(bool, matches);
        HZFont f = catalogueFont(QStringLiteral("a.zip"), name);
        f.systemName = systemName;
        QCOMPARE(font_files::faceMatches(f, family), matches);
    }

    // The address is the server base plus "/en/" and the file name, with the space left as it is;
    // a file name holding "../" or "/" gets no address or archive path, and a file: base gets no
    // address.
    void addresses() {
        settings->setOverride(QString::fromLatin1(settings_keys::fontServerBase),
                              QStringLiteral("http://127.0.0.1:9/fonts"));
        QCOMPARE(font_files::downloadUrl(*settings, catalogueFont(QStringLiteral("a b.zip")))->toString(),
                 QStringLiteral("http://127.0.0.1:9/fonts/en/a b.zip"));
        QVERIFY(!font_files::downloadUrl(*settings, catalogueFont(QStringLiteral("../a.zip"))));
        QVERIFY(!font_files::archivePath(*paths, catalogueFont(QStringLiteral("a/b.zip"))));
        settings->setOverride(QString::fromLatin1(settings_keys::fontServerBase),
                              QStringLiteral("file:///etc/"));
        QVERIFY(!font_files::downloadUrl(*settings, catalogueFont()));
        // The shipped defaults: the local server and a four-character password.
        const AppSettings shipped(*paths);
        QCOMPARE(shipped.value(QString::fromLatin1(settings_keys::fontServerBase)),
                 QStringLiteral("http://127.0.0.1:8765/"));
        QCOMPARE(font_files::archivePassword(shipped).size(), 4);
    }

    // Names staying inside the extraction folder are safe; absolute paths, any parent step,
    // backslashes and a drive letter are not.
    void archiveEntryNames_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << QByteArray("Deja.ttf") << true;
        QTest::newRow("in a folder") << QByteArray("fonts/Deja.ttf") << true;
        QTest::newRow("absolute") << QByteArray("/tmp/Deja.ttf") << false;
        QTest::newRow("parent") << QByteArray("../Deja.ttf") << false;
        QTest::newRow("inner parent") << QByteArray("a/../../Deja.ttf") << false;
        QTest::newRow("backslash") << QByteArray("..\\Deja.ttf") << false;
        QTest::newRow("drive letter") << QByteArray("C:Deja.ttf") << false;
    }
    // The archive puts a harmless first.txt before the row's entry, so for an unsafe row first.txt
    // must also be missing: extraction checks every name before it writes any file.
    void archiveEntryNames() {
        QFETCH(QByteArray, name);
        QFETCH(bool, safe);
        QCOMPARE(FontArchive::isSafeEntryName(QString::fromUtf8(name)), safe);
        // Extraction refuses the whole archive and writes nothing.
        const QString archive = home->filePath(QStringLiteral("raw.zip"));
        QVERIFY(writeFile(archive, rawZip({{"first.txt", "x"}, {name, "font"}})));
        const QString folder = home->filePath(QStringLiteral("out"));
        QString error;
        QCOMPARE(FontArchive::extract(archive, folder, QString(), &error), safe);
        if (!safe) {
            QVERIFY(error.contains(QLatin1String("unsafe")));
            QVERIFY(!QFile::exists(folder + QStringLiteral("/first.txt")));
            QVERIFY(!QFile::exists(home->filePath(QStringLiteral("Deja.ttf"))));
        }
    }

    // The archive format checks a password against one byte, so about one
    // wrong password in 256 opens the entry and fails only while reading it:
    // that too must say it may be the password, not a bare inflate error.
    void aWrongPasswordPastTheHeaderCheckIsNamed() {
        // Tries up to 4000 wrong passwords and stops after three that get past the header check,
        // which show up as errors that also say "damaged"; at about one in 256, 4000 tries give
        // about 15 such cases on average.
        const QString archive = home->filePath(QStringLiteral("locked.zip"));
        QVERIFY(writeFile(
            archive, infoZip({{QStringLiteral("DejaVu Sans.ttf"), readAll(realFontPath())}}, kPassword)));
        const QString folder = home->filePath(QStringLiteral("out"));
        int pastTheCheck = 0;
        for (int i = 0; i < 4000 && pastTheCheck < 3; ++i) {
            QString error;
            QVERIFY(!FontArchive::extract(archive, folder, QStringLiteral("wrong%1").arg(i), &error));
            QVERIFY2(error.contains(QLatin1String("password")), qPrintable(error));
            if (error.contains(QLatin1String("damaged"))) ++pastTheCheck;
            // Even when a wrong password opens the entry, no font file may be left in the folder.
            QVERIFY(!QFile::exists(folder + QStringLiteral("/DejaVu Sans.ttf")));
        }
        // The loop met the case it is about.
        QCOMPARE(pastTheCheck, 3);
    }

    // A local header that disagrees with the central directory (a folder
    // entry whose file claims another name and size): refused, nothing
    // written. libzip 1.7.3 leaks a directory entry on this path, the one
    // leak the sanitizer stage lets through (tests/lsan.supp).
    void mismatchedLocalHeaderIsRefused() {
        const QByteArray bytes = QByteArray::fromBase64(
            "UEsDBAoAAAAAAFklj10AAAAAAAAAAAAAAAAGAAAAZm9udHMvUEsDBAoAAAAAAFklj11DvrfoAQAAAAEAAAALAAAAZm9udHMv"
            "QS50"
            "dGZhUEsBAh4DCgAAAAAAWSWPXQAAAAAAAAAAAAAAAAYAAAAAAAAAAAAA7RBBAAAAAGZvbnRzL1BLAQIe9fX//"
            "wAAAFklj11Dvrfo"
            "AQAAAAEAAAALAAAAAAAAAAEAAACkgSQAAABmb250cy9BLnR0ZlBLBQYAAAAAAgACAG0AAABOAAAAAAA=");
        // The bytes above are written as they are and extraction is expected to fail with a
        // non-empty error and no file under fonts/ in the target folder.
        const QString archive = home->filePath(QStringLiteral("mismatch.zip"));
        QVERIFY(writeFile(archive, bytes));
        const QString folder = home->filePath(QStringLiteral("mismatch"));
        QString error;
        QVERIFY(!FontArchive::extract(archive, folder, QStringLiteral("k7Qm"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(folder + QStringLiteral("/fonts/A.ttf")));
    }

    // Puts a good archive where archivePath expects it; registerFont must complete exactly once
    // with the family "DejaVu Sans" and show no message.
    void registration() {
        SystemNameMap map;
        const HZFont f = catalogueFont();
        QVERIFY(writeFile(*font_files::archivePath(*paths, f), goodArchive()));
        std::optional<QString> got;
        int completions = 0;
        QStringList shown;
        FontRegistrar::registerFont(
            *paths, *settings, f,
            [&](bool ok, const std::optional<QString>& name) {
                completions += ok;
                got = name;
            },
            [&](const QString& text) { shown << text; }, map, *archives);
        QCOMPARE(completions, 1);
        QCOMPARE(got, QStringLiteral("DejaVu Sans"));
        QVERIFY(shown.isEmpty());
        // The font file is gone, the folder and the rest of the archive stay.
        const QString folder = *font_files::extractionFolder(*paths, f);
        QVERIFY(!QFile::exists(folder + QStringLiteral("/DejaVu Sans.ttf")));
        QVERIFY(QFile::exists(folder + QStringLiteral("/LICENSE.txt")));
        QVERIFY(QFile::exists(*font_files::archivePath(*paths, f)));

        // After registration the map resolves the display name to the family, and
        // ensureFontRegistered shows nothing either.
        FontRegistrar::ensureFontRegistered(
            *paths, *settings, f, [&](const QString& text) { shown << text; }, map, *archives);
        QCOMPARE(map.value(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
        QVERIFY(shown.isEmpty());
    }

    void sameFontRegistersOnce() {
        // Application font ids are handed out in order: the gap between two
        // probes counts what was added in between.
        const QByteArray probe = readAll(QStringLiteral(":/fonts/ItalicFour.ttf"));
        // The real font with bytes appended, so its content differs from any font file registered
        // earlier in the run.
        const QString path = home->filePath(QStringLiteral("DejaVu Sans.ttf"));
        QVERIFY(writeFile(path, readAll(realFontPath()) + QByteArray("registered-once")));
        const int before = QFontDatabase::addApplicationFontFromData(probe);
        const auto first = LanguageConvertor::loadFontWithPath(path);
        const auto second = LanguageConvertor::loadFontWithPath(path);
        // Example: before is 5, the font gets 6 and after is 7, a gap of 2; a second registration
        // of the same file would make the gap 3.
        const int after = QFontDatabase::addApplicationFontFromData(probe);
        QCOMPARE(first, QStringLiteral("DejaVu Sans"));
        QCOMPARE(second, first);
        QCOMPARE(after - before, 2);
    }

    // Every row fails during registration with "load_font_failed" and never reaches the completion
    // callback: an archive with its last 40 bytes cut, a non-zip body, and an archive whose only
    // font has another name.
    void registrationFailures_data() {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("shown");  // what the user sees
        QTest::addColumn<bool>("completes");
        const QString loadFailed = qtTrId("load_font_failed");
        const QByteArray good = goodArchive();
        // (Wrong passwords, unsafe names, bombs and payloads that are no font
        // come by download: see downloadFaults.)
        QTest::newRow("damaged archive") << good.left(good.size() - 40) << loadFailed << false;
        QTest::newRow("not a zip at all") << QByteArray("<html>gone</html>") << loadFailed << false;
        // Extracts fine but holds no usable font: a failure too, never a
        // success with no font to open.
        QTest::newRow("font file missing")
            << infoZip({{QStringLiteral("Other.ttf"), readAll(realFontPath())}}, kPassword) << loadFailed
            << false;
    }
    // The completion lambda asserts that no family comes back whenever it is called.
    void registrationFailures() {
        QFETCH(QByteArray, archive);
        QFETCH(QString, shown);
        QFETCH(bool, completes);
        QVERIFY(!archive.isEmpty());
        SystemNameMap map;
        const HZFont f = catalogueFont();
        QVERIFY(writeFile(*font_files::archivePath(*paths, f), archive));

        int completions = 0;
        QStringList messages;
        FontRegistrar::registerFont(
            *paths, *settings, f,
            [&](bool, const std::optional<QString>& name) {
                ++completions;
                QVERIFY(!name);
            },
            [&](const QString& text) { messages << text; }, map, *archives);
        QCOMPARE(completions, completes ? 1 : 0);
        QCOMPARE(messages, completes ? QStringList() : QStringList{shown});

        messages.clear();
        // Writes the archive again because the failed registerFont call removed it.
        QVERIFY(writeFile(*font_files::archivePath(*paths, f), archive));
        // ensureFontRegistered fails the same way and with the same message, and leaves no map
        // entry.
        FontRegistrar::ensureFontRegistered(
            *paths, *settings, f, [&](const QString& text) { messages << text; }, map, *archives);
        QCOMPARE(messages, QStringList{shown});
        QVERIFY(!map.value(QStringLiteral("DejaVu Sans")));
        // A failing archive does not count as the font: it is gone, with
        // its extraction folder, and the font is absent again.
        QVERIFY(!QFile::exists(*font_files::archivePath(*paths, f)));
        QVERIFY(!QFileInfo::exists(*font_files::extractionFolder(*paths, f)));
        QVERIFY(!FontLibraryViewModel::isDownloaded(*paths, f));
    }

    // The map already maps "PingFang" to "PingFang TC", so registration completes with that family
    // with no archive, and any message fails the test through QFAIL.
    void builtInFontsNeedNoArchive() {
        SystemNameMap map;
        map.set(QStringLiteral("PingFang"), QStringLiteral("PingFang TC"));
        HZFont pingFang;
        pingFang.name = QStringLiteral("PingFang");
        std::optional<QString> got;
        FontRegistrar::registerFont(
            *paths, *settings, pingFang,
            [&](bool ok, const std::optional<QString>& name) {
                QVERIFY(ok);
                got = name;
            },
            [](const QString&) { QFAIL("no message expected"); }, map, *archives);
        QCOMPARE(got, QStringLiteral("PingFang TC"));

        // A catalogue font without an archive name cannot be registered.
        HZFont noFile = catalogueFont();
        noFile.file.reset();
        QStringList messages;
        // An entry with no archive name gets "load_font_failed"; no completion callback is passed
        // at all.
        FontRegistrar::registerFont(
            *paths, *settings, noFile, {}, [&](const QString& text) { messages << text; }, map, *archives);
        QCOMPARE(messages, QStringList{qtTrId("load_font_failed")});
    }

    // The server suggests another file name through Content-Disposition, but the archive must be
    // stored as dejavu.zip with its bytes unchanged.
    void downloadSucceeds() {
        TestHttpServer server;
        const QByteArray archive = goodArchive();
        server.route("/en/dejavu.zip", {200, archive, TestHttpServer::Mode::Whole,
                                        "Content-Disposition: attachment; filename=\"other.zip\"\r\n"});
        settings->setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        FontDownloader downloader(*paths, *settings);
        const Outcome o = runDownload(downloader, catalogueFont());
        QVERIFY(o.finished);
        QVERIFY(o.success);
        QVERIFY(!o.error);
        QVERIFY(!o.progress.isEmpty());
        // The last progress report before the final one is exactly 1.0.
        QCOMPARE(o.progress.last(), 1.0);
        QVERIFY(!downloader.hasCurrentDownload());
        // Stored under the catalogue's name whatever the server suggests.
        QCOMPARE(documentFiles(), QStringList{"dejavu.zip"});
        QCOMPARE(readAll(paths->documentPath(QStringLiteral("dejavu.zip"))), archive);

        // Present now: a second download refuses to replace it.
        const Outcome again = runDownload(downloader, catalogueFont());
        QVERIFY(!again.success);
        QCOMPARE(again.error->kind, DownloadError::Kind::AlreadyPresent);
        QCOMPARE(server.hits("/en/dejavu.zip"), 1);
    }

    // Everything a server can do wrong, through the whole sequence the
    // font list runs (download when absent, then extract and register):
    // the user sees the row's message, nothing stays behind, and once the
    // server is mended the next attempt downloads afresh and succeeds.
    void downloadFaults_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("kind");        // the download's error, -1 when the download succeeds
        QTest::addColumn<QString>("shown");   // what the user sees
        QTest::addColumn<QString>("detail");  // a part of the reason in the log and on the command line
        const QByteArray good = goodArchive();
        const QByteArray font = readAll(realFontPath());
        const QString downloadFailed = qtTrId("download_failed");
        const QString loadFailed = qtTrId("load_font_failed");
        using M = TestHttpServer::Mode;
        using K = DownloadError::Kind;
        // HTTP error statuses fail the download as HttpStatus, and the log names the status.
        QTest::newRow("404") << 404 << int(M::Whole) << QByteArray("<html>not here</html>")
                             << int(K::HttpStatus) << downloadFailed << "HTTP 404";
        QTest::newRow("500") << 500 << int(M::Whole) << QByteArray("oops") << int(K::HttpStatus)
                             << downloadFailed << "HTTP 500";
        // A short body or a reset connection is a Network error; the empty detail is contained in
        // any log, so only kind and message are checked.
        QTest::newRow("truncated body")
            << 200 << int(M::CutShort) << good << int(K::Network) << downloadFailed << "";
        QTest::newRow("connection reset")
            << 200 << int(M::Reset) << good << int(K::Network) << downloadFailed << "";
        // The server stops sending, and the 300 ms stall timeout set in downloadFaults turns that
        // into a Timeout.
        QTest::newRow("stall") << 200 << int(M::Stall) << good << int(K::Timeout) << downloadFailed
                               << "stopped sending";
        // Both an endless body and a declared 5 MiB body exceed the 4 MiB limit set below, giving
        // TooLarge.
        QTest::newRow("endless body") << 200 << int(M::Endless) << QByteArray() << int(K::TooLarge)
                                      << downloadFailed << "more than 4.0 MiB";
        QTest::newRow("declared too large") << 200 << int(M::Whole) << QByteArray(5 * 1024 * 1024, 'x')
                                            << int(K::TooLarge) << downloadFailed << "more than 4.0 MiB";
        QTest::newRow("not an archive") << 200 << int(M::Whole) << QByteArray("<html>login</html>")
                                        << int(K::NotAnArchive) << downloadFailed << "not a font archive";
        // From here on the download succeeds (kind -1) and the failure comes at extraction or
        // registration, so the user sees "load_font_failed".
        QTest::newRow("wrong password")
            << 200 << int(M::Whole)
            << infoZip({{QStringLiteral("DejaVu Sans.ttf"), font}}, QStringLiteral("nope")) << -1
            << loadFailed << "password";
        QTest::newRow("unsafe entry name") << 200 << int(M::Whole) << rawZip({{"../DejaVu Sans.ttf", font}})
                                           << -1 << loadFailed << "unsafe entry name";
        QTest::newRow("absolute entry name")
            << 200 << int(M::Whole) << rawZip({{"/tmp/DejaVu Sans.ttf", font}}) << -1 << loadFailed
            << "unsafe entry name";
        // One entry one byte over kMaxEntryBytes, refused by the size limit.
        QTest::newRow("size bomb") << 200 << int(M::Whole)
                                   << rawZip({{"DejaVu Sans.ttf",
                                               QByteArray(FontArchive::kMaxEntryBytes + 1, '\0')}})
                                   << -1 << loadFailed << "size limit";
        // Extracts, but what it holds is no font.
        QTest::newRow("payload not a font")
            << 200 << int(M::Whole) << infoZip({{QStringLiteral("DejaVu Sans.ttf"), "just text"}}, kPassword)
            << -1 << loadFailed << "removed the failing archive";
    }
    // Runs the full attempt twice: first against the faulty row, then against a good archive.
    void downloadFaults() {
        QFETCH(int, status);
        QFETCH(int, mode);
        QFETCH(QByteArray, body);
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QFETCH(QString, detail);
        TestHttpServer server;
        server.route("/en/dejavu.zip", {status, body, TestHttpServer::Mode(mode), {}});
        settings->setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        // Sets the limit to 4194304 bytes so the 5242880-byte row is over it.
        settings->setOverride(QString::fromLatin1(settings_keys::maxArchiveBytes),
                              QString::number(4 * 1024 * 1024));
        NetworkFontFetch fetch(*paths, *settings);
        // A 300 ms stall timeout keeps the stall row short; runDownload waits up to 10 s.
        fetch.downloader().setStallTimeout(300);
        const HZFont f = catalogueFont();

        // The first attempt must fail with the row's kind, show the row's message exactly once and
        // leave no file, no extraction folder and no downloaded state.
        const Attempt first = attempt(*paths, *settings, fetch, f);
        QVERIFY(!first.family);
        QCOMPARE(first.downloadError ? int(first.downloadError->kind) : -1, kind);
        QCOMPARE(first.shown, QStringList{shown});
        QVERIFY2(first.detail.contains(detail), qPrintable(first.detail));
        QVERIFY2(documentFiles().isEmpty(),
                 qPrintable(documentFiles().join(',')));  // not even a partial file
        QVERIFY(!QFileInfo::exists(*font_files::extractionFolder(*paths, f)));
        QVERIFY(!FontLibraryViewModel::isDownloaded(*paths, f));

        // The server recovers: the next attempt fetches the archive again.
        server.route("/en/dejavu.zip", {200, goodArchive(), TestHttpServer::Mode::Whole, {}});
        const Attempt retry = attempt(*paths, *settings, fetch, f);
        QVERIFY(retry.shown.isEmpty());
        QCOMPARE(retry.family, QStringLiteral("DejaVu Sans"));
        QCOMPARE(documentFiles(), QStringList{"dejavu.zip"});
        QCOMPARE(server.hits("/en/dejavu.zip"), 2);
    }

    // An error page is not the archive: however long its body, the overlay
    // must not count it as the font's progress (it showed "100%" beside
    // "Download failed"), and an endless one does not hold the download.
    void errorPagesAreNoProgress_data() {
        // Rows include a 200000-byte error page, a short one and an endless one, all non-2xx.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("body");
        using M = TestHttpServer::Mode;
        QTest::newRow("404 page") << 404 << int(M::Whole) << QByteArray(200000, 'p');
        QTest::newRow("503 busy") << 503 << int(M::Whole) << QByteArray("<html>busy</html>");
        QTest::newRow("500 endless") << 500 << int(M::Endless) << QByteArray();
    }
    // Every progress report must be 0.0 however long the body, the error must be HttpStatus with
    // the status number in its message, and nothing is written to the documents folder.
    void errorPagesAreNoProgress() {
        QFETCH(int, status);
        QFETCH(int, mode);
        QFETCH(QByteArray, body);
        TestHttpServer server;
        server.route("/en/dejavu.zip", {status, body, TestHttpServer::Mode(mode), {}});
        settings->setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        FontDownloader downloader(*paths, *settings);
        const Outcome o = runDownload(downloader, catalogueFont());
        QVERIFY(o.finished);
        QCOMPARE(o.error ? int(o.error->kind) : -1, int(DownloadError::Kind::HttpStatus));
        QVERIFY2(o.error->message.contains(QString::number(status)), qPrintable(o.error->message));
        for (double p : o.progress) QCOMPARE(p, 0.0);
        QVERIFY(documentFiles().isEmpty());
    }

    // Stall mode keeps the transfer open; inside whileRunning the test waits for the request to
    // arrive and then cancels it.
    void cancelEndsQuietly() {
        TestHttpServer server;
        server.route("/en/dejavu.zip", {200, goodArchive(), TestHttpServer::Mode::Stall, {}});
        settings->setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        FontDownloader downloader(*paths, *settings);
        const Outcome o = runDownload(downloader, catalogueFont(), [&] {
            QTRY_COMPARE(server.hits("/en/dejavu.zip"), 1);
            QVERIFY(downloader.hasCurrentDownload());
            downloader.cancelDownload();
        });
        // The final report is a cancelled error, the downloader no longer has a current download
        // and no partial file remains.
        QVERIFY(o.finished);
        QVERIFY(!o.success);
        QVERIFY(o.error && o.error->isCancelled());
        QVERIFY(!downloader.hasCurrentDownload());
        QVERIFY(documentFiles().isEmpty());
        downloader.cancelDownload();  // nothing current: no effect
    }

    // An archive name leaving the folder fails with BadAddress before any request: the server sees
    // neither the raw path nor its normalised form.
    void refusesNamesOutsideTheFolder() {
        TestHttpServer server;
        settings->setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        FontDownloader downloader(*paths, *settings);
        const Outcome o = runDownload(downloader, catalogueFont(QStringLiteral("../escape.zip")));
        QCOMPARE(o.error->kind, DownloadError::Kind::BadAddress);
        QCOMPARE(server.hits("/en/../escape.zip") + server.hits("/escape.zip"), 0);
    }

    // Passes a context object as the third argument and destroys it at once; the download still
    // runs to the end, but no report reaches the callback.
    void reportsOnlyWhileTheContextLives() {
        TestHttpServer server;
        server.route("/en/dejavu.zip", {200, goodArchive(), TestHttpServer::Mode::Whole, {}});
        settings->setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        FontDownloader downloader(*paths, *settings);
        auto screen = std::make_unique<QObject>();
        int reports = 0;
        downloader.downloadFont(
            catalogueFont(), [&](bool, double, bool, const std::optional<DownloadError>&) { ++reports; },
            screen.get());
        screen.reset();
        QTRY_VERIFY(!downloader.hasCurrentDownload());
        // Whatever the ended transfer still had queued arrives now.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(reports, 0);
        // Losing the context stops only the reports; the downloaded archive is still stored.
        QCOMPARE(documentFiles(), QStringList{"dejavu.zip"});  // the archive itself is still kept
    }
};

COPYBOOK_TEST_MAIN(FontDownloadTest)
#include "FontDownloadTest.moc"
