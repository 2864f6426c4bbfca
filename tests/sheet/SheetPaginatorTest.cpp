#include "TestMain.h"
#include "ToolOutput.h"
#include "sheet/SheetPaginator.h"
#include "sheet/SheetRenderer.h"
#include "sheet/WatermarkFooter.h"

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

using namespace copybook;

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

}  // namespace

class SheetPaginatorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesHoldWholeLines_data();
    void pagesHoldWholeLines();
    void blankSheetFillsItsPage();
    void pdfHasPaperPages();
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
    const SheetPaginator pages(r, a4, landscape, kMargin, footer);
    QVERIFY(pages.pages().size() >= 3);
    const double printable = pages.pageSize().height() - 2 * kMargin;
    const double advance = r.layout().lineAdvance(), S = r.layout().space;
    int next = 0;
    for (qsizetype i = 0; i < pages.pages().size(); ++i) {
        const SheetPaginator::Page& page = pages.pages()[i];
        QCOMPARE(page.firstLine, next);  // every line once, in order
        QVERIFY(page.lineCount >= 1);
        const bool last = i + 1 == pages.pages().size();
        QCOMPARE(page.footer, last && footer);
        // The page's rows (the copy row included) end inside the printable
        // area, above the footer on the last page.
        const double room = printable - (page.footer ? kFooterHeight : 0);
        QVERIFY(page.lineCount * advance - S <= room + 1e-6);
        // ... and a page that is not the last is full.
        if (!last) QVERIFY((page.lineCount + 1) * advance - S > printable || pages.pages()[i + 1].footer);
        next += page.lineCount;
    }
    QCOMPARE(next, r.lineCount());
}

void SheetPaginatorTest::blankSheetFillsItsPage() {
    const QPageSize letter(QPageSize::Letter);
    const double width = SheetPaginator::printableWidth(letter, false, kMargin);
    const SheetRenderer r(sheetOf(QString()), ModeType::mh, false, width);
    const SheetPaginator pages(r, letter, false, kMargin, true);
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
    const SheetPaginator pages(r, a4, false, kMargin, true);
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
    QVERIFY(pngs.last().endsWith(QStringLiteral("a4-%1.png").arg(pngs.size())));
}

COPYBOOK_TEST_MAIN(SheetPaginatorTest)
#include "SheetPaginatorTest.moc"
