/*
 * Tests sheet export, paper printing, photo-album consent and file naming, and the share dialog.
 * Export checks start a SheetExportTask and watch its finished, failed and progress signals with
 * QSignalSpy. Output is checked by loading the PNG back or by running poppler tools through
 * toolOutput on the written PDF. Album tests build Preferences on an ini file in a temporary
 * directory and reopen it to check that settings persist. Share checks swap the dialog's
 * chooseSavePath, openUrl and print hooks for lambdas, so no real file dialog, browser or printer
 * opens.
 */
#include "ToolOutput.h"
#include "UiTestMain.h"

#include "core/platform/PhotoAlbum.h"
#include "core/platform/Preferences.h"
#include "core/sheet/SheetRenderer.h"
#include "ui/editor/SheetExportTask.h"
#include "ui/editor/SheetPrinter.h"
#include "ui/widgets/ShareDialog.h"

#include <QClipboard>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace copybook;
using namespace copybook::ui;

namespace {

// Builds a default config whose subtextArray holds the text split into single characters, under a
// fixed font name.
BookConfig sheetWith(const QString& text) {
    BookConfig config = BookConfig::makeDefault(true);
    config.text = text;
    config.subtextArray = splitIntoCharacters(text);
    config.font.name = QStringLiteral("My Font");
    return config;
}

// The output of a poppler tool, or empty when it is not installed.
}  // namespace

// QtTest runs each private slot as a test. A slot ending in _data supplies the rows for the test
// of the same name.
class ExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exportsRunOffTheMainThread_data();
    void exportsRunOffTheMainThread();
    void aFailedExportSaysWhy();
    void anImageBeyondThePixelBudgetIsRefused();
    void printsOnPaperPages();
    void photoConsentIsAskedOnceAndKept();
    void imagePathsArePlainAndNew();
    void shareCompletesOnlyWhenAStepSucceeded();
};

// Each row runs exportsRunOffTheMainThread once. The kind is stored as an int and cast back to the
// enum there.
void ExportTest::exportsRunOffTheMainThread_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("pdf") << int(SheetExportTask::Kind::pdf);
    QTest::newRow("png") << int(SheetExportTask::Kind::png);
}

void ExportTest::exportsRunOffTheMainThread() {
    QFETCH(int, kind);
    QTemporaryDir dir;
    SheetExportTask task;
    QSignalSpy done(&task, &SheetExportTask::finished);
    QSignalSpy progress(&task, &SheetExportTask::progress);
    SheetExportTask::Request request;
    request.config = sheetWith(QStringLiteral("Quick brown foxes jump"));
    request.width = 600;
    request.kind = SheetExportTask::Kind(kind);
    // The file extension is picked by comparing the raw kind with 0.
    request.path = dir.filePath(kind == 0 ? QStringLiteral("sheet.pdf") : QStringLiteral("sheet.png"));
    request.scale = 2;
    QVERIFY(task.start(request));
    // A second start while the first export is still running must be refused.
    QVERIFY(!task.start(request));  // one at a time
    // Waits up to 30 s for finished. Its first argument is the written path.
    QVERIFY(done.wait(30000));
    QCOMPARE(done.first().first().toString(), request.path);
    QVERIFY(!task.isRunning());
    if (request.kind == SheetExportTask::Kind::png) {
        const QImage image(request.path);
        // Width 600 at scale 2 gives 1200 pixels.
        QCOMPARE(image.width(), 1200);
        // A renderer built with the same config and width gives the row height the task should
        // have drawn.
        const SheetRenderer renderer(request.config, ModeType::mh, false, 600);
        // The sheet plus its footer band.
        QCOMPARE(image.height(), int(std::ceil((renderer.rowsHeight() + 100) * 2)));
    } else {
        // With "-" as its output file, pdftotext prints the extracted text to standard output.
        const QString text = toolOutput(QStringLiteral("pdftotext"), {request.path, QStringLiteral("-")});
        QVERIFY2(text.simplified().contains(QStringLiteral("Quick brown foxes jump")), qPrintable(text));
    }
    // Either kind counts up to the end on the busy display.
    QVERIFY(!progress.isEmpty());
    // The final progress report must be exactly 1.0.
    QCOMPARE(progress.last().first().toDouble(), 1.0);
}

// Half a million characters at scale 2 would be 27 billion pixels: refused
// before anything is painted or written, as too large for an image.
void ExportTest::anImageBeyondThePixelBudgetIsRefused() {
    QTemporaryDir dir;
    SheetExportTask task;
    QSignalSpy failed(&task, &SheetExportTask::failed);
    QSignalSpy progress(&task, &SheetExportTask::progress);
    QString text;
    while (text.size() < 500000) text += QStringLiteral("Practice makes perfect. ");
    SheetExportTask::Request request;
    // The loop adds 24 characters at a time and can overshoot, so left() cuts the text to exactly
    // 500000.
    request.config = sheetWith(text.left(500000));
    request.width = 1024;
    request.kind = SheetExportTask::Kind::png;
    request.path = dir.filePath(QStringLiteral("long.png"));
    request.scale = 2;
    QVERIFY(task.start(request));
    QVERIFY(failed.wait(30000));
    // The refusal message must mention PDF.
    QVERIFY2(failed.first().at(0).toString().contains(QLatin1String("PDF")),
             qPrintable(failed.first().at(0).toString()));
    // The second failed argument is true here and false in aFailedExportSaysWhy.
    QCOMPARE(failed.first().at(1).toBool(), true);
    // No progress may be reported, because nothing was painted.
    QVERIFY(progress.isEmpty());
    // Hidden files are included, so no partial or temporary file may be left behind.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void ExportTest::aFailedExportSaysWhy() {
    QTemporaryDir dir;
    SheetExportTask task;
    QSignalSpy failed(&task, &SheetExportTask::failed);
    SheetExportTask::Request request;
    request.config = sheetWith(QStringLiteral("x"));
    request.width = 400;
    // The parent folders do not exist, so writing has to fail.
    request.path = dir.filePath(QStringLiteral("missing/folder/sheet.pdf"));
    QVERIFY(task.start(request));
    QVERIFY(failed.wait(30000));
    QVERIFY(!failed.first().first().toString().isEmpty());
    QCOMPARE(failed.first().at(1).toBool(), false);
    // A failed export must not create the target file.
    QVERIFY(!QFile::exists(request.path));
    QVERIFY(!task.isRunning());
}

// 40 repetitions at font size 40 are expected to overflow one A4 page.
void ExportTest::printsOnPaperPages() {
    QTemporaryDir dir;
    QString text;
    for (int i = 0; i < 40; ++i) text += QStringLiteral("Practice makes perfect. ");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Setting COPYBOOK_KEEP_PRINT writes the PDF to a fixed path that outlives the temporary
    // directory.
    printer.setOutputFileName(qEnvironmentVariableIsSet("COPYBOOK_KEEP_PRINT")
                                  ? QStringLiteral("/tmp/es_print.pdf")
                                  : dir.filePath(QStringLiteral("print.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    BookConfig config = sheetWith(text);
    config.fontSize = 40;
    // print returns the number of pages it laid out.
    const int pages = SheetPrinter(config, ModeType::mh, false, SheetFooter{}).print(printer);
    QVERIFY(pages > 1);
    const QString info = toolOutput(QStringLiteral("pdfinfo"), {printer.outputFileName()});
    // After simplified(), lines are joined by single spaces. The trailing space keeps "Pages: 2 "
    // from matching "Pages: 20".
    QVERIFY2(info.simplified().contains(QStringLiteral("Pages: %1 ").arg(pages)), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    const QString printed =
        toolOutput(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
    QVERIFY(printed.simplified().contains(QStringLiteral("Practice makes perfect.")));
}

void ExportTest::photoConsentIsAskedOnceAndKept() {
    QTemporaryDir home;
    const QString ini = home.filePath(QStringLiteral("prefs.ini"));
    {
        // This scope destroys the first Preferences and album before the same ini is reopened, so
        // the reopened pair reads only what was stored.
        Preferences prefs(ini);
        PhotoAlbum library(home.filePath(QStringLiteral("Pictures/Copybook")), prefs);
        // A fresh preferences file starts undecided.
        QCOMPARE(library.authorization(), PhotoAlbum::Authorization::notDetermined);
        library.setAuthorization(PhotoAlbum::Authorization::denied);
    }
    Preferences again(ini);
    PhotoAlbum library(home.filePath(QStringLiteral("Pictures/Copybook")), again);
    QCOMPARE(library.authorization(), PhotoAlbum::Authorization::denied);
    // A stored denial can still be changed to granted.
    library.setAuthorization(PhotoAlbum::Authorization::granted);
    QCOMPARE(library.authorization(), PhotoAlbum::Authorization::granted);
}

void ExportTest::imagePathsArePlainAndNew() {
    QTemporaryDir home;
    Preferences prefs(home.filePath(QStringLiteral("prefs.ini")));
    const QString folder = home.filePath(QStringLiteral("Pictures/Copybook"));
    PhotoAlbum library(folder, prefs);
    QString error;
    // A name that climbs with "../" must still produce a file directly inside the album folder.
    const QString first = library.newImagePath(QStringLiteral("../../etc/evil"), &error);
    QVERIFY2(!first.isEmpty(), qPrintable(error));
    QCOMPARE(QFileInfo(first).absolutePath(), QFileInfo(folder).absoluteFilePath());
    // The folder is created by newImagePath if missing.
    QVERIFY(QFileInfo(folder).isDir());
    // The file is created on disk so that the next call has to choose a different name.
    QFile f(first);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString second = library.newImagePath(QStringLiteral("../../etc/evil"), &error);
    QVERIFY(second != first);
    QCOMPARE(QFileInfo(second).absolutePath(), QFileInfo(folder).absoluteFilePath());
}

void ExportTest::shareCompletesOnlyWhenAStepSucceeded() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Sheet.pdf"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The write happens in its own scope, so QFile closes and flushes before the dialog reads
        // the file.
        f.write("%PDF-1.4 test");
    }
    {
        ShareDialog dialog(file);
        QSignalSpy completed(&dialog, &ShareDialog::completed);
        QSignalSpy failed(&dialog, &ShareDialog::failedWith);
        // An empty path stands for a cancelled save dialog.
        dialog.chooseSavePath = [](const QString&) { return QString(); };
        dialog.saveButton()->click();  // cancelled
        dialog.openUrl = [](const QUrl&) { return false; };
        dialog.openButton()->click();
        dialog.print = [] { return false; };
        dialog.printButton()->click();
        // Together, the cancelled save, the failed open and the failed print give no completion
        // and one failure.
        QCOMPARE(completed.size(), 0);
        QCOMPARE(failed.size(), 1);
        QVERIFY(!dialog.wasCompleted());

        const QString copy = dir.filePath(QStringLiteral("copy.pdf"));
        // The copy is returned only when the suggested name ends with the shared file's name.
        dialog.chooseSavePath = [copy](const QString& suggested) {
            return suggested.endsWith(QLatin1String("Sheet.pdf")) ? copy : QString();
        };
        dialog.saveButton()->click();
        QCOMPARE(completed.size(), 1);
        QFile saved(copy);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved copy must be byte-for-byte the original.
        QCOMPARE(saved.readAll(), QByteArray("%PDF-1.4 test"));
    }
    // A fresh dialog checks copying on its own, without earlier successes counting.
    ShareDialog dialog(file);
    QSignalSpy completed(&dialog, &ShareDialog::completed);
    dialog.copyButton()->click();
    QCOMPARE(completed.size(), 1);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    // Copying puts the file's local URL on the clipboard.
    QCOMPARE(mime->urls().value(0), QUrl::fromLocalFile(file));
}

// Expands to the main function that runs ExportTest.
COPYBOOK_UI_TEST_MAIN(ExportTest)
#include "ExportTest.moc"
