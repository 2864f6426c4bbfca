#include "TestArchives.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "core/catalog/SystemNameMap.h"
#include "core/fonts/FontFiles.h"
#include "core/fonts/FontProvider.h"
#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"
#include "fetch/NetworkFontFetch.h"

#include <QSignalSpy>

using namespace copybook;
using namespace test_archives;

namespace {

const QString kPassword = QStringLiteral("pR0v");

HZFont catalogueFont() {
    HZFont f;
    f.systemName = QStringLiteral("Deja-1");
    f.name = QStringLiteral("DejaVu Sans");
    f.identifier = QStringLiteral("9");
    f.file = QStringLiteral("dejavu.zip");
    return f;
}

QByteArray archiveWith(const QString& password, const QString& face = realFontPath()) {
    return infoZip({{QStringLiteral("DejaVu Sans.ttf"), readAll(face)}}, password);
}

// One provider job, watched from the outside the way a screen watches it.
struct Run {
    QList<double> progress;
    int extracting = 0;
    QList<FontProvider::Result> results;
};

void watch(FontProvider& provider, Run& run, QObject* receiver) {
    QObject::connect(&provider, &FontProvider::progress, receiver, [&run](double f) { run.progress << f; });
    QObject::connect(&provider, &FontProvider::extracting, receiver, [&run] { ++run.extracting; });
    QObject::connect(&provider, &FontProvider::finished, receiver,
                     [&run](const FontProvider::Result& r) { run.results << r; });
}

}  // namespace

class FontProviderTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<AppPaths> paths;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<NetworkFontFetch> fetch;
    std::unique_ptr<SystemNameMap> names;
    std::unique_ptr<FontProvider> provider;
    Run run;

    QStringList documentFiles() const {
        return QDir(paths->documents()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    void init() {
        home = std::make_unique<QTemporaryDir>();
        paths = std::make_unique<AppPaths>(home->path());
        QVERIFY(paths->ensureFolders());
        server = std::make_unique<TestHttpServer>();
        settings = std::make_unique<AppSettings>(*paths);
        settings->setOverride(QString::fromLatin1(settings_keys::archivePassword), kPassword);
        settings->setOverride(QString::fromLatin1(settings_keys::fontServerBase), server->base());
        fetch = std::make_unique<NetworkFontFetch>(*paths, *settings);
        fetch->downloader().setStallTimeout(5000);
        names = std::make_unique<SystemNameMap>();
        provider = std::make_unique<FontProvider>(*paths, *settings, *fetch, *names);
        run = Run{};
        watch(*provider, run, this);
    }
    void cleanup() {
        provider.reset();
        fetch.reset();
        server.reset();
    }

    // Download, extraction and registration as one job: progress, then the
    // extraction notice, then one Ready with the registered face; the next
    // time the name map answers at once and nothing is fetched again.
    void downloadsExtractsAndRegisters() {
        server->route("/en/dejavu.zip", {200, archiveWith(kPassword), TestHttpServer::Mode::Whole, {}});
        QVERIFY(!provider->isReady(catalogueFont()));
        QVERIFY(!provider->isPresent(catalogueFont()));
        provider->provide(catalogueFont());
        QVERIFY(provider->isBusy());
        QTRY_COMPARE(run.results.size(), 1);
        const FontProvider::Result& r = run.results.first();
        QCOMPARE(int(r.outcome), int(FontProvider::Outcome::Ready));
        QCOMPARE(r.font.systemName, QStringLiteral("DejaVu Sans"));
        QVERIFY(!run.progress.isEmpty());
        QCOMPARE(run.progress.last(), 1.0);
        QCOMPARE(run.extracting, 1);
        QVERIFY(!provider->isBusy());
        QCOMPARE(names->value(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
        QVERIFY(provider->isPresent(catalogueFont()));
        // The extracted face does not stay on disk.
        QVERIFY(!QFile::exists(paths->tmp() + QStringLiteral("/dejavu.zip/DejaVu Sans.ttf")));

        run = Run{};
        QVERIFY(provider->isReady(catalogueFont()));
        provider->provide(catalogueFont());
        QCOMPARE(run.results.size(), 0);  // never before provide() has returned
        QTRY_COMPARE(run.results.size(), 1);
        QCOMPARE(int(run.results.first().outcome), int(FontProvider::Outcome::Ready));
        QCOMPARE(run.extracting, 0);
        QCOMPARE(server->hits("/en/dejavu.zip"), 1);
    }

    // Each failure ends the job once, with its own outcome, and leaves no
    // archive behind.
    void failures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome");
        using O = FontProvider::Outcome;
        QTest::newRow("404") << 404 << QByteArray("not here") << int(O::DownloadFailed);
        QTest::newRow("not an archive") << 200 << QByteArray("<html>") << int(O::DownloadFailed);
        QTest::newRow("wrong password") << 200 << archiveWith(QStringLiteral("nope")) << int(O::LoadFailed);
        QTest::newRow("no face inside")
            << 200 << infoZip({{QStringLiteral("README.txt"), "words"}}, kPassword) << int(O::NotAFont);
    }
    void failures() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        server->route("/en/dejavu.zip", {status, body, TestHttpServer::Mode::Whole, {}});
        provider->provide(catalogueFont());
        QTRY_COMPARE(run.results.size(), 1);
        // Nothing is left that could end the job a second time.
        QVERIFY(!provider->isBusy());
        QVERIFY(!fetch->hasCurrentDownload());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(run.results.size(), 1);
        QCOMPARE(int(run.results.first().outcome), outcome);
        QVERIFY(!run.results.first().detail.isEmpty());
        // A failing archive goes too: the next attempt downloads it afresh.
        QCOMPARE(documentFiles(), QStringList{});
        QVERIFY(!names->value(QStringLiteral("DejaVu Sans")));
    }

    // The right password and a real font, but of another family than the
    // entry: a failed download, the archive set aside (not counted as the
    // font), nothing registered; the retry asks the server again and gets
    // the right face.
    void swappedFaceIsRefusedAndRetried() {
        const QByteArray swapped = archiveWith(kPassword, comicNeuePath());
        QVERIFY(!swapped.isEmpty());
        server->route("/en/dejavu.zip", {200, swapped, TestHttpServer::Mode::Whole, {}});
        provider->provide(catalogueFont());
        QTRY_COMPARE(run.results.size(), 1);
        const FontProvider::Result& refused = run.results.first();
        QCOMPARE(int(refused.outcome), int(FontProvider::Outcome::DownloadFailed));
        QVERIFY2(refused.detail.contains(QLatin1String("\"Comic Neue\"")), qPrintable(refused.detail));
        QVERIFY(!refused.font.systemName || *refused.font.systemName != QStringLiteral("Comic Neue"));
        QVERIFY(!names->value(QStringLiteral("DejaVu Sans")));
        QVERIFY(!provider->isPresent(catalogueFont()));
        const QStringList kept = documentFiles();
        QCOMPARE(kept.size(), 1);
        QVERIFY2(kept.first().startsWith(QLatin1String("dejavu.zip.corrupt-")), qPrintable(kept.first()));
        QVERIFY(refused.detail.contains(kept.first()));
        QVERIFY(!QFileInfo::exists(*font_files::extractionFolder(*paths, catalogueFont())));

        server->route("/en/dejavu.zip", {200, archiveWith(kPassword), TestHttpServer::Mode::Whole, {}});
        run = Run{};
        provider->provide(catalogueFont());
        QTRY_COMPARE(run.results.size(), 1);
        QCOMPARE(int(run.results.first().outcome), int(FontProvider::Outcome::Ready));
        QCOMPARE(run.results.first().font.systemName, QStringLiteral("DejaVu Sans"));
        QCOMPARE(names->value(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
        QCOMPARE(server->hits("/en/dejavu.zip"), 2);
    }

    // Cancel mid-transfer: one Cancelled, no archive, nothing registered;
    // the provider is free for the retry, which succeeds.
    void cancelThenRetry() {
        server->route("/en/dejavu.zip", {200, archiveWith(kPassword), TestHttpServer::Mode::Stall, {}});
        provider->provide(catalogueFont());
        QTRY_COMPARE(server->hits("/en/dejavu.zip"), 1);
        provider->cancel();
        QVERIFY(!provider->isBusy());
        // The transfer is aborted at once, so its own report cannot come
        // through later as a second end.
        QVERIFY(!fetch->hasCurrentDownload());
        QTRY_COMPARE(run.results.size(), 1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(run.results.size(), 1);
        QCOMPARE(int(run.results.first().outcome), int(FontProvider::Outcome::Cancelled));
        QVERIFY(documentFiles().isEmpty());
        provider->cancel();  // nothing running: nothing happens
        QCoreApplication::sendPostedEvents();
        QCOMPARE(run.results.size(), 1);

        server->route("/en/dejavu.zip", {200, archiveWith(kPassword), TestHttpServer::Mode::Whole, {}});
        run = Run{};
        provider->provide(catalogueFont());
        QTRY_COMPARE(run.results.size(), 1);
        QCOMPARE(int(run.results.first().outcome), int(FontProvider::Outcome::Ready));
    }

    // A provider that goes away mid-job tells nobody anything afterwards.
    void goneProviderStaysSilent() {
        server->route("/en/dejavu.zip", {200, archiveWith(kPassword), TestHttpServer::Mode::Stall, {}});
        provider->provide(catalogueFont());
        QTRY_COMPARE(server->hits("/en/dejavu.zip"), 1);
        provider.reset();
        QTRY_VERIFY(!fetch->hasCurrentDownload());
        QCoreApplication::sendPostedEvents();
        QVERIFY(run.results.isEmpty());
        QVERIFY(documentFiles().isEmpty());
    }
};

COPYBOOK_TEST_MAIN(FontProviderTest)
#include "FontProviderTest.moc"
