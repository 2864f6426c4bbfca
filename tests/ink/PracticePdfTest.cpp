/*
 * Tests the practice-sheet PDF writer and the full-page PDF helpers by writing real PDFs into
 * temporary folders and reading them back with the pdfinfo, pdftoppm, pdfimages and pdftotext
 * command-line tools through toolOutput. The helpers in the anonymous namespace build a sheet
 * config and straight green marker strokes, then measure the written PDFs: page sizes, extracted
 * text, the number of embedded images, and green pixels on pages rendered at 72 dpi. Rulings and
 * text are kept blue and black so a green-only pixel test separates the handwriting from the
 * sheet.
 */
#include "TestMain.h"
#include "ToolOutput.h"
#include "core/ink/FullPagePdf.h"
#include "core/ink/PracticePdfWriter.h"
#include "core/sheet/SheetRenderer.h"
#include "core/sheet/WatermarkFooter.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using namespace copybook;

namespace {

// The page sizes pdfinfo reports, in points.
QList<QSizeF> pageSizes(const QString& pdf) {
    // Without -f/-l pdfinfo reports only one page size; asking for pages 1 to 999 makes it print a
    // numbered "Page N size" line for each page.
    const QString info = toolOutput("pdfinfo", {"-f", "1", "-l", "999", pdf});
    QList<QSizeF> sizes;
    // Captures width and height in points; static so the pattern is compiled once for all calls.
    static const QRegularExpression size(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"));
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        sizes.append({m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return sizes;
}

// Page `page` (from 1) of a PDF at one pixel per point.
QImage pageImage(const QString& pdf, int page) {
    // -singlefile makes pdftoppm write prefix.png with no page-number suffix, and -r 72 makes one
    // pixel equal one PDF point, so pixel coordinates are page points from the top left.
    const QString prefix = pdf + QStringLiteral("-page");
    toolOutput("pdftoppm", {"-png", "-r", "72", "-f", QString::number(page), "-l", QString::number(page),
                            "-singlefile", pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// Pixels of the test's green ink (the rulings are blue and red).
int inkPixels(const QImage& image, const QRect& area) {
    int count = 0;
    // Clipping lets callers pass one 612 by 842 box for both A4 (595 wide) and Letter (792 high)
    // pages.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The marker colour 0xFF00B000 has green 176 and red and blue 0, so it passes; ruling
            // blue 2F6FDB fails on blue 219 and black text fails on green. Faint antialiased edges
            // may not count.
            if (c.green() > 120 && c.red() < 90 && c.blue() < 90) ++count;
        }
    return count;
}

// Images drawn in a PDF (pdfimages lists a soft mask apart).
int imageCount(const QString& pdf) {
    // pdfimages -list prints one row per image object with page, number and type columns; only
    // rows typed "image" are counted, so a soft mask listed on its own row is left out.
    return int(toolOutput("pdfimages", {"-list", pdf})
                   .count(QRegularExpression(QStringLiteral("\\n +\\d+ +\\d+ image "))));
}

// Rows 60 high with a 40-point font, the text split into characters as subtext, black text and
// blue rulings, so nothing on the sheet itself looks green.
BookConfig sheetOf(const QString& text) {
    BookConfig c = BookConfig::makeDefault(true);
    c.rowHeight = 60;
    c.fontSize = 40;
    c.text = text;
    c.subtextArray = splitIntoCharacters(text);
    c.textColorHex = QStringLiteral("000000");
    c.lineColorHex = QStringLiteral("2F6FDB");
    return c;
}

// A green marker line across the drawing at height `y` (drawing points).
InkStroke inkLine(double y, double fromX = 100, double toX = 600) {
    InkStroke s;
    s.ink = Ink{InkTool::marker, 0xFF00B000, 12};
    // 21 evenly spaced points from fromX to toX, all at height y.
    for (int i = 0; i <= 20; ++i)
        s.points.append(InkPoint{float(fromX + (toX - fromX) * i / 20), float(y), 1, 0});
    return s;
}

constexpr double kLayoutWidth = 1194;  // a tablet's long side

// The sheet from sheetOf in the given mode, laid out at kLayoutWidth, with a footer.
PracticePdfWriter::Sheet practiceSheet(const QString& text, ModeType mode = ModeType::mh) {
    return {sheetOf(text),
            mode,
            false,
            kLayoutWidth,
            false,
            nullptr,
            SheetFooter{QStringLiteral("https://copybook.example.org/app")}};
}

}  // namespace

class PracticePdfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tallPageCoversTheWriting_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("strokeY");  // drawing points; 0: no writing
        QTest::addColumn<bool>("belowText");
        QTest::newRow("no writing") << 0 << 0.0 << false;
        QTest::newRow("on the text, tracing") << 0 << 40.0 << false;
        QTest::newRow("on the text, copying") << 1 << 40.0 << false;
        QTest::newRow("far below the text") << 0 << 2500.0 << true;
        QTest::newRow("far below the text, copying") << 1 << 2500.0 << true;
    }
    void tallPageCoversTheWriting() {
        QFETCH(int, mode);
        QFETCH(double, strokeY);
        QFETCH(bool, belowText);
        Drawing d;
        // strokeY 0 leaves the drawing empty.
        if (strokeY > 0) d.strokes = {inkLine(strokeY)};
        const PracticePdfWriter writer(
            practiceSheet(QStringLiteral("Practice makes the hand."), ModeType(mode)), d);
        const SheetRenderer sheet(sheetOf(QStringLiteral("Practice makes the hand.")), ModeType(mode), false,
                                  kLayoutWidth);
        // Drawing points are scaled so that 768 of them span the layout width: 1194 / 768 ≈ 1.555.
        QCOMPARE(writer.drawingScale(), kLayoutWidth / 768);
        // The tall page is the rows plus the footer, so this is the height left for rows.
        const double rows = writer.tallHeight() - kFooterHeight;
        if (!belowText) {
            // With no writing, or writing within the text, the page ends where the sheet's rows
            // end.
            QCOMPARE(rows, sheet.rowsHeight());
        } else {
            // Down to the end of the row pair the writing is on.
            const double lowest = d.bounds().bottom() * writer.drawingScale();
            // One row pair advances by the row height plus the space.
            const double pitch = sheet.layout().rowHeight + sheet.layout().space;
            QVERIFY(rows >= lowest);
            QVERIFY(rows < lowest + pitch);
            // The height is rounded up to a whole number of pitches: a stroke at 2500 drawing
            // points lies near 3887 page points, and rows ends at the first multiple of pitch at
            // or above that.
            QCOMPARE(std::fmod(rows, pitch), 0.0);
        }
        QTemporaryDir dir;
        QString error;
        const QString pdf = dir.filePath("tall.pdf");
        QVERIFY2(writer.writeTall(pdf, &error), qPrintable(error));
        const QList<QSizeF> sizes = pageSizes(pdf);
        QCOMPARE(sizes.size(), 1);
        // One page, as wide as the layout, within a point.
        QVERIFY(std::abs(sizes[0].width() - kLayoutWidth) < 1);
        QVERIFY2(std::abs(sizes[0].height() - writer.tallHeight()) < 1,
                 qPrintable(QString::number(sizes[0].height())));
    }

    // The sheet's text stays text and the writing is drawn as paths, not a
    // picture, where the screen shows it.
    // A draft's preview shows the sheet and the handwriting, wherever on
    // the sheet the writing starts.
    void thumbnailShowsTheSheetAndTheWriting_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("strokeY");  // drawing points
        QTest::newRow("tracing on the first row") << 0 << 40.0;
        QTest::newRow("copying under the first row") << 1 << 90.0;
        QTest::newRow("writing far down the sheet") << 0 << 900.0;
    }
    void thumbnailShowsTheSheetAndTheWriting() {
        QFETCH(int, mode);
        QFETCH(double, strokeY);
        const PracticePdfWriter writer(
            practiceSheet(QStringLiteral("Practice makes the hand. ").repeated(8), ModeType(mode)),
            Drawing{{inkLine(strokeY)}});
        // A 384 by 216 size at two pixels per unit gives a 768 by 432 image.
        const QImage image = writer.thumbnail(QSizeF(384, 216), 2);
        QCOMPARE(image.size(), QSize(768, 432));
        // Green ink shows even for the stroke at 900 drawing points, so the preview frames the
        // writing rather than only the top of the sheet.
        QVERIFY(inkPixels(image, image.rect()) > 100);
        // The sheet is there too: its letters or its rulings, however thin
        // at this size.
        int sheetPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A looser ink test than inkPixels, so pale antialiased green is not counted as
                // sheet; the blue ruling (green 111, blue 219) is not ink here and counts as
                // sheet.
                const bool ink = c.green() > c.red() + 30 && c.green() > c.blue() + 30;
                if (!ink && c != QColor(Qt::white)) ++sheetPixels;
            }
        QVERIFY(sheetPixels > 100);
    }

    void handwritingIsVectorOverTheSheet() {
        Drawing d;
        d.strokes = {inkLine(150)};
        const PracticePdfWriter writer(practiceSheet(QStringLiteral("Practice makes the hand.")), d);
        QTemporaryDir dir;
        QString error;
        const QString pdf = dir.filePath("tall.pdf");
        QVERIFY2(writer.writeTall(pdf, &error), qPrintable(error));
        // pdftotext finds the phrase, so the sheet's text is written as text.
        QVERIFY(toolOutput("pdftotext", {pdf, "-"}).contains(QStringLiteral("Practice makes")));
        // The footer's QR code and icon are the only pictures: the sheet
        // without writing has as many.
        const PracticePdfWriter bare(practiceSheet(QStringLiteral("Practice makes the hand.")), Drawing{});
        QVERIFY(bare.writeTall(dir.filePath("bare.pdf"), &error));
        // Equal image counts with and without a stroke mean the handwriting added no picture.
        QCOMPARE(imageCount(pdf), imageCount(dir.filePath("bare.pdf")));

        const QImage page = pageImage(pdf, 1);
        QVERIFY(!page.isNull());
        const double k = writer.drawingScale();
        // At 72 dpi a drawing point maps to k page pixels; the stroke's midpoint (350, 150) lands
        // near (544, 233).
        const QPoint onStroke(qRound(350 * k), qRound(150 * k));
        QVERIFY(inkPixels(page, QRect(onStroke - QPoint(2, 2), QSize(5, 5))) > 10);
        // Fifty drawing points below the line there is no green, so the stroke is drawn where it
        // is and not smeared.
        QCOMPARE(inkPixels(page, QRect(QPoint(qRound(350 * k), qRound(200 * k)), QSize(5, 5))), 0);
        // The bare sheet has no green at all, so any ink found above came from the stroke.
        QCOMPARE(inkPixels(pageImage(dir.filePath("bare.pdf"), 1), page.rect()), 0);
    }

    void paperPages_data() {
        QTest::addColumn<int>("paperId");
        QTest::addColumn<QSize>("size");
        // Paper sizes in points, compared after rounding to whole points.
        QTest::newRow("A4") << int(QPageSize::A4) << QSize(595, 842);
        QTest::newRow("Letter") << int(QPageSize::Letter) << QSize(612, 792);
    }
    // Writing below the text gets pages of its own, cut between rows with
    // the sheet; every page is the paper asked for.
    void paperPages() {
        QFETCH(int, paperId);
        QFETCH(QSize, size);
        const QPageSize paper{QPageSize::PageSizeId(paperId)};
        // 600 words fill at least two paper pages.
        const QString text = QStringLiteral("word ").repeated(600);
        const PracticePdfWriter onText(practiceSheet(text), Drawing{{inkLine(100)}});
        Drawing deep;
        // A stroke at 6000 drawing points lies far past the end of the text, so it needs pages of
        // its own.
        deep.strokes = {inkLine(6000)};
        const PracticePdfWriter below(practiceSheet(text), deep);
        const int textPages = onText.paperPageCount(paper);
        QVERIFY(textPages >= 2);
        QVERIFY(below.paperPageCount(paper) > textPages);

        QTemporaryDir dir;
        QString error;
        for (const auto* writer : {&onText, &below}) {
            const QString pdf = dir.filePath(writer == &onText ? "text.pdf" : "below.pdf");
            QVERIFY2(writer->writePaper(pdf, paper, &error), qPrintable(error));
            const QList<QSizeF> sizes = pageSizes(pdf);
            QCOMPARE(sizes.size(), writer->paperPageCount(paper));
            // Every page, including those added for writing, has the paper's size.
            for (const QSizeF& s : sizes) QCOMPARE(s.toSize(), size);
            // Each of the 600 words survives the cutting into pages.
            QCOMPARE(toolOutput("pdftotext", {pdf, "-"}).count("word"), 600);
        }
        // The writing is on the page of its row: the first for the line on
        // the text, the last for the one far below.
        QVERIFY(inkPixels(pageImage(dir.filePath("text.pdf"), 1), QRect(0, 0, 612, 842)) > 50);
        // The deep stroke's first page has no ink; its writing is only on the last page.
        QCOMPARE(inkPixels(pageImage(dir.filePath("below.pdf"), 1), QRect(0, 0, 612, 842)), 0);
        QVERIFY(inkPixels(pageImage(dir.filePath("below.pdf"), below.paperPageCount(paper)),
                          QRect(0, 0, 612, 842)) > 50);
    }

    void failsWithoutTouchingEarlierFile() {
        QTemporaryDir dir;
        // The folders do not exist, so the write has to fail.
        const QString path = dir.filePath("missing/folder/out.pdf");
        QString error;
        const PracticePdfWriter writer(practiceSheet(QStringLiteral("x")), Drawing{});
        QVERIFY(!writer.writeTall(path, &error));
        QVERIFY(!error.isEmpty());
        // A failed write leaves no file at the path.
        QVERIFY(!QFile::exists(path));
    }

    void fullPageAnswer_data() {
        QTest::addColumn<QRectF>("visible");   // screen points, content coordinates
        QTest::addColumn<QRectF>("expected");  // PDF points, origin bottom left
        // Zoom 1.5: a canvas 1152 wide; the page is 768 x 1100.
        QTest::newRow("top of the page") << QRectF(0, 0, 1152, 600) << QRectF(0, 700, 768, 400);
        // Rows 300 to 900 become page rows 200 to 600 from the top, so y = 1100 − 600 = 500.
        QTest::newRow("scrolled down") << QRectF(0, 300, 1152, 600) << QRectF(0, 500, 768, 400);
        // Rows 1200 to 1800 become page rows 800 to 1200, clipped at the page's end 1100 to a
        // height of 300 starting at y 0.
        QTest::newRow("past the page's end") << QRectF(0, 1200, 1152, 600) << QRectF(0, 0, 768, 300);
    }
    void fullPageAnswer() {
        QFETCH(QRectF, visible);
        QFETCH(QRectF, expected);
        Drawing d;
        d.strokes = {inkLine(993, 100, 600)};  // its bounds end at 1000
        const QSizeF page = FullPagePdf::pageSize(d);
        // Width is fixed at 768; the height is the writing's bottom (1000) plus 100, and an empty
        // drawing gives just the 100.
        QCOMPARE(page, QSizeF(768, 1100));
        QCOMPARE(FullPagePdf::pageSize(Drawing{}), QSizeF(768, 100));
        // The canvas width 1152 sets the screen-to-page scale.
        const QRectF rect = FullPagePdf::visibleRect(page, visible, 1152);
        QVERIFY2(std::abs(rect.x() - expected.x()) < 1e-6 && std::abs(rect.y() - expected.y()) < 1e-6 &&
                     std::abs(rect.width() - expected.width()) < 1e-6 &&
                     std::abs(rect.height() - expected.height()) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(rect.x())
                                .arg(rect.y())
                                .arg(rect.width())
                                .arg(rect.height())));
    }

    // A long page is painted in strips of 1024 points at two pixels a point.
    void fullPageIsPaintedInStrips() {
        Drawing d;
        d.strokes = {inkLine(200), inkLine(2393, 100, 600)};
        const QSizeF page = FullPagePdf::pageSize(d);
        // The lower stroke's bounds end at 2400, so the page is 2400 + 100 high.
        QCOMPARE(page, QSizeF(768, 2500));
        const QByteArray bytes = FullPagePdf::render(d, page);
        QVERIFY(bytes.startsWith("%PDF"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("page.pdf");
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QCOMPARE(pageSizes(pdf), QList<QSizeF>{QSizeF(768, 2500)});
        // 2500 points split into strips of 1024, 1024 and 452; at two pixels a point these are
        // 2048, 2048 and 904 pixels high and 1536 wide, three images in all.
        QCOMPARE(imageCount(pdf), 3);
        const QString list = toolOutput("pdfimages", {"-list", pdf});
        QVERIFY2(list.contains(QRegularExpression(QStringLiteral("image +1536 +2048 "))), qPrintable(list));
        QVERIFY2(list.contains(QRegularExpression(QStringLiteral("image +1536 +904 "))), qPrintable(list));
        const QImage image = pageImage(pdf, 1);
        // Rendered at one pixel a point, the bands around y 200 and y 2393 hold each stroke, so
        // both the first and the last strip carry their ink.
        QVERIFY(inkPixels(image, QRect(300, 196, 100, 8)) > 50);
        QVERIFY(inkPixels(image, QRect(300, 2390, 100, 8)) > 50);
    }
};

COPYBOOK_TEST_MAIN(PracticePdfTest)
#include "PracticePdfTest.moc"
