/*
 * Tests worksheet generation. The first test checks how worksheetText repeats and fills a model
 * text. The others build a SheetRenderer from a BookConfig and check its geometry: filled A4
 * pages, empty practice rows after each line, trace styles that use less ink but keep the PDF
 * text, a fade down to empty rows, and a header band on every page. Three helpers support them:
 * sheetOf builds a config with a fixed row height and font size, exported paints the sheet into an
 * image, and inkIn counts dark neutral pixels so that red rulings do not count as text.
 */
#include "TestMain.h"
#include "ToolOutput.h"
#include "core/sheet/BookReducer.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetFont.h"
#include "core/sheet/SheetPaginator.h"
#include "core/sheet/SheetRenderer.h"
#include "core/sheet/WorksheetText.h"
#include "core/util/LayoutDevice.h"

#include <QPainter>
#include <QTemporaryDir>
#include <cmath>

// Worksheets: the model repeated and filled, rows to write on, trace
// styles and the class header, as the sheet draws them.

using namespace copybook;

namespace {

// The text goes in through the updateContent reducer, like any edit. The worksheet is assigned
// after the reducer runs, so the test's settings are the ones in effect. Row height 60 and font
// size 40 fix the geometry regardless of the default config.
BookConfig sheetOf(const QString& text, const Worksheet& worksheet = {}) {
    BookConfig c = reduce(book_action::updateContent{text}, BookConfig::makeDefault(true));
    c.rowHeight = 60;
    c.fontSize = 40;
    c.worksheet = worksheet;
    return c;
}

// The sheet as exported, without a footer, at `scale` pixels per point.
QImage exported(const SheetRenderer& r, double scale = 1) {
    // Sizes are rounded up so that fractional point sizes are not clipped: a width of 700.4 at
    // scale 2 gives a 1401-pixel image.
    QImage image(qCeil(r.width() * scale), qCeil(r.rowsHeight() * scale), QImage::Format_RGB32);
    useLayoutDpi(image);
    image.fill(Qt::white);
    QPainter p(&image);
    // The exporter paints in points and the scaled painter maps them to pixels, so scale 2 doubles
    // the resolution and the pixel count.
    p.scale(scale, scale);
    SheetExporter(r, std::nullopt).paint(p, QRectF(0, 0, r.width(), r.rowsHeight()), true);
    return image;
}

// Pixels of the text's ink (dark and neutral: the rulings are red).
int inkIn(const QImage& image, const QRect& area) {
    int count = 0;
    // Clipping to the image lets callers pass bands that run past an edge without reading out of
    // range.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Black ink has a low gray value and nearly equal red and blue. Pure red (255,0,0) has
            // gray 87, which is dark enough, but its red-blue gap of 255 excludes it.
            count += qGray(c) < 140 && std::abs(qRed(c) - qBlue(c)) < 40;
        }
    return count;
}

const QFont& font() {
    // Built once and shared by every test. Size 40 matches the fontSize that sheetOf sets.
    static const QFont f = textFontFor(QStringLiteral("Italic Four"), 40);
    return f;
}

}  // namespace

class WorksheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textRepeatsAndFills();
    void filledPageIsInkedToItsLastQuarter();
    void practiceRowsFollowEachLine_data();
    void practiceRowsFollowEachLine();
    void traceStylesDrawLessInkAndStaySearchable();
    void fadeLightensDownToEmptyRows();
    void headerStandsAboveTheRowsOnEveryPage();
};

void WorksheetTest::textRepeatsAndFills() {
    const QString model = QStringLiteral("apple ant arm");
    const QChar row(QChar::LineSeparator);
    Worksheet w;
    // With the default worksheet the model comes back unchanged, whatever the width (1000) and
    // line budget (10).
    QCOMPARE(worksheetText(model, w, font(), 1000, 10), model);

    w.repeat = 3;
    // Each repeat is joined with a line separator, so every copy starts on its own row.
    QCOMPARE(worksheetText(model, w, font(), 1000, 10), QStringList({model, model, model}).join(row));

    // A row filled: one word more would take a second line.
    Worksheet fillRow;
    fillRow.fill = Worksheet::Fill::row;
    const QString filled = worksheetText(model, fillRow, font(), 1000, 10);
    QVERIFY(filled.startsWith(model + QLatin1Char(' ')));
    QCOMPARE(wrappedLineCount(filled, font(), 1000), 1);
    const QStringList words = filled.split(QLatin1Char(' '));
    // This picks the word that would come next in the cycle: with 7 words, 7 % 3 gives index 1,
    // "ant".
    const QString next = QStringList{"apple", "ant", "arm"}.at(words.size() % 3);
    QCOMPARE(wrappedLineCount(filled + QLatin1Char(' ') + next, font(), 1000), 2);
    // The words come round in the model's order, never cut.
    for (int i = 0; i < words.size(); ++i) QCOMPARE(words[i], QStringList({"apple", "ant", "arm"}).at(i % 3));

    // A page filled: exactly its lines, each copy of a repeat on its own row.
    Worksheet fillPage;
    fillPage.fill = Worksheet::Fill::page;
    fillPage.repeat = 2;
    // A 600-point width with 7 lines; both copies of the repeat must come first, each on its own
    // row.
    const QString page = worksheetText(model, fillPage, font(), 600, 7);
    QVERIFY(page.startsWith(model + row + model));
    QCOMPARE(wrappedLineCount(page, font(), 600), 7);
    // One more copy pushes the text to an eighth line, so the fill stops exactly at the page's
    // line count.
    QCOMPARE(wrappedLineCount(page + QStringLiteral(" apple ant arm"), font(), 600), 8);

    // Nothing to repeat: the sheet stays empty (a page of empty rows).
    QCOMPARE(worksheetText(QStringLiteral("  "), fillPage, font(), 600, 7), QStringLiteral("  "));
}

// A short model on A4 fills the page, not one row of it.
void WorksheetTest::filledPageIsInkedToItsLastQuarter() {
    const QPageSize a4(QPageSize::A4);
    const double margin = SheetPaginator::pointsFromMillimetres(12);
    const double width = SheetPaginator::printableWidth(a4, false, margin);
    // The printable height is the paper height minus the top and bottom margins.
    const double printable = SheetPaginator::paperSize(a4, false).height() - 2 * margin;
    Worksheet w;
    w.fill = Worksheet::Fill::page;
    // The renderer gets both the width and the printable height, which the page fill needs to know
    // how many rows fit.
    const SheetRenderer r(sheetOf(QStringLiteral("apple ant arm"), w), ModeType::mh, false, width, printable);
    const SheetPaginator pages(r, a4, false, margin, std::nullopt);
    QCOMPARE(pages.pages().size(), 1);
    QImage page(SheetPaginator::paperSize(a4, false).toSize(), QImage::Format_RGB32);
    useLayoutDpi(page);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        pages.paintPage(p, 0, true);
    }
    // Measured from the paper's top edge, this is the start of the printable area's last quarter;
    // ink below it proves the rows reach the bottom of the page.
    const int quarter = qRound(margin + printable * 0.75);
    QVERIFY(inkIn(page, QRect(0, quarter, page.width(), page.height() - quarter)) > 200);
    // The plain sheet of the same model is one row.
    const SheetRenderer plain(sheetOf(QStringLiteral("apple ant arm")), ModeType::mh, false, width,
                              printable);
    // Without a fill, the same three words take a single line, so the many lines of r come from
    // the fill.
    QCOMPARE(plain.lineCount(), 1);
    QVERIFY(r.lineCount() > 5);
}

void WorksheetTest::practiceRowsFollowEachLine_data() {
    QTest::addColumn<int>("practiceRows");
    QTest::addColumn<ModeType>("mode");
    QTest::newRow("none set, tracing") << -1 << ModeType::mh;
    QTest::newRow("none set, copying") << -1 << ModeType::lm;
    QTest::newRow("two") << 2 << ModeType::mh;
    QTest::newRow("zero in copying mode") << 0 << ModeType::lm;
}

void WorksheetTest::practiceRowsFollowEachLine() {
    QFETCH(int, practiceRows);
    QFETCH(ModeType, mode);
    Worksheet w;
    if (practiceRows >= 0) w.practiceRows = practiceRows;
    const SheetRenderer r(sheetOf(defaultSampleText(), w), mode, false, 1024);
    const int empty = practiceRows >= 0 ? practiceRows : (mode == ModeType::lm ? 1 : 0);
    // At least three lines are needed so the spacing is checked beyond the first row.
    QVERIFY(r.lineCount() >= 3);
    // Line n stands on ruled row n * (1 + empty rows).
    for (int n = 0; n < r.lineCount(); ++n)
        QVERIFY(std::abs(r.textLineTop(n) - r.ruledRowTop(n * (1 + empty))) < 1e-9);
}

// Dotted and outlined letters leave room to write: less ink than solid
// ones, yet still there; a PDF keeps the text itself.
void WorksheetTest::traceStylesDrawLessInkAndStaySearchable() {
    auto inkOf = [](std::optional<Worksheet::TraceStyle> style) {
        Worksheet w;
        w.traceStyle = style;
        BookConfig c = sheetOf(QStringLiteral("Happy hens"), w);
        // Without rulings, every counted pixel is letter ink. The larger font, together with scale
        // 2 below, gives a solid count above 10000.
        c.lineType = LineType::none;
        c.fontSize = 90;
        c.rowHeight = 120;
        const SheetRenderer r(c, ModeType::mh, false, 800);
        const QImage image = exported(r, 2);
        return inkIn(image, image.rect());
    };
    const int solid = inkOf(std::nullopt);
    const int outline = inkOf(Worksheet::TraceStyle::outline);
    const int dotted = inkOf(Worksheet::TraceStyle::dotted);
    QVERIFY(solid > 10000);
    // A trace style must keep between 5% and 70% of the solid ink: lighter than solid, but not
    // blank.
    QVERIFY2(outline < solid * 0.7 && outline > solid / 20,
             qPrintable(QStringLiteral("%1 / %2").arg(outline).arg(solid)));
    QVERIFY2(dotted < solid * 0.7 && dotted > solid / 20,
             qPrintable(QStringLiteral("%1 / %2").arg(dotted).arg(solid)));

    QTemporaryDir dir;
    for (const auto style : {Worksheet::TraceStyle::dotted, Worksheet::TraceStyle::outline}) {
        Worksheet w;
        w.traceStyle = style;
        const SheetRenderer r(sheetOf(QStringLiteral("Happy hens"), w), ModeType::mh, false, 800);
        const QString pdf = dir.filePath(traceStyleName(style) + QStringLiteral(".pdf"));
        QString error;
        QVERIFY2(SheetExporter(r, std::nullopt).writePdf(pdf, &error), qPrintable(error));
        // pdftotext with "-" prints the extracted text to standard output, which proves the traced
        // letters are still real text in the PDF.
        QVERIFY(toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                    .contains(QStringLiteral("Happy hens")));
    }
}

void WorksheetTest::fadeLightensDownToEmptyRows() {
    Worksheet w;
    w.traceStyle = Worksheet::TraceStyle::fade;
    w.fill = Worksheet::Fill::page;
    const SheetRenderer r(sheetOf(QStringLiteral("apple ant arm"), w), ModeType::mh, false, 800);
    QVERIFY(r.lineCount() >= 6);
    // The fade starts fully opaque, never increases from line to line, and reaches alpha 0 on the
    // last line.
    QCOMPARE(r.lineColor(0).alpha(), 255);
    for (int i = 1; i < r.lineCount(); ++i) QVERIFY(r.lineColor(i).alpha() <= r.lineColor(i - 1).alpha());
    QVERIFY(r.lineColor(1).alpha() < 255);
    QCOMPARE(r.lineColor(r.lineCount() - 1).alpha(), 0);
    // On the sheet: the first row inked, the last one empty.
    const QImage image = exported(r);
    // One line advance is the height of the band in which each line's ink is counted.
    const int advance = qRound(r.layout().lineAdvance());
    const int firstTop = qRound(r.textLineTop(0)), lastTop = qRound(r.textLineTop(r.lineCount() - 1));
    QVERIFY(inkIn(image, QRect(0, firstTop, image.width(), advance)) > 100);
    // A line at alpha 0 leaves no ink, so the last band must be empty.
    QCOMPARE(inkIn(image, QRect(0, lastTop, image.width(), advance)), 0);
}

void WorksheetTest::headerStandsAboveTheRowsOnEveryPage() {
    Worksheet w;
    w.header = Worksheet::Header::nameDate;
    w.title = QStringLiteral("Week 3");
    QString text;
    // Six copies of the sample text make the sheet long enough to span at least two A4 pages.
    for (int i = 0; i < 6; ++i) text += defaultSampleText() + QLatin1Char(' ');
    const BookConfig c = sheetOf(text, w);
    const SheetRenderer plain(sheetOf(text), ModeType::mh, false, 700);
    const SheetRenderer r(c, ModeType::mh, false, 700);
    const double band = r.header().height();
    QVERIFY(band > 40);
    // The header band pushes everything down: the first ruled row starts at the band, and the text
    // origin is the band plus the usual vertical offset.
    QCOMPARE(r.ruledRowTop(0), band);
    QCOMPARE(r.textOrigin().y(), band + c.verticalOffsetY);
    // The sheet grows by exactly the band, compared with the same text without a header.
    QCOMPARE(r.rowsHeight(), plain.rowsHeight() + band);
    // The header's words and its writing line are ink in the band.
    const QImage sheet = exported(r);
    QVERIFY(inkIn(sheet, QRect(0, 0, sheet.width(), qFloor(band))) > 100);

    const QPageSize a4(QPageSize::A4);
    const double margin = SheetPaginator::pointsFromMillimetres(12);
    const SheetPaginator pages(r, a4, false, margin, std::nullopt);
    QVERIFY(pages.pages().size() >= 2);
    for (int i = 0; i < pages.pages().size(); ++i) {
        QImage page(SheetPaginator::paperSize(a4, false).toSize(), QImage::Format_RGB32);
        useLayoutDpi(page);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            pages.paintPage(p, i, true);
        }
        // On paper the band starts at the top margin and is shrunk or grown by the paginator's
        // scale.
        const QRect headerArea(0, qFloor(margin), page.width(), qFloor(band * pages.scale()));
        QVERIFY2(inkIn(page, headerArea) > 100,
                 qPrintable(QStringLiteral("page %1 has no header").arg(i + 1)));
    }
}

COPYBOOK_TEST_MAIN(WorksheetTest)
#include "WorksheetTest.moc"
