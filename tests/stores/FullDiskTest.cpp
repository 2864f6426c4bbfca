// Saves that cannot reach the disk, a full disk and a read-only home. Each
// store must keep the file from before, byte for byte, and report the
// failed save, so the user can be told.
#include "DiskFaults.h"
#include "TestMain.h"
#include "core/ink/DrawingFormat.h"
#include "core/ink/PracticePdfWriter.h"
#include "core/model/HZFont.h"
#include "core/model/PencilDraft.h"
#include "core/platform/Preferences.h"
#include "core/platform/UsageEventLog.h"
#include "core/services/AppServices.h"
#include "core/sheet/FontDetailViewModel.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetPaginator.h"
#include "core/sheet/SheetRenderer.h"
#include "core/stores/LikeManager.h"
#include "core/stores/PencilDraftManager.h"
#include "core/stores/PencilDrawingManager.h"
#include "core/util/AtomicFile.h"
#include "core/util/FileProblems.h"

#include <QFile>
#include <QSignalSpy>

using namespace copybook;
using copybook::test::DiskFault;
using copybook::test::DiskFaultScope;

// The footer an exported sheet gets: a QR code of the shipped store address.
const SheetFooter kFooter{QStringLiteral("https://copybook.example.org/app")};

namespace {

HZFont font(const QString& name) {
    HZFont f;
    f.name = name;
    f.systemName = name;
    return f;
}

PencilDraft draft(const QString& title) {
    PencilDraft d;
    d.title = title;
    d.timestamp = 1765765700.25;
    d.mode = 0;
    return d;
}

PencilDrawingModel collection(int strokes) {
    PencilDrawingModel model;
    Drawing d;
    for (int i = 0; i < strokes; ++i) {
        InkStroke s;
        s.startTime = i;
        s.points = {InkPoint{1, 2, 0.5f, 0, 0, 0}, InkPoint{3, 4, 0.5f, 0, 0, 0}};
        d.strokes.append(s);
    }
    model.drawings.append(d);
    return model;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One store: `seed` saves a first version on a sound disk, `save` tries a
// second one under the fault and waits for it to finish.
struct Store {
    QString file;  // relative to the home
    std::function<void(const QString& home, FileProblems&)> seed;
    std::function<void(const QString& home, FileProblems&)> save;
};

Store storeNamed(const QString& name) {
    if (name == QLatin1String("liked list"))
        return {
            QStringLiteral("Documents/hzfont_list.dat"),
            [](const QString& home, FileProblems& p) {
                LikeManager<HZFont> likes(QStringLiteral("hzfont"), home + QStringLiteral("/Documents"), &p);
                likes.add(font(QStringLiteral("Old")));
            },
            [](const QString& home, FileProblems& p) {
                LikeManager<HZFont> likes(QStringLiteral("hzfont"), home + QStringLiteral("/Documents"), &p);
                likes.add(font(QStringLiteral("New")));
                likes.waitUntilSaved();
            }};
    if (name == QLatin1String("drafts.dat"))
        return {QStringLiteral("Documents/drafts.dat"),
                [](const QString& home, FileProblems& p) {
                    PencilDraftManager drafts(home + QStringLiteral("/Documents"), &p);
                    drafts.addDraft(draft(QStringLiteral("Old")));
                },
                [](const QString& home, FileProblems& p) {
                    PencilDraftManager drafts(home + QStringLiteral("/Documents"), &p);
                    drafts.renameDraft(drafts.list().first(), QStringLiteral("New"));
                    drafts.waitUntilSaved();
                }};
    if (name == QLatin1String("bookstate.conf")) {
        auto write = [](const QString& text) {
            return [text](const QString& home, FileProblems& p) {
                Preferences prefs(home + QStringLiteral("/preferences.ini"), &p);
                FontDetailViewModel model(true, prefs, home + QStringLiteral("/Documents"), &p);
                BookConfig config = BookConfig::makeDefault(true);
                config.text = text;
                model.saveState(config);
                model.operationQueue().waitUntilIdle();
            };
        };
        return {QStringLiteral("Documents/bookstate.conf"), write(QStringLiteral("Old")),
                write(QStringLiteral("New"))};
    }
    if (name == QLatin1String("drawing collection"))
        // The store writes the collection back when it opens it.
        return {QStringLiteral("Documents/InkhavenMasterDraw.data"),
                [](const QString& home, FileProblems&) {
                    QDir().mkpath(home + QStringLiteral("/Documents"));
                    writeFileAtomically(home + QStringLiteral("/Documents/InkhavenMasterDraw.data"),
                                        collection(3).encode());
                },
                [](const QString& home, FileProblems& p) {
                    PencilDrawingManager drawings(home + QStringLiteral("/Documents"), 1.0, &p);
                    drawings.waitForBackgroundWork();
                    QTRY_COMPARE(drawings.dataModel().drawings.size(), 1);
                    drawings.waitForBackgroundWork();
                }};
    if (name == QLatin1String("preferences")) {
        auto write = [](int value) {
            return [value](const QString& home, FileProblems& p) {
                Preferences prefs(home + QStringLiteral("/preferences.ini"), &p);
                prefs.setValue(QStringLiteral("window/tab"), value);
                prefs.sync();
            };
        };
        return {QStringLiteral("preferences.ini"), write(1), write(2)};
    }
    // The usage log.
    auto write = [](const QString& event) {
        return [event](const QString& home, FileProblems& p) { UsageEventLog(home, 10, &p).log(event); };
    };
    return {QStringLiteral("events.jsonl"), write(QStringLiteral("old")), write(QStringLiteral("new"))};
}

const QStringList kStores{"liked list",         "drafts.dat",  "bookstate.conf",
                          "drawing collection", "preferences", "events.jsonl"};

}  // namespace

class FullDiskTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failedSaveKeepsTheOldFile_data() {
        QTest::addColumn<QString>("store");
        QTest::addColumn<DiskFault>("fault");
        for (const QString& store : kStores) {
            QTest::newRow(qPrintable(store + QStringLiteral(", full disk"))) << store << DiskFault::fullDisk;
            QTest::newRow(qPrintable(store + QStringLiteral(", read-only home")))
                << store << DiskFault::readOnlyHome;
        }
    }
    void failedSaveKeepsTheOldFile() {
        QFETCH(QString, store);
        QFETCH(DiskFault, fault);
        QTemporaryDir home;
        const Store s = storeNamed(store);
        const QString path = home.path() + QLatin1Char('/') + s.file;
        FileProblems problems;
        s.seed(home.path(), problems);
        const QByteArray before = readAll(path);
        QVERIFY(!before.isEmpty());
        QSignalSpy failed(&problems, &FileProblems::saveFailed);
        {
            const DiskFaultScope scope(fault, {home.path(), home.path() + QStringLiteral("/Documents")});
            s.save(home.path(), problems);
        }
        QCOMPARE(readAll(path), before);
        QVERIFY(!failed.isEmpty());
        QCOMPARE(failed.first().at(0).toString(), path);
        QVERIFY(!failed.first().at(1).toString().isEmpty());
        // Nothing half-written is left beside it.
        const QStringList names = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : names)
            QVERIFY2(!name.startsWith(QFileInfo(path).fileName() + '.'), qPrintable(name));
    }

    // An export over an earlier one fails with a reason and keeps it.
    void failedExportKeepsTheOldFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<DiskFault>("fault");
        for (const QString& kind : {QStringLiteral("sheet PDF"), QStringLiteral("sheet PNG"),
                                    QStringLiteral("paper PDF"), QStringLiteral("practice PDF")}) {
            QTest::newRow(qPrintable(kind + QStringLiteral(", full disk"))) << kind << DiskFault::fullDisk;
            QTest::newRow(qPrintable(kind + QStringLiteral(", read-only folder")))
                << kind << DiskFault::readOnlyHome;
        }
    }
    void failedExportKeepsTheOldFile() {
        QFETCH(QString, kind);
        QFETCH(DiskFault, fault);
        QTemporaryDir folder;
        const QString path =
            folder.path() + (kind.endsWith(QLatin1String("PNG")) ? QStringLiteral("/sheet.png")
                                                                 : QStringLiteral("/sheet.pdf"));
        auto write = [&](const QString& text, QString* error) {
            BookConfig config = BookConfig::makeDefault(true);
            config.text = text;
            const SheetRenderer renderer(config, ModeType::mh, false, 700);
            if (kind == QLatin1String("sheet PDF"))
                return SheetExporter(renderer, kFooter).writePdf(path, error);
            if (kind == QLatin1String("sheet PNG"))
                return SheetExporter(renderer, kFooter).writePng(path, 1, error);
            if (kind == QLatin1String("paper PDF"))
                return SheetPaginator(renderer, QPageSize(QPageSize::A4), false, 30, kFooter)
                    .writePdf(path, error);
            return PracticePdfWriter({config, ModeType::mh, false, 700, false, nullptr, kFooter}, Drawing{})
                .writeTall(path, error);
        };
        QString error;
        QVERIFY2(write(QStringLiteral("first"), &error), qPrintable(error));
        const QByteArray before = readAll(path);
        QVERIFY(!before.isEmpty());
        bool written = true;
        {
            const DiskFaultScope scope(fault, {folder.path()});
            written = write(QStringLiteral("second, longer"), &error);
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // Starting on a full disk reads every store and writes nothing over them.
    void startingOnAFullDiskEmptiesNothing() {
        QTemporaryDir home;
        QStringList paths;
        for (const QString& store : kStores) {
            const Store s = storeNamed(store);
            FileProblems problems;
            s.seed(home.path(), problems);
            paths << home.path() + QLatin1Char('/') + s.file;
        }
        QList<QByteArray> before;
        for (const QString& path : paths) before << readAll(path);
        {
            const DiskFaultScope scope(DiskFault::fullDisk, {});
            AppServices services{AppPaths(home.path())};
            QCOMPARE(services.likedFonts().list().size(), 1);
            QCOMPARE(services.drafts().list().size(), 1);
            QCOMPARE(services.preferences().value(QStringLiteral("window/tab")).toInt(), 1);
            services.drawings().waitForBackgroundWork();
            QTRY_COMPARE(services.drawings().dataModel().drawings.size(), 1);
            services.drawings().waitForBackgroundWork();
            services.preferences().setValue(QStringLiteral("window/tab"), 3);
        }
        for (qsizetype i = 0; i < paths.size(); ++i) QCOMPARE(readAll(paths[i]), before[i]);
    }
};

int main(int argc, char** argv) {
    copybook::test::prepareForDiskFaults();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("COPYBOOK_HOME", QFile::encodeName(home.path()));
    copybook::bootstrapCore(QStringLiteral("en"));
    FullDiskTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FullDiskTest.moc"
