#include "TestMain.h"
#include "ToolOutput.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetPaginator.h"
#include "core/sheet/SheetRenderer.h"
#include "core/sheet/WatermarkFooter.h"

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

using namespace copybook;

// The footer an exported sheet gets: a QR code of the shipped store address.
const SheetFooter kFooter{QStringLiteral("https://copybook.example.org/app")};

namespace {

BookConfig sheetOf(const QString& text) {
    BookConfig c = BookConfig::makeDefault(true);
    c.rowHeight = 60;
    c.fontSize = 40;
    c.text = text;
    c.subtextArray = splitIntoCharacters(text);
    return c;
}

const double kMargin = SheetPaginator::pointsFromMillimetres(12);

// A sheet of exactly `lines` text lines: one short word on each.
BookConfig linesOf(int lines, double rowHeight = 60) {
    BookConfig c = sheetOf(QStringList(lines, QStringLiteral("mum")).join('\n'));
    c.keepLineBreaks = true;
    c.rowHeight = rowHeight;
    return c;
}

}  // namespace

class SheetPaginatorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesHoldWholeLines_data();
    void pagesHoldWholeLines();
    void blankSheetFillsItsPage();
    void pdfHasPaperPages();
    void footerNeverCostsAPage_data();
    void footerNeverCostsAPage();
    void footerInTheMarginIsDrawn();
    void footerKeyTurnsItOff();
    void tallPdfFooterNeverCostsAPage();
    void tallPdfCutsBetweenRowsUnderAHeader();
};

void SheetPaginatorTest::pagesHoldWholeLines_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("footer");
    QTest::newRow("tracing") << 0 << false << true;
    QTest::newRow("copying") << 1 << false << true;
    QTest::newRow("landscape, no footer") << 0 << true << false;
}

void SheetPaginatorTest::pagesHoldWholeLines() {
    QFETCH(int, mode);
    QFETCH(bool, landscape);
    QFETCH(bool, footer);
    const QPageSize a4(QPageSize::A4);
    const double width = SheetPaginator::printableWidth(a4, landscape, kMargin);
    const SheetRenderer r(sheetOf(QString("Every line on its own rows. ").repeated(40)), ModeType(mode),
                          false, width);
    const SheetPaginator pages(r, a4, landscape, kMargin, footer ? std::optional(kFooter) : std::nullopt);
    QVERIFY(pages.pages().size() >= 3);
    const double printable = pages.pageSize().height() - 2 * kMargin;
    const double advance = r.layout().lineAdvance(), S = r.layout().space;
    int next = 0;
    for (qsizetype i = 0; i < pages.pages().size(); ++i) {
        const SheetPaginator::Page& page = pages.pages()[i];
        QCOMPARE(page.firstLine, next);  // every line once, in order
        QVERIFY(page.lineCount >= 1);
        const bool last = i + 1 == pages.pages().size();
        QCOMPARE(page.footer, last && footer && !pages.footerLeftOff());
        // The page's rows (the copy row included) end inside the printable
        // area, above the footer on the last page.
        QVERIFY(page.lineCount * advance - S <= printable + 1e-6);
        if (page.footer) QVERIFY(page.footerTop >= kMargin + page.lineCount * advance - S - 1e-6);
        // ... and a page that is not the last is full.
        if (!last) QVERIFY((page.lineCount + 1) * advance - S > printable);
        next += page.lineCount;
    }
    QCOMPARE(next, r.lineCount());
}

void SheetPaginatorTest::blankSheetFillsItsPage() {
    const QPageSize letter(QPageSize::Letter);
    const double width = SheetPaginator::printableWidth(letter, false, kMargin);
    const SheetRenderer r(sheetOf(QString()), ModeType::mh, false, width);
    const SheetPaginator pages(r, letter, false, kMargin, kFooter);
    QCOMPARE(pages.pages().size(), 1);
    const double room = 792 - 2 * kMargin - kFooterHeight;
    // As many rows of 60 + 40 as fit above the footer: 5 (the fifth's
    // spacer is left out).
    QCOMPARE(pages.pages()[0].lineCount, static_cast<int>(std::floor((room - 60) / 100)) + 1);
    QVERIFY(pages.pages()[0].lineCount > 1);
    // The rows are drawn: the last row's bottom line is red.
    QImage page(612, 792, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        pages.paintPage(p, 0, true);
    }
    const int rows = pages.pages()[0].lineCount;
    auto redNear = [&](double y) {
        for (int dy = -1; dy <= 1; ++dy)
            if (page.pixelColor(60, qFloor(y) + dy).green() < 180) return true;
        return false;
    };
    QVERIFY(redNear(kMargin + (rows - 1) * 100 + 59));   // the last row's bottom line
    QVERIFY(!redNear(kMargin + (rows - 1) * 100 + 80));  // its spacer
    QVERIFY(!redNear(kMargin + rows * 100 + 0.5));       // no row after it
}

void SheetPaginatorTest::pdfHasPaperPages() {
    const QPageSize a4(QPageSize::A4);
    const double width = SheetPaginator::printableWidth(a4, false, kMargin);
    const QString text = QString("word ").repeated(300);
    const SheetRenderer r(sheetOf(text), ModeType::lm, false, width);
    const SheetPaginator pages(r, a4, false, kMargin, kFooter);
    QTemporaryDir dir;
    QString error;
    QVERIFY2(pages.writePdf(dir.filePath("a4.pdf"), &error), qPrintable(error));
    const QString info = toolOutput("pdfinfo", {"-f", "1", "-l", "99", dir.filePath("a4.pdf")});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\\n").arg(pages.pages().size()))),
             qPrintable(info));
    QCOMPARE(info.count(QRegularExpression("Page +\\d+ size: +595 x 842 pts \\(A4\\)")),
             pages.pages().size());
    QCOMPARE(toolOutput("pdftotext", {dir.filePath("a4.pdf"), "-"}).count("word"), 300);

    const QStringList pngs = pages.writePngs(dir.filePath("a4.png"), 1, &error);
    QCOMPARE(pngs.size(), pages.pages().size());
    QCOMPARE(QImage(pngs.last()).size(), QSize(595, 842));
    // Numbered with two digits at least, so that the files sort in order.
    QVERIFY(pngs.first().endsWith(QStringLiteral("a4-01.png")));
    QVERIFY(pngs.last().endsWith(QStringLiteral("a4-%1.png").arg(pngs.size(), 2, 10, QChar('0'))));
}

void SheetPaginatorTest::footerNeverCostsAPage_data() {
    QTest::addColumn<bool>("letter");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("marginMm");
    QTest::newRow("A4 tracing") << false << 0 << false << 12.0;
    QTest::newRow("A4 copying") << false << 1 << false << 12.0;
    QTest::newRow("letter tracing landscape") << true << 0 << true << 12.0;
    QTest::newRow("letter copying, 5 mm") << true << 1 << false << 5.0;
    QTest::newRow("A4 tracing, no margin") << false << 0 << false << 0.0;
}

// Every text length from one line to three pages' worth: the footer's
// pages are the pages without it, and the footer stands between the last
// rows and the paper's edge, at full size or smaller, or is left off.
void SheetPaginatorTest::footerNeverCostsAPage() {
    QFETCH(bool, letter);
    QFETCH(int, mode);
    QFETCH(bool, landscape);
    QFETCH(double, marginMm);
    const QPageSize paper(letter ? QPageSize::Letter : QPageSize::A4);
    const double margin = SheetPaginator::pointsFromMillimetres(marginMm);
    const double width = SheetPaginator::printableWidth(paper, landscape, margin);
    const double edge =
        std::min(margin, SheetPaginator::pointsFromMillimetres(SheetPaginator::kFooterEdgeMm));
    QSet<QString> outcomes;
    for (int lines = 1;; ++lines) {
        const SheetRenderer r(linesOf(lines), ModeType(mode), false, width);
        QCOMPARE(r.lineCount(), lines);
        const SheetPaginator with(r, paper, landscape, margin, kFooter),
            without(r, paper, landscape, margin, std::nullopt);
        const QString where = QStringLiteral("%1 lines").arg(lines);
        QVERIFY2(with.pages().size() == without.pages().size(), qPrintable(where));
        QVERIFY(!without.pages().last().footer && !without.footerLeftOff());
        const SheetPaginator::Page& last = with.pages().last();
        QCOMPARE(last.footer, !with.footerLeftOff());
        if (last.footer) {
            const double rowsBottom =
                margin + (last.lineCount * r.layout().lineAdvance() - r.layout().space) * with.scale();
            QVERIFY2(last.footerTop >= rowsBottom - 1e-6, qPrintable(where));
            QVERIFY2(last.footerScale >= kMinFooterScale && last.footerScale <= 1, qPrintable(where));
            QVERIFY2(
                last.footerTop + last.footerScale * kFooterHeight <= with.pageSize().height() - edge + 1e-6,
                qPrintable(where));
            const double ownPlace = with.pageSize().height() - margin - kFooterHeight;
            outcomes << (qAbs(last.footerTop - ownPlace) < 1e-6 ? "own place" : "in the margin");
        } else {
            outcomes << "left off";
        }
        if (with.pages().size() > 3) break;
    }
    // Every length was tried: the footer had its own place, and less room.
    QVERIFY2(outcomes.contains("own place") && outcomes.size() > 1, qPrintable(outcomes.values().join(',')));
}

// A page full of rows: the footer goes under them into the bottom margin,
// smaller, and is drawn there (the QR code's dark modules show).
void SheetPaginatorTest::footerInTheMarginIsDrawn() {
    const QPageSize a4(QPageSize::A4);
    const double width = SheetPaginator::printableWidth(a4, false, kMargin);
    // Rows of 50 and spacers of 34: nine lines fill the page but for 52
    // points, with 20 more of margin down to 5 mm from the edge.
    const int perPage = 9;
    const SheetRenderer r(linesOf(perPage, 50), ModeType::mh, false, width);
    QCOMPARE(SheetPaginator(SheetRenderer(linesOf(perPage + 1, 50), ModeType::mh, false, width), a4, false,
                            kMargin, std::nullopt)
                 .pages()
                 .size(),
             2);
    const SheetPaginator pages(r, a4, false, kMargin, kFooter);
    QCOMPARE(pages.pages().size(), 1);
    const SheetPaginator::Page& page = pages.pages().first();
    QVERIFY(page.footer);
    QVERIFY(page.footerScale < 1);
    QVERIFY(page.footerTop + page.footerScale * kFooterHeight > 842 - kMargin);  // in the margin
    QImage image(595, 842, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        pages.paintPage(p, 0, true);
    }
    // The QR code: the right end of the band, below the rows.
    int dark = 0;
    const int top = qCeil(page.footerTop), bottom = qFloor(page.footerTop + page.footerScale * kFooterHeight);
    for (int y = top; y < bottom; ++y)
        for (int x = 595 - qCeil(kMargin) - 100; x < 595 - qCeil(kMargin); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
}

void SheetPaginatorTest::footerKeyTurnsItOff() {
    const QPageSize a4(QPageSize::A4);
    BookConfig c = linesOf(3);
    c.worksheet.footer = Worksheet::Footer::none;
    const SheetRenderer r(c, ModeType::mh, false, SheetPaginator::printableWidth(a4, false, kMargin));
    const SheetPaginator pages(r, a4, false, kMargin, kFooter);
    QVERIFY(!pages.pages().last().footer);
    QVERIFY(!pages.footerLeftOff());  // not asked for: nothing to report
    const SheetExporter tall(r, kFooter);
    QCOMPARE(tall.totalHeight(), tall.sheetHeight());
    QVERIFY(!tall.pdfFooterLeftOff());
}

// One tall PDF page holds at most 14,400 points: a sheet just under that
// keeps its one page, its footer made to fit.
void SheetPaginatorTest::tallPdfFooterNeverCostsAPage() {
    QSet<QString> outcomes;
    // Rows of 60 with spacers of 40: a line advances 100 points, and the
    // sheet is 15 points more (a quarter row) and its text's offset.
    for (const auto& [lines, offsetY] :
         {std::pair{140, 0}, std::pair{143, 0}, std::pair{143, 40}, std::pair{143, 50}, std::pair{143, 60},
          std::pair{143, 90}, std::pair{147, 0}}) {
        BookConfig c = linesOf(lines);
        c.verticalOffsetY = offsetY;
        const SheetRenderer r(c, ModeType::mh, false, 600);
        const SheetExporter with(r, kFooter), without(r, std::nullopt);
        const auto pagesWith = with.pdfPages(), pagesWithout = without.pdfPages();
        const QString where = QStringLiteral("%1 lines, sheet %2").arg(lines).arg(with.sheetHeight());
        QVERIFY2(pagesWith.size() == pagesWithout.size(), qPrintable(where));
        for (const auto& page : pagesWith)
            QVERIFY2(page.second - page.first <= SheetExporter::kMaxPdfPageHeight + 1e-6, qPrintable(where));
        const double band = pagesWith.last().second - with.sheetHeight();
        QVERIFY2(with.pdfFooterLeftOff() ? band == 0 : band >= kMinFooterScale * kFooterHeight - 1e-6,
                 qPrintable(where));
        outcomes << (band == kFooterHeight ? "full" : band > 0 ? "smaller" : "left off");
    }
    QVERIFY2(outcomes.contains("full") && outcomes.contains("smaller") && outcomes.contains("left off"),
             qPrintable(outcomes.values().join(',')));

    // The smaller footer is in the file, on the sheet's one page.
    const SheetRenderer r(linesOf(143), ModeType::mh, false, 600);
    const SheetExporter e(r, kFooter);
    QTemporaryDir dir;
    QString error;
    QVERIFY2(e.writePdf(dir.filePath("tall.pdf"), &error), qPrintable(error));
    const QString info = toolOutput("pdfinfo", {dir.filePath("tall.pdf")});
    QVERIFY2(info.contains(QRegularExpression("Pages: +1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("600 x 14400 pts")), qPrintable(info));
}

// Under a header the rows start lower: the tall PDF's cuts follow them.
void SheetPaginatorTest::tallPdfCutsBetweenRowsUnderAHeader() {
    BookConfig c = linesOf(400);
    c.worksheet.header = Worksheet::Header::nameDate;
    c.worksheet.title = QStringLiteral("Spelling");
    const SheetRenderer r(c, ModeType::mh, false, 600);
    const double header = r.ruledRowTop(0);
    QVERIFY(header > 0);
    const auto pages = SheetExporter(r, kFooter).pdfPages();
    QVERIFY(pages.size() >= 3);
    const double pitch = r.layout().rowHeight + r.layout().space;
    for (qsizetype i = 0; i + 1 < pages.size(); ++i) {
        const double rows = (pages[i].second - header) / pitch;
        QVERIFY2(qAbs(rows - std::round(rows)) < 1e-6, qPrintable(QString::number(pages[i].second)));
    }
}

COPYBOOK_TEST_MAIN(SheetPaginatorTest)
#include "SheetPaginatorTest.moc"
