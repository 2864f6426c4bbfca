#include "TestMain.h"
#include "core/sheet/BookReducer.h"
#include "core/sheet/PrintTones.h"
#include "core/sheet/RowRuling.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetRenderer.h"
#include "core/util/LayoutDevice.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

// A sheet as a black-and-white printer prints it: every colour becomes its
// luma. The lines must keep their order there (the line the letters stand
// on darkest, the other lines lighter), and the letters to trace must stay
// darker than the lines.

using namespace copybook;

Q_DECLARE_METATYPE(copybook::Worksheet::TraceStyle)

namespace {

constexpr double kScale = 2;

struct Luma {
    int baseline = 255;      // the darkest pixel along the baseline
    int darkestGuide = 255;  // along the other lines
    int lightestGuide = 0;
    int letters = 255;      // the letters' strokes: the darkest tenth of their pixels
    int lettersMean = 255;  // over the letters' box: how dark they look from afar
};

// The four-line sheet of `worksheet`, its first row measured where no letter
// is (lines) and inside the letters' box away from the lines (letters).
Luma measure(const Worksheet& worksheet) {
    BookConfig c =
        reduce(book_action::updateContent{QStringLiteral("mnru mnru")}, BookConfig::makeDefault(true));
    c.lineType = LineType::sixian;
    c.rowHeight = 90;
    c.fontSize = 90;
    c.verticalOffsetY = -10;
    c.worksheet = worksheet;
    const SheetRenderer r(c, ModeType::mh, false, 900);
    QImage image(qCeil(900 * kScale), qCeil(r.rowsHeight() * kScale), QImage::Format_RGB32);
    useLayoutDpi(image);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.scale(kScale, kScale);
        SheetExporter(r, std::nullopt).paint(p, QRectF(0, 0, 900, r.rowsHeight()), true);
    }
    const RowRuling ruling = rulingFor(r.rows().first(), 900, r.layout().rowHeight);
    const double top = r.ruledRowTop(0);
    Luma luma;
    QList<int> lineRows;
    for (const RulingLine& line : ruling.lines) {
        const int y = qFloor((top + line.line.y1()) * kScale);
        for (int dy = -2; dy <= 2; ++dy) lineRows << y + dy;
        int darkest = 255;
        // The right end of the row: no letter reaches it.
        for (int yy = y - 2; yy <= y + 2; ++yy)
            for (int x = image.width() - 200; x < image.width() - 10; ++x)
                if (yy >= 0 && yy < image.height()) darkest = std::min(darkest, qGray(image.pixel(x, yy)));
        if (qAbs(*ruling.baselineY - line.line.y1()) < 1e-6) {
            luma.baseline = darkest;
        } else {
            luma.darkestGuide = std::min(luma.darkestGuide, darkest);
            luma.lightestGuide = std::max(luma.lightestGuide, darkest);
        }
    }
    QList<int> letterPixels;
    QRect box;
    for (int y = qFloor(top * kScale); y < qCeil((top + r.layout().rowHeight) * kScale); ++y) {
        if (lineRows.contains(y)) continue;
        for (int x = 0; x < image.width() / 2; ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (grey >= 250) continue;
            letterPixels << grey;
            box |= QRect(x, y, 1, 1);
        }
    }
    std::sort(letterPixels.begin(), letterPixels.end());
    if (!letterPixels.isEmpty()) luma.letters = letterPixels[letterPixels.size() / 10];
    qint64 sum = 0, count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        if (lineRows.contains(y)) continue;
        for (int x = box.left(); x <= box.right(); ++x, ++count) sum += qGray(image.pixel(x, y));
    }
    if (count > 0) luma.lettersMean = static_cast<int>(sum / count);
    return luma;
}

}  // namespace

class GreyscaleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printLinesKeepTheirOrder_data();
    void printLinesKeepTheirOrder();
    void colouredLinesLoseTheirOrder_data();
    void colouredLinesLoseTheirOrder();
};

void GreyscaleTest::printLinesKeepTheirOrder_data() {
    QTest::addColumn<Worksheet::TraceStyle>("style");
    QTest::newRow("solid") << Worksheet::TraceStyle::solid;
    QTest::newRow("dotted") << Worksheet::TraceStyle::dotted;
    QTest::newRow("outline") << Worksheet::TraceStyle::outline;
    QTest::newRow("fade") << Worksheet::TraceStyle::fade;
}

void GreyscaleTest::printLinesKeepTheirOrder() {
    QFETCH(Worksheet::TraceStyle, style);
    Worksheet w;
    w.lines = Worksheet::Lines::print;
    w.traceStyle = style;
    w.repeat = 3;  // fading needs lines to fade over; the first is measured
    const Luma l = measure(w);
    qInfo("print lines, %s: baseline %d, guides %d-%d, letters %d (over their box %d; their colour %d)",
          QTest::currentDataTag(), l.baseline, l.darkestGuide, l.lightestGuide, l.letters, l.lettersMean,
          qGray(sheetTextColor(BookConfig{.worksheet = w}).rgb()));
    QVERIFY(l.baseline < l.darkestGuide);
    QVERIFY(l.lightestGuide < 250);  // the guides are printed
    QVERIFY(l.letters < l.baseline);
    // ... and visibly lighter than the pupil's black ink over them.
    QVERIFY2(l.letters > 60, qPrintable(QString::number(l.letters)));
}

void GreyscaleTest::colouredLinesLoseTheirOrder_data() { printLinesKeepTheirOrder_data(); }

// The sheet's own colours, for comparison: red lines with a pink baseline
// come out with the baseline lighter than the guides.
void GreyscaleTest::colouredLinesLoseTheirOrder() {
    QFETCH(Worksheet::TraceStyle, style);
    Worksheet w;
    w.traceStyle = style;
    w.repeat = 3;
    const Luma l = measure(w);
    qInfo("coloured lines, %s: baseline %d, guides %d-%d, letters %d (over their box %d)",
          QTest::currentDataTag(), l.baseline, l.darkestGuide, l.lightestGuide, l.letters, l.lettersMean);
    QVERIFY(l.baseline > l.lightestGuide);
}

COPYBOOK_TEST_MAIN(GreyscaleTest)
#include "GreyscaleTest.moc"
