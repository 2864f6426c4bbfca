// The user is told what the stores could only log: files set aside at
// start, in one alert, once; a failed save on the heads-up display as it
// fails. And a start clears what an earlier run left half-written.
#include "DiskFaults.h"
#include "core/model/HZFont.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Localization.h"
#include "core/services/AppServices.h"
#include "core/services/Bootstrap.h"
#include "core/stores/LikeManager.h"
#include "core/stores/PencilDrawingManager.h"
#include "ui/app/AppDelegate.h"
#include "ui/shell/AlertController.h"
#include "ui/shell/FileProblemNotifier.h"
#include "ui/shell/Hud.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace copybook;
using namespace copybook::ui;
using copybook::test::DiskFault;
using copybook::test::DiskFaultScope;

namespace {

void plant(const QString& path, const QByteArray& bytes = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList filesUnder(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

LaunchOptions english() { return LaunchOptions{false, QStringLiteral("en")}; }

}  // namespace

class FileProblemsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every unreadable store is named with the place it was kept, in one
    // alert; the next start has nothing more to tell.
    void setAsideFilesAreToldOnce() {
        QTemporaryDir home;
        const QString docs = home.path() + QStringLiteral("/Documents");
        plant(docs + QStringLiteral("/drafts.dat"), "{not json");
        plant(docs + QStringLiteral("/hzfont_list.dat"), "[1, 2");
        plant(home.path() + QStringLiteral("/preferences.ini"), QByteArray("\x00\x01\x02", 3));
        {
            AppServices core{AppPaths(home.path())};
            AppDelegate app(core, english());
            app.window()->show();
            QTRY_VERIFY(app.fileProblems()->alert());
            const AlertController* alert = app.fileProblems()->alert();
            QCOMPARE(alert->title(), qtTrId("file_set_aside_title"));
            const QStringList stores{docs + QStringLiteral("/drafts.dat"),
                                     docs + QStringLiteral("/hzfont_list.dat"),
                                     home.path() + QStringLiteral("/preferences.ini")};
            for (const QString& path : stores) {
                const QFileInfo file(path);
                const QStringList kept =
                    file.dir().entryList({file.fileName() + QStringLiteral(".corrupt-*")});
                QCOMPARE(kept.size(), 1);
                QVERIFY2(alert->message().contains(file.dir().filePath(kept.first())),
                         qPrintable(alert->message()));
            }
            QCOMPARE(alert->message().count(QStringLiteral(".corrupt-")), 3);
        }
        AppServices core{AppPaths(home.path())};
        AppDelegate app(core, english());
        app.window()->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!app.fileProblems()->alert());
        QVERIFY(core.fileProblems().setAsideSoFar().isEmpty());
    }

    // A like that cannot be saved says so at once, on the heads-up display.
    void failedSaveShowsOnTheHud_data() {
        QTest::addColumn<DiskFault>("fault");
        QTest::newRow("full disk") << DiskFault::fullDisk;
        QTest::newRow("read-only home") << DiskFault::readOnlyHome;
    }
    void failedSaveShowsOnTheHud() {
        QFETCH(DiskFault, fault);
        QTemporaryDir home;
        const AppPaths paths(home.path());
        paths.ensureFolders();
        AppServices core(paths);
        AppDelegate app(core, english());
        app.window()->show();
        Hud* hud = app.services().hud;
        QCOMPARE(hud->state(), Hud::State::hidden);
        {
            const DiskFaultScope scope(fault, {home.path(), core.documents()});
            HZFont font;
            font.name = QStringLiteral("Pacifico");
            core.likedFonts().add(font);
            core.likedFonts().waitUntilSaved();
        }
        QTRY_COMPARE(hud->state(), Hud::State::error);
        QCOMPARE(hud->text(), FileProblemNotifier::saveFailedText(core.likedFonts().path()));
        QVERIFY(!QFileInfo::exists(core.likedFonts().path()));
    }

    // The texts are there in both languages, with their places filled.
    void textsInBothLanguages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("keptMark");
        QTest::newRow("English") << "en"
                                 << "was kept as";
        QTest::newRow("Simplified Chinese") << "zh_CN" << QString::fromUtf8("已保留为");
    }
    void textsInBothLanguages() {
        QFETCH(QString, language);
        QFETCH(QString, keptMark);
        installTranslations(language);
        const QString kept = FileProblemNotifier::setAsideText({"/h/drafts.dat", "/h/drafts.dat.corrupt-1"});
        const QString unmoved = FileProblemNotifier::setAsideText({"/h/drafts.dat", {}});
        const QString failed = FileProblemNotifier::saveFailedText("/h/drafts.dat");
        const QString title = qtTrId("file_set_aside_title");
        installTranslations(QStringLiteral("en"));
        QVERIFY2(kept.contains(keptMark) && kept.contains("/h/drafts.dat.corrupt-1"), qPrintable(kept));
        for (const QString& text : {kept, unmoved, failed}) {
            QVERIFY2(text.contains("/h/drafts.dat") && !text.contains("%1") && !text.contains("file_"),
                     qPrintable(text));
        }
        QVERIFY(!title.isEmpty() && title != QLatin1String("file_set_aside_title"));
    }

    // What a killed run leaves half-written goes at the next start; the
    // files themselves, and anything not the app's, stay.
    void startRemovesWhatAnEarlierRunLeft() {
        QTemporaryDir home;
        const QString h = home.path();
        const QStringList leftovers{
            "preferences.ini.Ab12Cd",
            "events.jsonl.Xy98Zz",
            "Documents/1700000000.25.lm.png.QwErTy",
            "Documents/1700000000.25.lm.K3k3K3",
            "Documents/drafts.dat.aBcDeF",
            "tmp/Copybook.pdf.AbCdEf",
            "tmp/Full page 2026-12-17 235936.pdf.ZZ11aa",
            "tmp/sheet.png.q1w2e3",
            "tmp/pacifico.zip/LICENSE.txt",
            "tmp/pacifico.zip/Pacifico.ttf",
        };
        const QStringList kept{
            "preferences.ini",
            "events.jsonl",
            "Documents/1700000000.25.lm.png",
            "Documents/drafts.dat",
            "Documents/notes.txt.AbCdEf",
            "tmp/Copybook.pdf",
            "tmp/notes/LICENSE.txt",
            "tmp/Copybook.pdf.AbCd",
        };
        for (const QString& name : leftovers + kept) {
            if (name == QLatin1String("Documents/drafts.dat"))
                plant(h + '/' + name, "[]");
            else if (name == QLatin1String("preferences.ini"))
                plant(h + '/' + name, "[General]\nk=1\n");
            else
                plant(h + '/' + name);
        }
        {
            AppServices core{AppPaths(h)};
            AppDelegate app(core, english());
            core.drawings().waitForBackgroundWork();
            QVERIFY(core.fileProblems().setAsideSoFar().isEmpty());
        }
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(filesUnder(h), expected);
        QVERIFY(!QFileInfo::exists(h + QStringLiteral("/tmp/pacifico.zip")));
    }
};

int main(int argc, char** argv) {
    copybook::test::prepareForDiskFaults();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("COPYBOOK_HOME", QFile::encodeName(home.path()));
    copybook::bootstrapCore(QStringLiteral("en"));
    copybook::AppPaths().ensureFolders();
    FileProblemsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FileProblemsTest.moc"
