/*
 * Runs the fonts and render command entry points in process and calls cli::resolveFontArgument
 * directly, checking listings, searches, JSON output, usage errors and how a font name becomes a
 * built-in face, a downloaded catalogue font or an error. All tests share one commandServices()
 * instance, so state written by one test (liked fonts, system names, settings overrides, archive
 * files) is visible to the next unless the test removes it, which several do at their end.
 * Download cases point the fontServerBase setting at a local TestHttpServer and use its hit counts
 * to tell a fresh download from reuse of an archive already stored in the documents folder.
 */
#include "CommandRunner.h"
#include "TestArchives.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "app/cli/FontArgument.h"
#include "app/cli/FontsCommand.h"
#include "app/cli/RenderCommand.h"
#include "core/catalog/SystemNameMap.h"
#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"
#include "core/services/AppServices.h"
#include "core/stores/LikeManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace copybook;
using namespace test_archives;

namespace {

// The password the test archives are encrypted with; init puts it into the archivePassword
// override so the command services can open what infoZip builds.
const QString kPassword = QStringLiteral("cL1t");

// Calls cli::runFonts through runInProcess, which returns the exit code together with the captured
// standard output and error text.
CommandResult runFonts(const QStringList& arguments) { return runInProcess(&cli::runFonts, arguments); }

// Keeps, for each non-empty output line, the text before the first run of two spaces, so single
// spaces inside a name survive: a line "Gaegu Light  ..." yields "Gaegu Light". Line order is
// kept, which lets the tests compare ranking.
QStringList firstColumn(const QString& text) {
    QStringList names;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << line.section(QStringLiteral("  "), 0, 0).trimmed();
    return names;
}

}  // namespace

class FontCliTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before every test function, so the password override is in place even if
    // an earlier test changed settings.
    void init() {
        commandServices().settings().setOverride(QString::fromLatin1(settings_keys::archivePassword),
                                                 kPassword);
    }

    // Each row gives the fonts arguments and the names expected in the first column, in that exact
    // order; an empty expected list means the search lists nothing in that section.
    void listsSectionsAndSearches_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("handwriting search")
            << QStringList{"--section", "handwriting", "--search", "pac"} << QStringList{"Pacifico"};
        QTest::newRow("whole name first")
            << QStringList{"--search", "gaegu"} << QStringList{"Gaegu Light", "Gaegu"};
        QTest::newRow("classic has no downloads")
            << QStringList{"--section", "classic", "--search", "pacifico"} << QStringList{};
        QTest::newRow("all, two built-ins")
            << QStringList{"--search", "zapf"} << QStringList{"Zapfino", "Zapf Dingbats"};
    }
    // QCOMPARE on the lists checks both membership and order, so a change in ranking fails here as
    // well.
    void listsSectionsAndSearches() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        const CommandResult r = runFonts(arguments);
        QCOMPARE(r.code, cli::kExitOk);
        QCOMPARE(firstColumn(r.out), expected);
    }

    // Adds one liked font with an archive name but puts no archive in the documents folder, so the
    // liked section's JSON holds exactly that entry with downloaded false.
    void jsonAndLiked() {
        HZFont liked;
        liked.systemName = QStringLiteral("Pacifico-1");
        liked.name = QStringLiteral("Pacifico");
        liked.file = QStringLiteral("pacifico.zip");
        commandServices().likedFonts().add(liked);
        const CommandResult r = runFonts({"--section", "liked", "--json"});
        QCOMPARE(r.code, cli::kExitOk);
        const QJsonArray array = QJsonDocument::fromJson(r.out.toUtf8()).array();
        QCOMPARE(array.size(), 1);
        QCOMPARE(array.at(0)[QLatin1String("name")].toString(), QStringLiteral("Pacifico"));
        QCOMPARE(array.at(0)[QLatin1String("downloaded")].toBool(), false);
        // Removes the entry again because the liked store lives in the shared services and would
        // otherwise show up in later liked listings.
        commandServices().likedFonts().remove(liked);
    }

    // What the list says a built-in is drawn with is what the sheet embeds.
    void builtInShowsItsFaceAndTheSheetUsesIt() {
        // simplified() collapses the column padding into single spaces, so only the words of the
        // line are compared, not the layout.
        const CommandResult plain = runFonts({"--search", "zapfino"});
        QCOMPARE(plain.code, cli::kExitOk);
        QCOMPARE(plain.out.simplified(), QStringLiteral("Zapfino built-in Z003 (stand-in)"));

        // A downloadable catalogue font is listed without a face key; only built-ins carry one.
        const CommandResult json = runFonts({"--search", "pacifico", "--json"});
        QCOMPARE(json.code, cli::kExitOk);
        const QJsonArray downloads = QJsonDocument::fromJson(json.out.toUtf8()).array();
        QCOMPARE(downloads.size(), 1);
        QVERIFY(!downloads.at(0).toObject().contains(QLatin1String("face")));

        // The JSON form of the same built-in carries the face name shown in the plain listing and
        // a true standIn flag.
        const QJsonArray builtIns =
            QJsonDocument::fromJson(runFonts({"--search", "zapfino", "--json"}).out.toUtf8()).array();
        QCOMPARE(builtIns.size(), 1);
        QCOMPARE(builtIns.at(0)[QLatin1String("face")].toString(), QStringLiteral("Z003"));
        QCOMPARE(builtIns.at(0)[QLatin1String("standIn")].toBool(), true);

        // Renders a one-word sheet with the built-in into a temporary PDF and then scans the raw
        // bytes for a BaseFont entry and the face name, tying the sheet's embedded face to what
        // the listing reported.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("zapfino.pdf"));
        const CommandResult render =
            runInProcess(&cli::runRender, {"--font", "Zapfino", "--text", "Abc", "--no-footer", "-o", pdf});
        QCOMPARE(render.code, cli::kExitOk);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("/BaseFont /"));
        QVERIFY2(bytes.contains("Z003"), "the sheet does not embed the stand-in face");
    }

    // Every row is a usage error: a section name not offered, an option not defined, or a
    // positional argument the command does not take.
    void badOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown section") << QStringList{"--section", "cursive"};
        QTest::newRow("unknown option") << QStringList{"--colour"};
        QTest::newRow("stray argument") << QStringList{"pacifico"};
    }
    // Besides the usage exit code, stderr must start with the command prefix and hold exactly one
    // newline, so each usage error is a single line.
    void badOptions() {
        QFETCH(QStringList, arguments);
        const CommandResult r = runFonts(arguments);
        QCOMPARE(r.code, cli::kExitUsage);
        QVERIFY(r.err.startsWith(QLatin1String("copybook fonts: ")));
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    }

    // The server returns one whole encrypted archive for the catalogue path; the true flag is
    // passed here while the failure tests pass false.
    void catalogueFontIsDownloadedOnceThenExtracted() {
        TestHttpServer server;
        server.route(
            "/en/dancing-script.zip",
            {200,
             infoZip({{QStringLiteral("Dancing Script.ttf"), readAll(dancingScriptPath())}}, kPassword),
             TestHttpServer::Mode::Whole,
             {}});
        commandServices().settings().setOverride(QString::fromLatin1(settings_keys::fontServerBase),
                                                 server.base());

        QString progressText;
        QTextStream progress(&progressText);
        QString error;
        const auto font = cli::resolveFontArgument(commandServices(), QStringLiteral("Dancing Script"),
                                                   progress, true, &error);
        QVERIFY2(font, qPrintable(error));
        QCOMPARE(font->systemName, QStringLiteral("Dancing Script"));
        QCOMPARE(font->name, QStringLiteral("Dancing Script"));
        QCOMPARE(font->file, QStringLiteral("dancing-script.zip"));
        // The progress stream receives a line naming the font being downloaded and a final 100%.
        QVERIFY(progressText.contains(QLatin1String("Downloading Dancing Script")));
        QVERIFY(progressText.contains(QLatin1String("100%")));
        QVERIFY(QFile::exists(commandServices().paths().documentPath(QStringLiteral("dancing-script.zip"))));
        // One request so far; the second resolution below must not add another.
        QCOMPARE(server.hits("/en/dancing-script.zip"), 1);

        // A new process knows nothing registered but finds the archive.
        commandServices().systemNames().remove(QStringLiteral("Dancing Script"));
        // Asks again under a different name after dropping the system-name entry. The result is
        // still "Dancing Script", the hit count stays at 1 and nothing is written to progress, so
        // the stored archive was used instead of the server.
        progressText.clear();
        const auto again = cli::resolveFontArgument(
            commandServices(), QStringLiteral("DancingScript-Regular"), progress, true, &error);
        QVERIFY2(again, qPrintable(error));
        QCOMPARE(again->systemName, QStringLiteral("Dancing Script"));
        QCOMPARE(server.hits("/en/dancing-script.zip"), 1);
        QVERIFY(progressText.isEmpty());
        // Removes the registered name and the archive so later tests in the shared services start
        // without this font.
        commandServices().systemNames().remove(QStringLiteral("Dancing Script"));
        QFile::remove(commandServices().paths().documentPath(QStringLiteral("dancing-script.zip")));
    }

    // A sound archive whose face is another family is a failed download,
    // said in one line; the archive does not count as the font, so the
    // next run asks the server again.
    void swappedFaceIsOneLineAndRetried() {
        // The archive is named for Comic Neue but holds the Dancing Script font file, so
        // extraction succeeds and the face check fails.
        TestHttpServer server;
        const QString route = QStringLiteral("/en/comic-neue.zip");
        server.route(route.toLatin1(),
                     {200,
                      infoZip({{QStringLiteral("Comic Neue.ttf"), readAll(dancingScriptPath())}}, kPassword),
                      TestHttpServer::Mode::Whole,
                      {}});
        commandServices().settings().setOverride(QString::fromLatin1(settings_keys::fontServerBase),
                                                 server.base());
        QString sink;
        QTextStream progress(&sink);
        QString error;
        // Resolution fails with one error line naming both the requested family and the family
        // actually found, and no comic-neue.zip is left behind.
        QVERIFY(!cli::resolveFontArgument(commandServices(), QStringLiteral("Comic Neue"), progress, false,
                                          &error));
        QVERIFY2(error.startsWith(QLatin1String("cannot download \"Comic Neue\"")) &&
                     error.contains(QLatin1String("\"Dancing Script\"")),
                 qPrintable(error));
        QVERIFY(!error.contains(QLatin1Char('\n')));
        QVERIFY(!QFile::exists(commandServices().paths().documentPath(QStringLiteral("comic-neue.zip"))));

        // Re-routes the same path to an archive holding the right font; the second resolution
        // succeeds and the hit count of 2 shows it fetched the archive again rather than reusing
        // the earlier one.
        server.route(route.toLatin1(),
                     {200,
                      infoZip({{QStringLiteral("Comic Neue.ttf"), readAll(comicNeuePath())}}, kPassword),
                      TestHttpServer::Mode::Whole,
                      {}});
        const auto font = cli::resolveFontArgument(commandServices(), QStringLiteral("Comic Neue"), progress,
                                                   false, &error);
        QVERIFY2(font, qPrintable(error));
        QCOMPARE(font->systemName, QStringLiteral("Comic Neue"));
        QCOMPARE(server.hits(route.toLatin1()), 2);
    }

    void downloadFailureIsOneLine() {
        // No route is set, so every request gets 404.
        TestHttpServer server;  // answers 404 to everything
        commandServices().settings().setOverride(QString::fromLatin1(settings_keys::fontServerBase),
                                                 server.base());
        QString progressText;
        QTextStream progress(&progressText);
        QString error;
        // The argument is lower case, yet the error names "Yellowtail" and gives the HTTP status,
        // all on one line; nothing is written to progress and no archive remains.
        QVERIFY(!cli::resolveFontArgument(commandServices(), QStringLiteral("yellowtail"), progress, false,
                                          &error));
        QVERIFY2(error.contains(QLatin1String("Yellowtail")) && error.contains(QLatin1String("HTTP 404")),
                 qPrintable(error));
        QVERIFY(!error.contains(QLatin1Char('\n')));
        QVERIFY(progressText.isEmpty());
        QVERIFY(!QFile::exists(commandServices().paths().documentPath(QStringLiteral("yellowtail.zip"))));
    }

    // "PingFang" resolves to the family "PingFang TC" without a download, while a name matched by
    // nothing fails with an "unknown font" error.
    void builtInAndUnknownNames() {
        QString sink;
        QTextStream progress(&sink);
        QString error;
        const auto pingFang =
            cli::resolveFontArgument(commandServices(), QStringLiteral("PingFang"), progress, false, &error);
        QVERIFY(pingFang);
        QCOMPARE(pingFang->systemName, QStringLiteral("PingFang TC"));
        QVERIFY(!cli::resolveFontArgument(commandServices(), QStringLiteral("No Such Face 123"), progress,
                                          false, &error));
        QVERIFY(error.contains(QLatin1String("unknown font")));
    }
};

COPYBOOK_TEST_MAIN(FontCliTest)
#include "FontCliTest.moc"
