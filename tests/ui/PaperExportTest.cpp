/*
 * Tests the paper PDF export and printing of a sheet from start to finish. It checks which paper
 * size a locale gets, and that a SheetExportTask writes PDFs whose pages hold every row whole. It
 * also checks that the editor screen's export menu, paper choice, busy display, share dialog,
 * failure path and print preview work together. The written file is read back through the pdfinfo
 * and pdftotext tools via toolOutput, which count pages, collect numbered words per page and read
 * word bounding boxes. Editor tests build an EditorRig, open a sheet on a FontDetailViewController
 * and tap alert buttons by their translated titles.
 */
#include "EditorRig.h"
#include "ToolOutput.h"
#include "UiTestMain.h"

#include "core/services/AppServices.h"
#include "core/sheet/FontDetailViewModel.h"
#include "core/sheet/PaperSizes.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetPaginator.h"
#include "core/sheet/SheetRenderer.h"
#include "ui/editor/ContentPreviewView.h"
#include "ui/editor/FontDetailViewController.h"
#include "ui/editor/PaperPdfExport.h"
#include "ui/editor/SheetExportTask.h"
#include "ui/editor/SheetPrintPreview.h"
#include "ui/editor/SheetPrinter.h"
#include "ui/shell/AlertController.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/Hud.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/Router.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace copybook;
using namespace copybook::ui;

namespace {

// The output of a poppler tool, or empty when it is not installed.
int pdfPages(const QString& info) {
    // Takes the first "Pages:" field of pdfinfo output. It returns -1 when there is none, such as
    // when the tool printed nothing, and the callers' pages > 1 checks then fail.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Numbered words, each once: a row drawn on two pages shows up as words
// found twice.
QString numberedWords(int count) {
    QStringList words;
    // Zero-padded to three digits, so 7 becomes w007. Every word then matches the ^w\d{3}$ filter
    // used on pdftotext output, and no word is a prefix of another.
    for (int i = 0; i < count; ++i) words << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    return words.join(QLatin1Char(' '));
}

// The default book config with the given text as its sheet text and its characters as the subtext,
// plus a fixed font name and size 40.
BookConfig sheetWith(const QString& text) {
    BookConfig config = BookConfig::makeDefault(true);
    config.text = text;
    config.subtextArray = splitIntoCharacters(text);
    config.font.name = QStringLiteral("Paper Font");
    config.fontSize = 40;
    return config;
}

using Rig = test::EditorRig;

}  // namespace

// QTest runs each private slot as a test function, and a slot ending in _data supplies the rows
// for the slot of the same name.
class PaperExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paperFollowsTheRegion_data();
    void paperFollowsTheRegion();
    void pdfForPrintingHasThePaperAndWholeRows_data();
    void pdfForPrintingHasThePaperAndWholeRows();
    void paperKeepsThePreviewsLines();
    void exportChoiceLeadsToThePaperAndTheShareDialog();
    void aFailedWriteShowsTheErrorAndLeavesThePreviewWhole();
    void printPreviewDrawsThePagesAndReportsAPrinterThatCannotStart();
};

// Each row pairs a locale with its default paper. The American locales listed get Letter; the
// others, and the C locale, get A4.
void PaperExportTest::paperFollowsTheRegion_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("en_US") << "en_US" << int(QPageSize::Letter);
    QTest::newRow("es_MX") << "es_MX" << int(QPageSize::Letter);
    QTest::newRow("fr_CA") << "fr_CA" << int(QPageSize::Letter);
    QTest::newRow("fil_PH") << "fil_PH" << int(QPageSize::Letter);
    QTest::newRow("en_GB") << "en_GB" << int(QPageSize::A4);
    QTest::newRow("de_DE") << "de_DE" << int(QPageSize::A4);
    QTest::newRow("zh_CN") << "zh_CN" << int(QPageSize::A4);
    QTest::newRow("es_ES") << "es_ES" << int(QPageSize::A4);
    QTest::newRow("C") << "C" << int(QPageSize::A4);
}

void PaperExportTest::paperFollowsTheRegion() {
    QFETCH(QString, locale);
    QFETCH(int, paper);
    const QLocale l(locale);
    QCOMPARE(int(PaperSizes::defaultFor(l).id()), paper);
    const QList<QPageSize> offered = PaperSizes::offeredFor(l);
    // Exactly two sizes are offered, the default first and a different one last, so the picker
    // leads with the region's paper.
    QCOMPARE(offered.size(), 2);
    QCOMPARE(int(offered.first().id()), paper);
    QVERIFY(offered.first().id() != offered.last().id());
}

// The name column is the text pdfinfo prints in parentheses after the page size.
void PaperExportTest::pdfForPrintingHasThePaperAndWholeRows_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("name");
    QTest::newRow("A4") << int(QPageSize::A4) << "A4";
    QTest::newRow("Letter") << int(QPageSize::Letter) << "letter";
}

void PaperExportTest::pdfForPrintingHasThePaperAndWholeRows() {
    QFETCH(int, paper);
    QFETCH(QString, name);
    QTemporaryDir dir;
    SheetExportTask task;
    QSignalSpy done(&task, &SheetExportTask::finished);
    SheetExportTask::Request request;
    // 150 words at this width run past one page, which the pages > 1 check below needs.
    const int wordCount = 150;
    request.config = sheetWith(numberedWords(wordCount));
    request.width = 300;  // a narrow preview: its rows are scaled up to the paper
    request.kind = SheetExportTask::Kind::paperPdf;
    request.paper = QPageSize(QPageSize::PageSizeId(paper));
    request.path = dir.filePath(QStringLiteral("paper.pdf"));
    QVERIFY(task.start(request));
    // The export runs asynchronously, so the file is read only after finished fires, waiting up to
    // 30 s.
    QVERIFY(done.wait(30000));

    const QString info = toolOutput(QStringLiteral("pdfinfo"), {request.path});
    // pdfinfo prints the size followed by the paper's name in parentheses, for example (A4) or
    // (letter).
    QVERIFY2(info.contains(QStringLiteral("(%1)").arg(name)), qPrintable(info));
    const int pages = pdfPages(info);
    QVERIFY2(pages > 1, qPrintable(info));
    // Every word once, over all pages: no row cut in two, none lost.
    QMap<QString, int> seen;
    for (int page = 1; page <= pages; ++page) {
        const QString text = toolOutput(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), request.path, QStringLiteral("-")});
        const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Every page must carry at least one numbered word, so the pagination leaves no page
        // blank.
        QVERIFY2(!words.filter(QRegularExpression(QStringLiteral("^w\\d{3}$"))).isEmpty(),
                 qPrintable(QStringLiteral("page %1 has no text").arg(page)));
        // Only w-prefixed tokens are counted, so footer or other page text stays out of the tally.
        for (const QString& w : words)
            if (w.startsWith(QLatin1Char('w'))) ++seen[w];
    }
    // The map must hold all 150 names, and the loop below requires each to have been seen exactly
    // once.
    QCOMPARE(seen.size(), wordCount);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) QVERIFY2(it.value() == 1, qPrintable(it.key()));
    // ... and no row runs off the foot of its page.
    const QString boxes =
        toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), request.path, QStringLiteral("-")});
    // pdftotext -bbox writes each page as an element carrying its size in points. Only the first
    // page's height is read, which covers every page while they share one paper.
    const QRegularExpression pageHeight(QStringLiteral("<page width=\"[\\d.]+\" height=\"([\\d.]+)\""));
    const double height = pageHeight.match(boxes).captured(1).toDouble();
    QVERIFY(height > 0);
    QRegularExpressionMatchIterator words =
        QRegularExpression(QStringLiteral("yMax=\"([\\d.]+)\">(w\\d+)<")).globalMatch(boxes);
    int boxed = 0;
    while (words.hasNext()) {
        const QRegularExpressionMatch word = words.next();
        QVERIFY2(word.captured(1).toDouble() <= height, qPrintable(word.captured(2)));
        ++boxed;
    }
    // The regex must have matched all 150 words, so every word box was checked against the height.
    QCOMPARE(boxed, wordCount);
}

// A large text on a wide sheet goes onto paper line for line as the editor
// shows it, scaled down, not laid out anew at full size (one or two words a
// row over dozens of pages).
void PaperExportTest::paperKeepsThePreviewsLines() {
    QTemporaryDir dir;
    SheetExportTask task;
    QSignalSpy done(&task, &SheetExportTask::finished);
    SheetExportTask::Request request;
    request.config = sheetWith(numberedWords(60));
    request.config.fontSize = 101;
    request.width = 1194;  // a tablet's sheet
    request.kind = SheetExportTask::Kind::paperPdf;
    request.paper = QPageSize(QPageSize::A4);
    request.path = dir.filePath(QStringLiteral("paper.pdf"));
    QVERIFY(task.start(request));
    QVERIFY(done.wait(30000));

    // The same config laid out at the request width, as the editor lays it out. Its lineTexts are
    // the lines the PDF must reproduce.
    const SheetRenderer shown(request.config, ModeType::mh, false, request.width);
    // The PDF's words, line by line (a line is the words sharing a baseline).
    const QString boxes =
        toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), request.path, QStringLiteral("-")});
    QStringList printed;
    QString line;
    double lineBottom = -1;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("(<page )|yMax=\"([\\d.]+)\">(w\\d+)<")).globalMatch(boxes);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {  // a new page ends the line
            if (!line.isEmpty()) printed << line;
            line.clear();
            lineBottom = -1;
            continue;
        }
        const double bottom = m.captured(2).toDouble();
        // A bottom more than 2 points away from the previous word's bottom starts a new line.
        // Words on one row whose boxes differ slightly still join.
        if (lineBottom >= 0 && std::abs(bottom - lineBottom) > 2) {
            printed << line;
            line.clear();
        }
        // A space goes only between words of one line. lineBottom is -1 just after a page start,
        // so a page's first word gets none.
        if (!line.isEmpty() && lineBottom >= 0 && std::abs(bottom - lineBottom) <= 2)
            line += QLatin1Char(' ');
        line += m.captured(3);
        lineBottom = bottom;
    }
    if (!line.isEmpty()) printed << line;
    QStringList expected;
    // simplified() collapses the renderer's whitespace to single spaces, so lines compare with the
    // space-joined PDF words.
    for (const QString& l : shown.lineTexts()) expected << l.simplified();
    QCOMPARE(printed, expected);
    // As few pages as those lines need at the paper's scale (one more for
    // the footer and the whole rows left over at each page's foot).
    const QSizeF a4 = QPageSize(QPageSize::A4).sizePoints();
    const double margin = SheetPaginator::pointsFromMillimetres(SheetPrinter::kMarginMm);
    // Maps the sheet width onto the printable width. For example, A4 is about 595 points wide, so
    // a 1194-wide sheet is drawn at (595 - 2 × margin) / 1194.
    const double scale = (a4.width() - 2 * margin) / request.width;
    // Total line height, that is line count × advance, scaled to the paper and divided by the
    // printable height, gives the fractional number of pages the lines fill.
    const double needed =
        shown.lineCount() * shown.layout().lineAdvance() * scale / (a4.height() - 2 * margin);
    const int pages = pdfPages(toolOutput(QStringLiteral("pdfinfo"), {request.path}));
    QVERIFY2(pages <= std::ceil(needed) + 1,
             qPrintable(QStringLiteral("%1 pages for %2").arg(pages).arg(needed)));
}

void PaperExportTest::exportChoiceLeadsToThePaperAndTheShareDialog() {
    Rig rig;
    FontDetailViewController* screen = rig.open(QStringLiteral("Paper Shared"), numberedWords(150));
    QVERIFY(screen);
    // Pinning en_US makes Letter the region's paper below, whatever the test machine's locale is.
    screen->paperPdfExport()->locale = QLocale(QStringLiteral("en_US"));
    const QString path = SheetExporter::pdfPathFor(rig.core.paths().tmp(), QStringLiteral("Paper Shared"));
    // Removing a leftover file makes the later path and pdfinfo checks about this run's export.
    QFile::remove(path);
    screen->chooseExport();
    // The export menu lists these choices in this order, with cancel last.
    QCOMPARE(rig.titles(), (QStringList{qtTrId("pdf_export"), qtTrId("pic_export"), qtTrId("print"),
                                        qtTrId("pdf_for_printing"), qtTrId("cancel")}));
    QVERIFY(rig.tap(qtTrId("pdf_for_printing")));
    // The region's paper first; the other one can be chosen.
    QCOMPARE(rig.titles(), (QStringList{qtTrId("paper_letter"), qtTrId("paper_a4"), qtTrId("cancel")}));
    // Reports come back queued: connected now, every one is seen, each
    // after the busy display has shown it.
    QStringList busyTexts;
    // Connected before the A4 tap, because that tap itself starts the task.
    QObject::connect(screen->paperPdfExport()->task(), &SheetExportTask::progress,
                     [&] { busyTexts << rig.services.hud->text(); });
    QVERIFY(rig.tap(qtTrId("paper_a4")));
    // The hud is busy as soon as the tap returns, while the export is still running.
    QCOMPARE(rig.services.hud->state(), Hud::State::busy);
    QTRY_VERIFY_WITH_TIMEOUT(screen->shareDialog(), 30000);
    // The busy display counted the pages up to the end.
    QVERIFY(busyTexts.size() > 1);
    // The last report must read 100 %, the finished count.
    QVERIFY2(busyTexts.last().endsWith(QLatin1String("100 %")), qPrintable(busyTexts.join(" | ")));
    QCOMPARE(screen->shareDialog()->file(), path);
    QCOMPARE(rig.services.hud->state(), Hud::State::hidden);
    // Closing the share dialog leaves the file at path, which pdfinfo then reads.
    screen->shareDialog()->reject();
    const QString info = toolOutput(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    QVERIFY2(pdfPages(info) > 1, qPrintable(info));

    // Cancelling the paper writes nothing and leaves the editor as it was.
    QFile::remove(path);
    // Opens the paper list directly, without going through the export menu first.
    screen->exportPdfForPrinting();
    QVERIFY(rig.tap(qtTrId("cancel")));
    // A paper would have started its export on the tap itself.
    QVERIFY(!rig.topAlert());
    QVERIFY(!screen->paperPdfExport()->isRunning());
    QCOMPARE(rig.services.hud->state(), Hud::State::hidden);
    QVERIFY(!QFile::exists(path));
}

void PaperExportTest::aFailedWriteShowsTheErrorAndLeavesThePreviewWhole() {
    Rig rig;
    FontDetailViewController* screen = rig.open(QStringLiteral("Paper Blocked"), numberedWords(40));
    QVERIFY(screen);
    // A folder where the PDF should go: the file cannot be written.
    const QString path = SheetExporter::pdfPathFor(rig.core.paths().tmp(), QStringLiteral("Paper Blocked"));
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
    // The config before the export, compared with the preview's afterwards.
    const BookConfig before = screen->viewModel()->bookConfig();
    screen->exportPdfForPrinting();
    // Taps the title of this locale's default paper, so the test works under any system locale.
    QVERIFY(rig.tap(PaperPdfExport::paperTitle(PaperSizes::defaultFor(screen->paperPdfExport()->locale))));
    QTRY_VERIFY_WITH_TIMEOUT(!screen->paperPdfExport()->isRunning(), 30000);
    // QTRY waits, because the error state may be set after the task stops running.
    QTRY_COMPARE(rig.services.hud->state(), Hud::State::error);
    QCOMPARE(rig.services.hud->text(), qtTrId("export_failed"));
    QVERIFY(!screen->shareDialog());
    ContentPreviewView* preview = screen->contentPreviewView();
    QVERIFY(preview->isVisible());
    QVERIFY(!preview->isTextHidden());
    // A failed export must leave the preview showing the same config it had before.
    QVERIFY(*preview->bookconfig() == before);
    QVERIFY(QFileInfo(path).isDir());
    // Removes the blocking folder so that a later run writing the same path is not stopped by it.
    QDir(path).removeRecursively();
}

void PaperExportTest::printPreviewDrawsThePagesAndReportsAPrinterThatCannotStart() {
    Rig rig;
    FontDetailViewController* screen = rig.open(QStringLiteral("Paper Print"), numberedWords(150));
    QVERIFY(screen);
    screen->setFocus();
    // Ctrl+P on the focused screen opens the print preview. The setFocus call lets the key reach
    // the screen.
    QTest::keyClick(screen, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(screen->printPreview());
    SheetPrintPreview* preview = screen->printPreview();
    QTRY_VERIFY(preview->isVisible());
    QVERIFY(preview->pagesDrawn() > 1);
    // No locale is set on this screen, so the printer's paper is the system locale's default.
    QCOMPARE(preview->printer()->pageLayout().pageSize().id(),
             PaperSizes::defaultFor(QLocale::system()).id());

    // A printer that cannot start: the error shows, the preview stays.
    QTemporaryDir dir;
    QPrinter broken;
    broken.setOutputFormat(QPrinter::PdfFormat);
    // The fresh temporary dir has no such subfolders, so the printer cannot open its output file.
    broken.setOutputFileName(dir.filePath(QStringLiteral("missing/folder/print.pdf")));
    // render gives 0 when the printer cannot start, and it reports the failure through the hud.
    QCOMPARE(preview->render(&broken), 0);
    QCOMPARE(rig.services.hud->state(), Hud::State::error);
    QCOMPARE(rig.services.hud->text(), qtTrId("export_failed"));
    QVERIFY(preview->isVisible());

    // Closing it leaves the editor as it was, ready to open it again.
    const BookConfig before = screen->viewModel()->bookConfig();
    preview->reject();
    // QTRY, because the preview is dropped some time after reject rather than at once.
    QTRY_VERIFY(!screen->printPreview());
    QVERIFY(*screen->contentPreviewView()->bookconfig() == before);
    QVERIFY(screen->contentPreviewView()->isVisible());
    // printSheet opens the preview again without the shortcut, showing the closed one left nothing
    // behind.
    screen->printSheet();
    QVERIFY(screen->printPreview());
    screen->printPreview()->reject();
}

// Expands to the program's main for this test class; the moc include supplies the Q_OBJECT code
// for a class declared in a .cpp file.
COPYBOOK_UI_TEST_MAIN(PaperExportTest)
#include "PaperExportTest.moc"
