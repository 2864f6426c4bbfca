#include "TestMain.h"
#include "ToolOutput.h"
#include "core/sheet/BookReducer.h"
#include "core/sheet/FooterText.h"
#include "core/sheet/GlyphCache.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetLimits.h"
#include "core/sheet/SheetRenderer.h"
#include "core/sheet/WatermarkFooter.h"
#include "core/util/LayoutDevice.h"

#include <sys/resource.h>
#include <QFontDatabase>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>

using namespace copybook;

// The footer an exported sheet gets: a QR code of the shipped store address.
const SheetFooter kFooter{QStringLiteral("https://copybook.example.org/app")};

namespace {

BookConfig sheetWith(LineType type, const QString& lineHex, double rowHeight) {
    BookConfig c = BookConfig::makeDefault(true);
    c.lineType = type;
    c.lineColorHex = lineHex;
    c.rowHeight = rowHeight;
    c.subtextArray.clear();  // rulings only
    return c;
}

// Renders the top `height` points of a sheet at `scale` pixels per point.
QImage renderTop(const SheetRenderer& r, double height, double scale) {
    QImage image(qCeil(r.width() * scale), qCeil(height * scale), QImage::Format_RGB32);
    useLayoutDpi(image);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    r.paint(p, QRectF(0, 0, r.width(), height));
    return image;
}

// The box of the dark (text) pixels of an image.
QRect darkBox(const QImage& image, int threshold = 128) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < threshold) box |= QRect(x, y, 1, 1);
    return box;
}

QStringList nonEmptyLines(const QString& text) {
    QStringList out;
    for (const QString& l : text.split('\n')) {
        if (!l.trimmed().isEmpty()) out << l.trimmed();
    }
    return out;
}

}  // namespace

class SheetRenderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pixelProbes();
    void clippedPaintMatchesFullPaint();
    void cachedGlyphsLandWhereTextIsDrawn();
    void exportHeights();
    void emptyTextIsAPageOfRows_data();
    void emptyTextIsAPageOfRows();
    void tallTextIsNeverCut_data();
    void tallTextIsNeverCut();
    void sheetEndsWithAWholeRow_data();
    void sheetEndsWithAWholeRow();
    void footer();
    void footerText_data();
    void footerText();
    void pdfKeepsTextAndFont();
    void tallSheetsSplitIntoPages();
    void pngStripsMatchOneShotRender();
    void wholePixelGlyphsMoveLessThanAPixel();
    void pngBeyondTheFormatSaysWhatToDo_data();
    void pngBeyondTheFormatSaysWhatToDo();
    void failedWriteLeavesOldFile();
    void offsetTextLandsWhereOffset_data();
    void offsetTextLandsWhereOffset();
    void pushedDownTextKeepsItsLastLine();
    void undrawableValuesAreClamped_data();
    void undrawableValuesAreClamped();
    void translucentTextHasNoDarkerOverlaps();
};

void SheetRenderTest::pixelProbes() {
    // At scale 2 a one-point line at y covers pixel rows 2y-1 and 2y.
    const SheetRenderer single(sheetWith(LineType::dangxian, "0000FF", 60), ModeType::mh, false, 200);
    const QImage a = renderTop(single, 100, 2);
    QCOMPARE(a.pixelColor(50, 80), QColor(0, 0, 255));
    QCOMPARE(a.pixelColor(50, 79), QColor(0, 0, 255));
    QCOMPARE(a.pixelColor(50, 76), QColor(Qt::white));
    QCOMPARE(a.pixelColor(50, 40), QColor(Qt::white));  // no line at a third

    const SheetRenderer four(sheetWith(LineType::sixian, "0000FF", 60), ModeType::mh, false, 200);
    const QImage b = renderTop(four, 100, 2);
    QCOMPARE(b.pixelColor(50, 0), QColor(0, 0, 255));       // top line at 0.5
    QCOMPARE(b.pixelColor(50, 40), QColor(0, 0, 255));      // one third
    QCOMPARE(b.pixelColor(50, 80), QColor(255, 119, 121));  // pattern red
    QCOMPARE(b.pixelColor(50, 117), QColor(0, 0, 255));     // bottom at 59
    // The spacer below (60 to 100) is empty, the next row starts at 100.
    QCOMPARE(b.pixelColor(50, 150), QColor(Qt::white));

    // Shaded band: line colour at 0.3 over white.
    const SheetRenderer shaded(sheetWith(LineType::liuxianShadow, "000000", 50), ModeType::mh, false, 200);
    const QImage c = renderTop(shaded, 60, 2);
    QVERIFY(qAbs(c.pixelColor(50, 10).red() - 178) <= 2);
    QCOMPARE(c.pixelColor(50, 30), QColor(Qt::white));  // between bands

    // Dashes: 6 points on, 2 off, from x = 0.
    const SheetRenderer dashed(sheetWith(LineType::sixianXu, "000000", 60), ModeType::mh, false, 200);
    const QImage d = renderTop(dashed, 60, 2);
    QCOMPARE(d.pixelColor(2, 40), QColor(Qt::black));
    QCOMPARE(d.pixelColor(13, 40), QColor(Qt::white));
    QCOMPARE(d.pixelColor(17, 40), QColor(Qt::black));
}

void SheetRenderTest::clippedPaintMatchesFullPaint() {
    BookConfig c = BookConfig::makeDefault(true);
    c.lineType = LineType::esGexianShadow;
    c.horizontalOffsetX = 7;
    c.verticalOffsetY = -5;
    const SheetRenderer r(c, ModeType::mh, false, 400);
    const QImage full = renderTop(r, 600, 1);
    QImage part(400, 170, QImage::Format_RGB32);
    useLayoutDpi(part);
    part.fill(Qt::white);
    {
        QPainter p(&part);
        p.translate(0, -230);
        r.paint(p, QRectF(0, 230, 400, 170));
    }
    QCOMPARE(part, full.copy(0, 230, 400, 170));
    QVERIFY(!part.isNull());
    bool inked = false;
    for (int y = 0; y < part.height() && !inked; ++y)
        for (int x = 0; x < part.width() && !inked; ++x) inked = part.pixelColor(x, y) != QColor(Qt::white);
    QVERIFY(inked);
}

void SheetRenderTest::cachedGlyphsLandWhereTextIsDrawn() {
    BookConfig c = BookConfig::makeDefault(true);
    c.lineType = LineType::none;
    c.horizontalOffsetX = 13.3;
    c.verticalOffsetY = 4.6;
    c.textColorHex = QStringLiteral("204080");
    c.textColorAlpha = 0.7;
    SheetRenderer r(c, ModeType::mh, false, 700);
    GlyphCache glyphs;
    r.setGlyphCache(&glyphs);
    const QImage cached = renderTop(r, 500, 1.5);
    QVERIFY(glyphs.size() > 0);
    r.setGlyphCache(nullptr);
    const QImage drawn = renderTop(r, 500, 1.5);
    int inked = 0, far = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a = cached.pixelColor(x, y), b = drawn.pixelColor(x, y);
            inked += b != QColor(Qt::white);
            far += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 120;
        }
    }
    // Same glyphs at the same places: only antialiasing may differ.
    QVERIFY(inked > 5000);
    QVERIFY2(far < inked / 50, qPrintable(QStringLiteral("%1 of %2").arg(far).arg(inked)));
}

void SheetRenderTest::exportHeights() {
    BookConfig c = BookConfig::makeDefault(true);
    c.rowHeight = 60;
    c.fontSize = 40;  // the letters' ink stays inside the rows
    const SheetRenderer r(c, ModeType::mh, false, 1024);
    const SheetExporter withFooter(r, kFooter), bare(r, std::nullopt);
    QCOMPARE(bare.sheetHeight(), r.textContentHeight() + 15);  // ceil(60 / 4)
    QCOMPARE(withFooter.totalHeight(), bare.sheetHeight() + 100);
    QCOMPARE(bare.pdfPages().size(), 1);
}

// The exported sheet, without its footer, at one pixel per point.
QImage exportedSheet(const SheetRenderer& r) {
    QImage image(qCeil(r.width()), qCeil(r.rowsHeight()), QImage::Format_RGB32);
    useLayoutDpi(image);
    image.fill(Qt::white);
    QPainter p(&image);
    SheetExporter(r, std::nullopt).paint(p, QRectF(0, 0, r.width(), r.rowsHeight()), true);
    return image;
}

// Confirming an empty text gives rows to write on down a whole page, not
// the one row an empty line would take.
void SheetRenderTest::emptyTextIsAPageOfRows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("fillHeight");
    QTest::addColumn<double>("page");  // 0: one line of text
    QTest::newRow("empty, no paper") << QString() << 0.0 << 1448.0;
    QTest::newRow("spaces only") << QStringLiteral("   ") << 0.0 << 1448.0;
    QTest::newRow("empty, a paper page") << QString() << 800.0 << 800.0;
    QTest::newRow("a word") << QStringLiteral("Hi") << 0.0 << 0.0;
}

void SheetRenderTest::emptyTextIsAPageOfRows() {
    QFETCH(QString, text);
    QFETCH(double, fillHeight);
    QFETCH(double, page);
    BookConfig c = BookConfig::makeDefault(true);
    c.lineType = LineType::dangxian;
    c.lineColorHex = QStringLiteral("0000FF");
    c.rowHeight = 60;
    c.fontSize = 40;
    c.text = text;
    c.subtextArray = splitIntoCharacters(text);
    const SheetRenderer r(c, ModeType::mh, false, 1024, fillHeight);
    const double advance = r.layout().lineAdvance();
    if (page == 0) {
        QCOMPARE(r.textContentHeight(), advance);
        return;
    }
    // As many whole rows as the page holds.
    QVERIFY2(r.textContentHeight() > page - advance && r.textContentHeight() <= page + advance,
             qPrintable(QString::number(r.textContentHeight())));
    // ... and they are drawn: the last row's line is inked.
    const double lastRowTop = r.ruledRowTop(int(r.textContentHeight() / advance) - 1);
    const QImage image = exportedSheet(r);
    bool inked = false;
    for (int y = int(lastRowTop); y < image.height() && !inked; ++y)
        inked = qBlue(image.pixel(500, y)) > 200 && qRed(image.pixel(500, y)) < 128;
    QVERIFY2(inked, qPrintable(QStringLiteral("rows from %1 in %2").arg(lastRowTop).arg(image.height())));
}

// Text taller than its rows and pushed down by its offset: the sheet grows
// until the lowest ink is inside it, instead of cutting the letters.
void SheetRenderTest::tallTextIsNeverCut_data() {
    QTest::addColumn<double>("offsetY");
    QTest::newRow("no offset") << 0.0;
    QTest::newRow("pushed down") << 100.0;
}

void SheetRenderTest::tallTextIsNeverCut() {
    QFETCH(double, offsetY);
    BookConfig c =
        reduce(book_action::updateContent{QStringLiteral("Happy jig")}, BookConfig::makeDefault(true));
    c.lineType = LineType::sixian;
    c.rowHeight = 40;
    c.fontSize = 90;
    c.verticalOffsetY = offsetY;
    const SheetRenderer r(c, ModeType::mh, false, 1024);
    QVERIFY(r.rowsHeight() >= r.textInkBottom());
    const QImage image = exportedSheet(r);
    int lowest = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80) lowest = y;
    // The descenders end above the sheet's edge, not at it.
    QVERIFY2(lowest >= 0 && lowest < image.height() - 1,
             qPrintable(QStringLiteral("ink down to %1 of %2").arg(lowest).arg(image.height())));
}

// Below the last row of text the sheet holds no piece of the next row.
void SheetRenderTest::sheetEndsWithAWholeRow_data() {
    QTest::addColumn<int>("lineType");
    QTest::addColumn<ModeType>("mode");
    QTest::newRow("four lines") << int(LineType::sixian) << ModeType::mh;
    QTest::newRow("four lines, copying") << int(LineType::sixian) << ModeType::lm;
    QTest::newRow("letter grid") << int(LineType::xuxiangezi) << ModeType::mh;
    QTest::newRow("slanted guides") << int(LineType::esGexian) << ModeType::mh;
}

void SheetRenderTest::sheetEndsWithAWholeRow() {
    QFETCH(int, lineType);
    QFETCH(ModeType, mode);
    BookConfig c =
        reduce(book_action::updateContent{QStringLiteral("Hello there")}, BookConfig::makeDefault(true));
    c.lineType = *lineTypeFromRaw(lineType);
    c.lineColorHex = QStringLiteral("0000FF");
    c.rowHeight = 80;
    c.fontSize = 30;
    const SheetRenderer r(c, mode, false, 1024);
    const QImage image = exportedSheet(r);
    const SheetLayout& l = r.layout();
    // The last ruled row holding text (in copying mode, the empty one under it).
    const int rowsUsed = mode == ModeType::lm ? 2 * r.lineCount() : r.lineCount();
    const double lastRowBottom = r.ruledRowTop(rowsUsed - 1) + l.rowHeight;
    QVERIFY(lastRowBottom < image.height());
    for (int y = qCeil(lastRowBottom) + 2; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            QVERIFY2(
                !(qBlue(p) > 150 && qRed(p) < 150),
                qPrintable(
                    QStringLiteral("a ruling at y = %1, below the last row (%2)").arg(y).arg(lastRowBottom)));
        }
}

void SheetRenderTest::footer() {
    QImage sheet(800, 1200, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::red);
    const QImage out = addWatermark(sheet, kFooter, QColor(Qt::white));
    QCOMPARE(out.size(), QSize(800, 1300));
    QCOMPARE(out.pixelColor(400, 600), QColor(Qt::red));
    QCOMPARE(out.pixelColor(5, 1295), QColor(Qt::white));
    // The QR code fills 710..790 x 1210..1290 with dark and light modules.
    int dark = 0;
    for (int y = 1210; y < 1290; ++y)
        for (int x = 710; x < 790; ++x) dark += out.pixelColor(x, y).lightness() < 80;
    QVERIFY2(dark > 800 && dark < 5600, qPrintable(QString::number(dark)));
    for (int y = 1200; y < 1300; ++y) QCOMPARE(out.pixelColor(795, y), QColor(Qt::white));
    // The PDF's footer has no background of its own.
    const QImage clear = addWatermark(sheet, kFooter, std::nullopt);
    QCOMPARE(clear.pixelColor(5, 1295).alpha(), 0);
}

void SheetRenderTest::footerText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("bundled");
    QTest::newRow("name") << "Copybook" << true << true;
    QTest::newRow("hint") << "Scan to get the app" << false << true;
    // The bundled sans is Latin only: the platform's font finds a face.
    QTest::newRow("Chinese hint") << QString::fromUtf8("\xe6\x89\xab\xe7\xa0\x81") << false << false;
}

// Each footer line stands where the footer's layout measures it: its ink
// starts at the rectangle's left, ends within its measured width and sits
// in the middle of the rectangle's height.
void SheetRenderTest::footerText() {
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, bundled);
    QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
    useLayoutDpi(image);
    image.fill(Qt::white);
    const FooterText line(text, 16, bold, &image);
    QCOMPARE(line.inBundledFace(), bundled);
    const QRectF rect(20, 18, 300, 24);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    line.draw(painter, rect);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 128) ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= 20 && ink.left() <= 24, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.right() <= 20 + line.width() + 1 && ink.right() >= 20 + line.width() * 0.8,
             qPrintable(QStringLiteral("%1 of %2").arg(ink.right()).arg(line.width())));
    QVERIFY2(ink.top() >= 18 && ink.bottom() <= 42,
             qPrintable(QStringLiteral("%1..%2").arg(ink.top()).arg(ink.bottom())));
    QVERIFY2(std::abs(ink.center().y() - 30) <= 4, qPrintable(QString::number(ink.center().y())));
}

void SheetRenderTest::pdfKeepsTextAndFont() {
    QTemporaryDir dir;
    BookConfig c = BookConfig::makeDefault(true);
    const SheetRenderer r(c, ModeType::mh, false, 1024);
    const SheetExporter e(r, kFooter);
    const QString path = dir.filePath("sheet.pdf");
    QString error;
    QVERIFY2(e.writePdf(path, &error), qPrintable(error));

    const QString fonts = toolOutput("pdffonts", {path});
    QVERIFY2(fonts.contains("PlaywriteGBS"), qPrintable(fonts));
    const QStringList fontRows = nonEmptyLines(fonts).mid(2);
    for (const QString& row : fontRows) QVERIFY2(row.contains(" yes "), qPrintable(row));  // embedded

    // The PDF wraps exactly the lines the renderer laid out (and the screen shows).
    QStringList extracted = nonEmptyLines(toolOutput("pdftotext", {"-layout", path, "-"}));
    QStringList expected;
    for (const QString& l : r.lineTexts()) expected << l.trimmed();
    QVERIFY(expected.size() >= 3);
    QCOMPARE(extracted.mid(0, expected.size()), expected);
    QVERIFY(toolOutput("pdfinfo", {path}).contains(QRegularExpression("Pages: +1\\n")));
}

void SheetRenderTest::tallSheetsSplitIntoPages() {
    BookConfig c = BookConfig::makeDefault(true);
    c = BookConfig::makeDefault(true);
    c.text = QString("word ").repeated(900);
    c.subtextArray = splitIntoCharacters(c.text);
    const SheetRenderer r(c, ModeType::mh, false, 1024);
    const SheetExporter e(r, kFooter);
    QVERIFY(e.totalHeight() > 2 * SheetExporter::kMaxPdfPageHeight);
    const auto pages = e.pdfPages();
    QVERIFY(pages.size() >= 3);
    const double pitch = r.layout().rowHeight + r.layout().space;
    double expectedStart = 0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QCOMPARE(pages[i].first, expectedStart);
        QVERIFY(pages[i].second - pages[i].first <= SheetExporter::kMaxPdfPageHeight);
        if (i + 1 < pages.size()) {
            const double rows = pages[i].second / pitch;
            QVERIFY2(qAbs(rows - std::round(rows)) < 1e-6, "cut between rows");
        }
        expectedStart = pages[i].second;
    }
    QCOMPARE(pages.last().second, e.totalHeight());

    QTemporaryDir dir;
    QString error;
    QVERIFY2(e.writePdf(dir.filePath("tall.pdf"), &error), qPrintable(error));
    const QString info = toolOutput("pdfinfo", {"-f", "1", "-l", "99", dir.filePath("tall.pdf")});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\\n").arg(pages.size()))),
             qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Page    1 size:  1024 x %1 pts").arg(pages[0].second)),
             qPrintable(info));
    // Every word is still there, across all pages.
    QCOMPARE(toolOutput("pdftotext", {dir.filePath("tall.pdf"), "-"}).count("word"), 900);
}

void SheetRenderTest::wholePixelGlyphsMoveLessThanAPixel() {
    BookConfig c = BookConfig::makeDefault(true);
    c.text = QStringLiteral("minimum illusion waves");
    c.subtextArray = splitIntoCharacters(c.text);
    SheetRenderer r(c, ModeType::mh, false, 1024);
    GlyphCache glyphs;
    // Cached glyphs stand on whole pixels across; without the cache the
    // painter draws each glyph where it is.
    auto render = [&](bool cached) {
        r.setGlyphCache(cached ? &glyphs : nullptr);
        QImage image(2048, qCeil(r.layout().lineAdvance() * 2), QImage::Format_RGB32);
        useLayoutDpi(image);
        image.fill(Qt::white);
        QPainter p(&image);
        p.scale(2, 2);
        r.paintText(p, QRectF(0, 0, 1024, r.layout().lineAdvance()), QPointF(0, 0));
        return image;
    };
    const QImage exact = render(false), whole = render(true);
    int moved = 0, dark = 0;
    auto inkNear = [](const QImage& image, int x, int y) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int at = std::clamp(x + dx, 0, image.width() - 1);
            if (qGray(image.pixel(at, y)) < 224) return true;
        }
        return false;
    };
    for (int y = 0; y < exact.height(); ++y) {
        for (int x = 0; x < exact.width(); ++x) {
            moved += exact.pixel(x, y) != whole.pixel(x, y);
            // Solid ink in one is ink within a pixel across in the other.
            if (qGray(whole.pixel(x, y)) < 96) {
                ++dark;
                QVERIFY2(inkNear(exact, x, y),
                         qPrintable(QStringLiteral("cached ink at %1,%2").arg(x).arg(y)));
            }
            if (qGray(exact.pixel(x, y)) < 96)
                QVERIFY2(inkNear(whole, x, y),
                         qPrintable(QStringLiteral("exact ink at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(dark > 1000);
    QVERIFY(moved > 0);
}

void SheetRenderTest::pngStripsMatchOneShotRender() {
    BookConfig c = BookConfig::makeDefault(true);
    c.lineType = LineType::esGexianShadow;
    c.text = QString("Strips must join without seams. ").repeated(5);
    c.subtextArray = splitIntoCharacters(c.text);
    const SheetRenderer r(c, ModeType::lm, false, 700);
    const SheetExporter e(r, kFooter);
    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath("sheet.png");
    double lastProgress = 0;
    QVERIFY2(e.writePng(path, 2, &error, [&](double f) { lastProgress = f; }), qPrintable(error));
    QCOMPARE(lastProgress, 1.0);
    QImageReader::setAllocationLimit(0);
    const QImage png(path);
    QCOMPARE(png.size(), QSize(1400, qCeil(e.totalHeight() * 2)));

    QImage whole(png.size(), QImage::Format_RGBX8888);
    useLayoutDpi(whole);
    whole.fill(Qt::white);
    {
        QPainter p(&whole);
        p.scale(2, 2);
        e.paint(p, QRectF(0, 0, 700, e.totalHeight()), true);
    }
    const QImage a = png.convertToFormat(QImage::Format_RGB32),
                 b = whole.convertToFormat(QImage::Format_RGB32);
    int differing = 0, worst = 0, firstY = -1;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int d =
                qMax(qAbs(p.red() - q.red()), qMax(qAbs(p.green() - q.green()), qAbs(p.blue() - q.blue())));
            if (d) {
                ++differing;
                worst = qMax(worst, d);
                if (firstY < 0) firstY = y;
            }
        }
    }
    // Antialiasing may round a pixel differently at a strip's edge; a seam
    // or a shifted strip would differ by far more.
    QVERIFY2(worst <= 3 && differing < a.width() * 4,
             qPrintable(QStringLiteral("%1 pixels differ, by up to %2, first at row %3")
                            .arg(differing)
                            .arg(worst)
                            .arg(firstY)));
}

void SheetRenderTest::pngBeyondTheFormatSaysWhatToDo_data() {
    QTest::addColumn<int>("characters");
    QTest::addColumn<bool>("tallestRows");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("problem");  // empty: the sheet can be a PNG
    QTest::addColumn<QString>("advice");
    // Rows as tall as a sheet may have them, one character a row: at scale
    // 16 the sheet is billions of pixels tall, more than a PNG holds on a
    // side. (Row heights past the drawable range are clamped, so no sheet is
    // too tall at every scale.)
    QTest::newRow("taller than a PNG") << 25000 << true << 16.0 << 16.0 << "a PNG can hold on a side"
                                       << "export it as a PDF instead";
    // Within the format, but minutes of painting into gigabytes: refused
    // from the layout, before anything is painted.
    QTest::newRow("half a million characters at scale 2")
        << 500000 << false << 1024.0 << 2.0 << "one PNG export may have"
        << "or choose a scale of at most 0.3";
    QTest::newRow("a long sheet within the budget") << 2000 << false << 1024.0 << 2.0 << ""
                                                    << "";
}

void SheetRenderTest::pngBeyondTheFormatSaysWhatToDo() {
    QFETCH(int, characters);
    QFETCH(bool, tallestRows);
    QFETCH(double, width);
    QFETCH(double, scale);
    QFETCH(QString, problem);
    QFETCH(QString, advice);
    QString text;
    while (text.size() < characters) text += QStringLiteral("Practice makes perfect. ");
    BookConfig c = reduce(book_action::updateContent{text.left(characters)}, BookConfig::makeDefault(true));
    if (tallestRows) c.rowHeight = SheetLimits::kMaxRowHeight;
    const SheetRenderer r(c, ModeType::mh, false, width);
    const SheetExporter e(r, kFooter);
    if (problem.isEmpty()) {
        QVERIFY2(e.pngLimitProblem(scale).isEmpty(), qPrintable(e.pngLimitProblem(scale)));
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.png");
    QString error;
    bool painted = false;
    QVERIFY(!e.writePng(path, scale, &error, [&](double) { painted = true; }));
    QVERIFY2(error.contains(problem) && error.contains("PDF") && error.contains(advice), qPrintable(error));
    QVERIFY(!painted);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(e.pngLimitProblem(scale), error);
    // An ordinary sheet has no such problem.
    const SheetRenderer normal(BookConfig::makeDefault(true), ModeType::mh, false, 300);
    QCOMPARE(SheetExporter(normal, kFooter).pngLimitProblem(16), QString());
}

void SheetRenderTest::failedWriteLeavesOldFile() {
    QTemporaryDir dir;
    BookConfig c = BookConfig::makeDefault(true);
    const SheetRenderer r(c, ModeType::mh, false, 300);
    const SheetExporter e(r, kFooter);
    QString error;
    QVERIFY(!e.writePng(dir.filePath("missing/dir/x.png"), 1, &error));
    QVERIFY(!error.isEmpty());

    // Writes that fail half way, as on a full disk: the file size limit
    // stops them after 4 KB, and the old files must come through whole.
    for (const char* name : {"keep.pdf", "keep.png"}) {
        QFile old(dir.filePath(name));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
    }
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    error.clear();
    const bool pdfWritten = e.writePdf(dir.filePath("keep.pdf"), &error);
    const QString pdfError = error;
    error.clear();
    const bool pngWritten = e.writePng(dir.filePath("keep.png"), 2, &error);
    const QString pngError = error;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
    QVERIFY(!pdfWritten && !pdfError.isEmpty());
    QVERIFY(!pngWritten && !pngError.isEmpty());
    for (const char* name : {"keep.pdf", "keep.png"}) {
        QFile old(dir.filePath(name));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{"keep.pdf", "keep.png"}));  // no temporaries left

    // Without the limit the same write replaces the file.
    QVERIFY2(e.writePdf(dir.filePath("keep.pdf"), &error), qPrintable(error));
    QVERIFY(QFileInfo(dir.filePath("keep.pdf")).size() > 1000);
}

void SheetRenderTest::offsetTextLandsWhereOffset_data() {
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<double>("scale");
    QTest::newRow("right and down") << 13.0 << 9.0 << 2.0;
    QTest::newRow("left and up") << -6.5 << -4.0 << 2.0;
    QTest::newRow("fractional at 1.5") << 20.25 << 3.5 << 1.5;
}

// The text's ink moves by exactly the offset against the rows (measured on
// the exported sheet, where the rows stay put).
void SheetRenderTest::offsetTextLandsWhereOffset() {
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(double, scale);
    BookConfig c = BookConfig::makeDefault(true);
    c.lineType = LineType::none;
    c.rowHeight = 120;
    c.text = QStringLiteral("Hello");
    c.subtextArray = splitIntoCharacters(c.text);
    c.horizontalOffsetX = 30;  // room to move both ways
    c.verticalOffsetY = 20;
    auto inkAt = [&](double ox, double oy) {
        BookConfig moved = c;
        moved.horizontalOffsetX += ox;
        moved.verticalOffsetY += oy;
        const SheetRenderer r(moved, ModeType::mh, false, 500);
        const SheetExporter e(r, std::nullopt);
        QImage image(qCeil(500 * scale), qCeil(e.sheetHeight() * scale), QImage::Format_RGB32);
        useLayoutDpi(image);
        image.fill(Qt::white);
        QPainter p(&image);
        p.scale(scale, scale);
        e.paint(p, QRectF(0, 0, 500, e.sheetHeight()), true);
        return darkBox(image);
    };
    const QRect base = inkAt(0, 0), moved = inkAt(dx, dy);
    QVERIFY(base.width() > 50);
    const QString where =
        QStringLiteral("%1,%2 -> %3,%4").arg(base.left()).arg(base.top()).arg(moved.left()).arg(moved.top());
    QVERIFY2(qAbs(moved.left() - base.left() - dx * scale) <= 1, qPrintable(where));
    QVERIFY2(qAbs(moved.top() - base.top() - dy * scale) <= 1, qPrintable(where));
    QVERIFY2(qAbs(moved.bottom() - base.bottom() - dy * scale) <= 1, qPrintable(where));
    // The text sits where the layout says: its first line's top at the
    // offset, its ink below the line's top and right of the offset.
    QVERIFY(moved.top() >= (c.verticalOffsetY + dy) * scale - 1);
}

void SheetRenderTest::pushedDownTextKeepsItsLastLine() {
    BookConfig c = BookConfig::makeDefault(true);
    c.lineType = LineType::none;
    c.rowHeight = 100;
    c.verticalOffsetY = 150;
    const SheetRenderer r(c, ModeType::mh, false, 600);
    const SheetExporter e(r, std::nullopt);
    QCOMPARE(e.sheetHeight(), r.textContentHeight() + 150 + 25);
    // The last line's ink is all inside the sheet: rendering it with the
    // sheet's clip gives the same ink as rendering it without one.
    QImage clipped(600, qCeil(e.sheetHeight()) + 200, QImage::Format_RGB32), unclipped = clipped;
    useLayoutDpi(clipped);
    useLayoutDpi(unclipped);
    clipped.fill(Qt::white);
    unclipped.fill(Qt::white);
    {
        QPainter p(&clipped);
        e.paint(p, QRectF(0, 0, 600, clipped.height()), true);
        QPainter q(&unclipped);
        r.paintText(q, QRectF(0, 0, 600, unclipped.height()),
                    QPointF(c.horizontalOffsetX, c.verticalOffsetY));
    }
    QCOMPARE(darkBox(clipped).bottom(), darkBox(unclipped).bottom());
}

void SheetRenderTest::undrawableValuesAreClamped_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::newRow("fontSize 70000") << "fontSize" << 70000.0;
    QTest::newRow("fontSize 1e300") << "fontSize" << 1e300;
    QTest::newRow("fontSize -5") << "fontSize" << -5.0;
    QTest::newRow("rowHeight 1e9") << "rowHeight" << 1e9;
    QTest::newRow("rowHeight 1e300") << "rowHeight" << 1e300;
    QTest::newRow("rowHeight -100") << "rowHeight" << -100.0;
    QTest::newRow("rowHeight NaN") << "rowHeight" << qQNaN();
    QTest::newRow("x 1e300") << "horizontalOffsetX" << 1e300;
    QTest::newRow("x -1e300") << "horizontalOffsetX" << -1e300;
    QTest::newRow("y 1e300") << "verticalOffsetY" << 1e300;
    QTest::newRow("y -1e300") << "verticalOffsetY" << -1e300;
    QTest::newRow("y infinite") << "verticalOffsetY" << qInf();
}

// A stored sheet may hold any number: it is drawn within the limits (no
// crash, no runaway page count, no float-to-int overflow).
void SheetRenderTest::undrawableValuesAreClamped() {
    QFETCH(QString, key);
    QFETCH(double, value);
    BookConfig c = BookConfig::makeDefault(true);
    c.text = QStringLiteral("ab");
    c.subtextArray = splitIntoCharacters(c.text);
    if (key == "fontSize") c.fontSize = value;
    if (key == "rowHeight") c.rowHeight = value;
    if (key == "horizontalOffsetX") c.horizontalOffsetX = value;
    if (key == "verticalOffsetY") c.verticalOffsetY = value;
    const SheetRenderer r(c, ModeType::mh, false, 300);
    const BookConfig& drawn = r.config();
    QVERIFY(drawn.fontSize >= SheetLimits::kMinFontSize && drawn.fontSize <= SheetLimits::kMaxFontSize);
    QVERIFY(r.layout().rowHeight >= SheetLimits::kMinRowHeight &&
            r.layout().rowHeight <= SheetLimits::kMaxRowHeight * 2);
    QVERIFY(std::abs(drawn.horizontalOffsetX) <= SheetLimits::kMaxOffset);
    QVERIFY(std::abs(drawn.verticalOffsetY) <= SheetLimits::kMaxOffset);
    const SheetExporter e(r, kFooter);
    QVERIFY(std::isfinite(e.totalHeight()) && e.totalHeight() < 60000);
    QVERIFY(e.pdfPages().size() <= 5);
    QTemporaryDir dir;
    QString error;
    QVERIFY2(e.writePdf(dir.filePath("s.pdf"), &error), qPrintable(error));
    QVERIFY2(e.writePng(dir.filePath("s.png"), 0.25, &error), qPrintable(error));
    // Unclamped neighbours stay as stored.
    if (key != "fontSize") QCOMPARE(drawn.fontSize, c.fontSize);
    if (key != "verticalOffsetY") QCOMPARE(drawn.verticalOffsetY, c.verticalOffsetY);
}

// A joined script drawn at half opacity: where letters (and the strokes of
// one letter) overlap, the ink must be no darker than anywhere else.
void SheetRenderTest::translucentTextHasNoDarkerOverlaps() {
    // A script whose letters join by overlapping (from the font server's
    // packages, which scripts/setup installs).
    const QString script =
        qEnvironmentVariable("COPYBOOK_SOURCE_DIR") +
        "/tools/fontserver/node_modules/@fontsource/pacifico/files/pacifico-latin-400-normal.woff2";
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(script));
    QVERIFY2(!families.isEmpty(), qPrintable(script));
    BookConfig c = BookConfig::makeDefault(true);
    c.font.systemName = families.first();
    c.lineType = LineType::none;
    c.text = QStringLiteral("mmm nnn ooo");
    c.subtextArray = splitIntoCharacters(c.text);
    c.textColorAlpha = 0.5;
    const SheetRenderer r(c, ModeType::mh, false, 900);
    const double height = r.layout().lineAdvance();
    const int single = 255 - qRound(0.5 * 255);  // black at half opacity on white
    auto darkest = [](const QImage& image) {
        int d = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) d = std::min(d, qGray(image.pixel(x, y)));
        return d;
    };
    QImage raster = renderTop(r, height, 2);
    QVERIFY(darkBox(raster, 200).width() > 200);  // the text is there
    QVERIFY2(darkest(raster) >= single - 3, qPrintable(QString::number(darkest(raster))));

    // The same through the PDF, rasterised by a PDF reader.
    QTemporaryDir dir;
    QString error;
    QVERIFY2(SheetExporter(r, std::nullopt).writePdf(dir.filePath("t.pdf"), &error), qPrintable(error));
    toolOutput("pdftoppm", {"-png", "-r", "144", "-singlefile", dir.filePath("t.pdf"), dir.filePath("t")});
    const QImage pdf(dir.filePath("t.png"));
    QVERIFY(!pdf.isNull());
    QVERIFY(darkBox(pdf, 200).width() > 200);
    QVERIFY2(darkest(pdf) >= single - 3, qPrintable(QString::number(darkest(pdf))));
    // Readers still find the words.
    QVERIFY(toolOutput("pdftotext", {dir.filePath("t.pdf"), "-"}).contains("mmm nnn ooo"));
}

COPYBOOK_TEST_MAIN(SheetRenderTest)
#include "SheetRenderTest.moc"
