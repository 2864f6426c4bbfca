#include "UiTestMain.h"

#include "EditorRig.h"
#include "PracticeFixture.h"
#include "ToolOutput.h"
#include "core/sheet/FontDetailViewModel.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetRenderer.h"
#include "ui/editor/ContentPreviewView.h"
#include "ui/practice/PencilKitViewController.h"
#include "ui/practice/PracticePdfExport.h"
#include "ui/practice/SheetUnderlayView.h"
#include "ui/practice/StylusCanvasView.h"

#include <QFile>
#include <QScrollBar>

// What the user sees is what the file holds: the window is grabbed whole,
// as the screen shows it (bar above the sheet, at the screen's device pixel
// ratio), and compared with the exported file. The suite runs at ratio 1
// and again at 2 (QT_SCALE_FACTOR=2).

using namespace copybook;
using namespace copybook::ui;
using namespace copybook::ui::test;

namespace {

QImage grabWindow(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// `widget`'s rectangle in the window's device pixels.
QRect devicePixelsOf(const QWidget* widget, const QWidget& window) {
    const double dpr = window.devicePixelRatioF();
    const QRect r(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    return QRect(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr), qRound(r.height() * dpr));
}

struct Difference {
    int far = 0;  // pixels that differ by more than antialiasing does
    int compared = 0;
};

// Pixel by pixel, outside `skip`; `far` counts pixels whose channels
// differ by more than a quarter of their range.
Difference compare(const QImage& a, const QImage& b, const QRect& skip = {}) {
    Difference d;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (skip.contains(x, y)) continue;
            ++d.compared;
            const int diff =
                std::max({std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                          std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
            if (diff > 64) ++d.far;
        }
    }
    return d;
}

bool isInk(QRgb c, int paper) {
    // Grey text on the practice paper or black in the editor: neutral, where
    // the rulings are red and the test's stroke green.
    const int spread = std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
    return qGray(c) < paper - 50 && spread < 40;
}

bool isStroke(QRgb c) { return qGreen(c) > 100 && qRed(c) < 80 && qBlue(c) < 80; }

// The first band of rows in `image` (within `area`) that holds ink; the
// test's stroke counts as ink when it crosses the text.
QPair<int, int> firstInkBand(const QImage& image, const QRect& area, int paper, int minimum,
                             bool strokeIsInk = false) {
    int top = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int count = 0;
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            count += isInk(row[x], paper) || (strokeIsInk && isStroke(row[x]));
        if (count >= minimum && top < 0) top = y;
        if (count < minimum && top >= 0) return {top, y - 1};
    }
    return {top, area.bottom()};
}

// Columns of `image` with ink between rows top and bottom: first and last.
QPair<int, int> inkColumns(const QImage& image, int top, int bottom, int left, int right, int paper) {
    int first = -1, last = -1;
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (isInk(image.pixel(x, y), paper)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

int paperGray(const QImage& image, const QRect& area) {
    // The most common grey of the area is the paper.
    QList<int> counts(256, 0);
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3) ++counts[qGray(image.pixel(x, y))];
    return int(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

}  // namespace

class SheetOnScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editorShowsWhatThePngHolds_data();
    void editorShowsWhatThePngHolds();
    void openedFontStandsOnTheLines_data();
    void openedFontStandsOnTheLines();
    void practiceStrokeLandsOnItsWordInThePdf();
};

void SheetOnScreenTest::editorShowsWhatThePngHolds_data() {
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<int>("scroll");
    QTest::newRow("tablet") << QSize(1194, 834) << 1.0 << 0;
    QTest::newRow("tablet, scrolled, translucent") << QSize(1194, 834) << 0.5 << 173;
    QTest::newRow("tablet portrait") << QSize(834, 1194) << 1.0 << 40;
    QTest::newRow("phone") << QSize(390, 844) << 1.0 << 0;
}

void SheetOnScreenTest::editorShowsWhatThePngHolds() {
    QFETCH(QSize, windowSize);
    QFETCH(double, alpha);
    QFETCH(int, scroll);
    EditorRig rig(windowSize);
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    FontDetailViewController* screen = rig.open(QStringLiteral("Grab %1").arg(QTest::currentDataTag()),
                                                defaultSampleText() + QLatin1Char(' ') + defaultSampleText());
    QVERIFY(screen);
    screen->applyFromPanel(book_action::textColor{QStringLiteral("000000"), alpha});
    ContentPreviewView* preview = screen->contentPreviewView();
    preview->verticalScrollBar()->setValue(scroll);
    QCOMPARE(preview->verticalScrollBar()->value(), scroll);
    QVERIFY(QTest::qWaitFor([&] { return !preview->renderer() || preview->isVisible(); }));

    const QImage window = grabWindow(rig.window);
    const double dpr = rig.window.devicePixelRatioF();
    const QRect shownRect = devicePixelsOf(preview->viewport(), rig.window);
    // The preview sits under the bar: where the two offsets used to add up.
    QVERIFY(shownRect.top() > 50);
    const QImage shown = window.copy(shownRect);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    SheetExporter exporter(*preview->renderer(), std::nullopt);
    QString error;
    QVERIFY2(exporter.writePng(path, preview->scale() * dpr, &error), qPrintable(error));
    const QImage png = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(png.width(), shownRect.width());
    const int top = qRound(scroll * dpr);
    const int rows = std::min(shownRect.height(), png.height() - top);
    QVERIFY(rows > shownRect.height() / 3);
    const QImage same = png.copy(0, top, shownRect.width(), rows);

    // The practice button floats over the sheet, with its shadow.
    QRect button = devicePixelsOf(screen->modeButtonWrapper(), rig.window).translated(-shownRect.topLeft());
    button.adjust(-qRound(16 * dpr), -qRound(16 * dpr), qRound(16 * dpr), qRound(16 * dpr));
    const Difference d = compare(shown.copy(0, 0, shownRect.width(), rows), same, button);
    QVERIFY2(d.far <= d.compared / 1000,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(d.far).arg(d.compared)));
}

void SheetOnScreenTest::openedFontStandsOnTheLines_data() {
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("tablet") << QSize(1194, 834);
    QTest::newRow("phone") << QSize(390, 844);
}

// A font opened for the first time is fitted: each line's small letters
// fill the band between two ruling lines, on screen.
void SheetOnScreenTest::openedFontStandsOnTheLines() {
    QFETCH(QSize, windowSize);
    EditorRig rig(windowSize);
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    FontDetailViewController* screen =
        rig.open(QStringLiteral("Fit %1").arg(QTest::currentDataTag()), QStringLiteral("xxxx xxxx xxxx"));
    QVERIFY(screen);
    ContentPreviewView* preview = screen->contentPreviewView();
    const QImage window = grabWindow(rig.window);
    const QRect area = devicePixelsOf(preview->viewport(), rig.window);
    const auto [inkTop, inkBottom] = firstInkBand(window, area, 255, 3);
    QVERIFY(inkTop > area.top());

    // Ruling lines: rows that are red or pink across the sheet.
    QList<int> lines;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int red = 0;
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QRgb c = window.pixel(x, y);
            if (qRed(c) - qBlue(c) > 40) ++red;  // red or the pink pattern line
        }
        if (red > area.width() / 8) lines << y;
    }
    QVERIFY(!lines.isEmpty());
    auto nearest = [&](int y) {
        int best = INT_MAX;
        for (int l : std::as_const(lines)) best = std::min(best, std::abs(l - y));
        return best;
    };
    const int tolerance = qRound(4 * rig.window.devicePixelRatioF());
    QVERIFY2(
        nearest(inkTop) <= tolerance,
        qPrintable(QStringLiteral("x-height top %1 is %2 px from a line").arg(inkTop).arg(nearest(inkTop))));
    QVERIFY2(nearest(inkBottom) <= tolerance,
             qPrintable(
                 QStringLiteral("baseline %1 is %2 px from a line").arg(inkBottom).arg(nearest(inkBottom))));

    // Opened again, the font is still fitted: it remembers.
    const BookConfig fitted = screen->viewModel()->bookConfig();
    rig.stack->pop(false);
    FontDetailViewController* again =
        rig.open(fontNamed(QStringLiteral("Fit %1").arg(QTest::currentDataTag())));
    QVERIFY(again);
    QCOMPARE(again->viewModel()->bookConfig().fontSize, fitted.fontSize);
    QCOMPARE(again->viewModel()->bookConfig().verticalOffsetY, fitted.verticalOffsetY);
    // An offset set by hand ends that: the next opening keeps it.
    again->applyFromPanel(book_action::textAdjust{QPointF(3, 7)});
    rig.stack->pop(false);
    FontDetailViewController* third =
        rig.open(fontNamed(QStringLiteral("Fit %1").arg(QTest::currentDataTag())));
    QVERIFY(third);
    QCOMPARE(third->viewModel()->bookConfig().horizontalOffsetX, 3.0);
    QCOMPARE(third->viewModel()->bookConfig().verticalOffsetY, 7.0);
}

// A stroke drawn through the middle of a word on screen goes through the
// middle of that word in the exported PDF.
void SheetOnScreenTest::practiceStrokeLandsOnItsWordInThePdf() {
    PracticeWorld w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    BookConfig config = BookConfig::makeDefault(true);
    config.text = QStringLiteral("mmmm nnnn uuuu");
    config.subtextArray = splitIntoCharacters(config.text);
    config.font.name = QStringLiteral("Stroke Test");
    config.lineType = LineType::none;  // nothing crosses the letters but the stroke
    auto* screen = new PencilKitViewController(w.services, ModeType::mh, config);
    w.router.present(screen, false, true, false);
    QVERIFY(QTest::qWaitFor([&] { return screen->hasAppeared() && screen->canvasView->isVisible(); }));
    StylusCanvasView* canvas = screen->canvasView;
    canvas->setAllowsFingerDrawing(true);
    CanvasTool tool;
    tool.ink.color = qRgb(0, 160, 0);
    tool.ink.width = 3;
    canvas->setTool(tool);

    const QImage window = grabWindow(w.window);
    const double dpr = w.window.devicePixelRatioF();
    const QRect area = devicePixelsOf(canvas, w.window);
    const int paper = paperGray(window, area);
    const auto [top, bottom] = firstInkBand(window, area, paper, 3);
    QVERIFY(top > area.top());
    const auto [left, right] = inkColumns(window, top, bottom, area.left(), area.right(), paper);
    QVERIFY(right - left > 40);
    const int middle = (top + bottom) / 2;

    // Through the word with the mouse, in the canvas's own points.
    auto local = [&](int x) {
        return canvas->mapFrom(&w.window, QPoint(qRound(x / dpr), qRound(middle / dpr)));
    };
    QTest::mousePress(canvas, Qt::LeftButton, {}, local(left));
    for (int i = 1; i <= 8; ++i) QTest::mouseMove(canvas, local(left + (right - left) * i / 8));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, local(right));
    QCOMPARE(canvas->drawing().strokes.size(), 1);

    screen->exportPdf(false);
    QVERIFY(QTest::qWaitFor([&] { return screen->pdfExport() && !screen->pdfExport()->isRunning(); }, 20000));
    const QString pdf = PracticePdfExport::pathFor(w.core->paths(), QStringLiteral("Stroke Test"),
                                                   PracticePdfExport::Page::tall);
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    toolOutput(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-f"),
                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                pdf, prefix});
    const QImage page = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!page.isNull(), "pdftoppm made no page");
    if (auto* dialog = screen->pdfExport()->shareDialog()) dialog->reject();
    QFile::remove(pdf);

    // The stroke's rows, and the ink of the first line in the same columns.
    int strokeTop = -1, strokeBottom = -1, strokeLeft = page.width(), strokeRight = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (isStroke(page.pixel(x, y))) {
                if (strokeTop < 0) strokeTop = y;
                strokeBottom = y;
                strokeLeft = std::min(strokeLeft, x);
                strokeRight = std::max(strokeRight, x);
            }
        }
    QVERIFY2(strokeTop >= 0, "the stroke is not in the PDF");
    const auto [wordTop, wordBottom] =
        firstInkBand(page, QRect(strokeLeft, 0, strokeRight - strokeLeft, page.height()),
                     paperGray(page, page.rect()), 3, true);
    QVERIFY(wordTop >= 0);
    const double strokeMiddle = (strokeTop + strokeBottom) / 2.0;
    const double wordMiddle = (wordTop + wordBottom) / 2.0;
    const double wordHeight = wordBottom - wordTop;
    QVERIFY2(
        std::abs(strokeMiddle - wordMiddle) < wordHeight * 0.2,
        qPrintable(
            QStringLiteral("stroke at %1, word %2 to %3").arg(strokeMiddle).arg(wordTop).arg(wordBottom)));
}

COPYBOOK_UI_TEST_MAIN(SheetOnScreenTest)
#include "SheetOnScreenTest.moc"
