#include "TestMain.h"
#include "core/platform/Preferences.h"
#include "core/sheet/BookReducer.h"
#include "core/sheet/LineFitter.h"
#include "core/sheet/RowRuling.h"
#include "core/sheet/SheetFont.h"
#include "core/sheet/SheetRenderer.h"
#include "core/util/LayoutDevice.h"

#include <QFontDatabase>
#include <QPainter>

using namespace copybook;
namespace a = copybook::book_action;

namespace {

// Two faces the font server offers, of very different proportions: a narrow
// school face and a wide script with long swashes. scripts/setup installs
// their packages.
QString fontserverFont(const QString& package, const QString& file) {
    return qEnvironmentVariable("COPYBOOK_SOURCE_DIR") + "/tools/fontserver/node_modules/@fontsource/" +
           package + "/files/" + file;
}

QString registerFace(const QString& path) {
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

BookConfig sheetIn(const QString& face, LineType type, const QString& text) {
    BookConfig c = BookConfig::makeDefault(true);
    c.font.systemName = face;
    c.font.name = face;
    c.lineType = type;
    return reduce(a::updateContent{text}, c);
}

// Rows of text ink (dark pixels) on a white sheet with white rulings.
struct Ink {
    int top = -1, bottom = -1, left = -1;
};
Ink inkOf(const BookConfig& fitted, double scale, double height) {
    BookConfig c = fitted;
    c.lineColorHex = QStringLiteral("FFFFFF");
    const SheetRenderer r(c, ModeType::mh, false, 900);
    QImage image(qCeil(900 * scale), qCeil(height * scale), QImage::Format_RGB32);
    useLayoutDpi(image);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.scale(scale, scale);
        r.paint(p, QRectF(0, 0, 900, height));
    }
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) >= 128) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y + 1;
            if (ink.left < 0 || x < ink.left) ink.left = x;
        }
    }
    return ink;
}

}  // namespace

class LineFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void guidesOfEachStyle_data();
    void guidesOfEachStyle();
    void xInkFillsTheBand_data();
    void xInkFillsTheBand();
    void nothingCrossesTheLeftEdge_data();
    void nothingCrossesTheLeftEdge();
    void keptValuesStay();
    void fitIsAnActionNotARememberedOffset();
    void asLastFitted();
    void smallLettersFillTheBand_data();
    void smallLettersFillTheBand();
    void sizeGivenKeepsLettersInTheBand_data();
    void sizeGivenKeepsLettersInTheBand();

private:
    QStringList m_faces;
};

void LineFitTest::initTestCase() {
    m_faces << QStringLiteral("Italic Four");  // the bundled face
    for (const auto& [package, file] :
         {std::pair{"edu-sa-beginner", "edu-sa-beginner-latin-400-normal.woff2"},
          std::pair{"pacifico", "pacifico-latin-400-normal.woff2"}}) {
        const QString path = fontserverFont(package, file);
        QVERIFY2(QFile::exists(path), qPrintable(path + " is missing: run scripts/setup"));
        const QString family = registerFace(path);
        QVERIFY2(!family.isEmpty(), qPrintable(path));
        m_faces << family;
    }
}

void LineFitTest::guidesOfEachStyle_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("baseline");  // of a 60-point row; -1 for none
    QTest::addColumn<double>("bandTop");
    for (LineType t :
         {LineType::sixian, LineType::sixianXu, LineType::sanxian, LineType::dangxian, LineType::xuxiangezi})
        QTest::newRow(qPrintable(caseName(t))) << rawValue(t) << 40.0 << 20.0;
    for (LineType t :
         {LineType::liuxianShadow, LineType::liuxian, LineType::esGexian, LineType::esGexianShadow})
        QTest::newRow(qPrintable(caseName(t))) << rawValue(t) << 36.0 << 24.0;
    QTest::newRow("none") << 0 << -1.0 << -1.0;
}

void LineFitTest::guidesOfEachStyle() {
    QFETCH(int, type);
    QFETCH(double, baseline);
    QFETCH(double, bandTop);
    const EnglishCalligraphyRow row{false, *lineTypeFromRaw(type), QStringLiteral("FF0000"),
                                    EnglishPatternColorType::red};
    const RowRuling r = rulingFor(row, 300, 60);
    QCOMPARE(r.baselineY.value_or(-1), baseline);
    QCOMPARE(r.xHeightTopY.value_or(-1), bandTop);
    // The baseline of the thirds is the line drawn at two thirds.
    if (baseline > 0 && !isSixLine(row.lineType)) {
        bool drawn = false;
        for (const RulingLine& l : r.lines) drawn |= qFuzzyCompare(l.line.y1(), baseline);
        QVERIFY(drawn);
    }
    EnglishCalligraphyRow spacer = row;
    spacer.space = true;
    QVERIFY(!rulingFor(spacer, 300, 60).baselineY);
}

void LineFitTest::xInkFillsTheBand_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("type");
    for (int f = 0; f < 3; ++f) {
        for (LineType t : kLineTypePickerOrder) {
            if (t == LineType::none) continue;
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(f).arg(caseName(t)))) << f << rawValue(t);
        }
    }
}

// "xxxx" fitted at scale 2: its ink fills the band between the style's
// x-height line and its baseline, within 2 pixels, whatever the face.
void LineFitTest::xInkFillsTheBand() {
    QFETCH(int, face);
    QFETCH(int, type);
    const BookConfig plain = sheetIn(m_faces[face], *lineTypeFromRaw(type), QStringLiteral("xxxx"));
    const BookConfig fitted = reduce(a::fitToLines{measureLineFit(plain)}, plain);
    QVERIFY(fitted.rowHeight);
    const double R = *fitted.rowHeight;
    QCOMPARE(R, effectiveRowHeight(plain));  // the row height is kept
    const WritingGuides guides = writingGuidesOf(fitted.lineType);
    const double scale = 2;
    const Ink ink = inkOf(fitted, scale, R);
    QVERIFY(ink.top >= 0);
    const double bandTop = *guides.xHeightTop * R * scale, baseline = *guides.baseline * R * scale;
    const QString where = QStringLiteral("ink %1..%2 px, band %3..%4 px, size %5")
                              .arg(ink.top)
                              .arg(ink.bottom)
                              .arg(bandTop)
                              .arg(baseline)
                              .arg(fitted.fontSize);
    QVERIFY2(qAbs(ink.top - bandTop) <= 2, qPrintable(where));
    QVERIFY2(qAbs(ink.bottom - baseline) <= 2, qPrintable(where));
}

void LineFitTest::nothingCrossesTheLeftEdge_data() {
    QTest::addColumn<int>("face");
    for (int f = 0; f < 3; ++f) QTest::newRow(qPrintable(QString::number(f))) << f;
}

// Letters that reach left of their pen position (the tail of "j", the hook
// of "f") start every line of these texts; unfitted some fall off the edge.
void LineFitTest::nothingCrossesTheLeftEdge() {
    QFETCH(int, face);
    const QString text = QStringLiteral("j f g y p J Q T W j f g y p J Q T W j f g y p J Q T W");
    BookConfig plain = sheetIn(m_faces[face], LineType::sixian, text);
    const BookConfig fitted = reduce(a::fitToLines{measureLineFit(plain)}, plain);
    const SheetRenderer r(fitted, ModeType::mh, false, 900);
    QVERIFY(fitted.horizontalOffsetX > 0);
    // Every glyph of every line, against the sheet's left edge.
    for (int line = 0; line < r.lineCount(); ++line) {
        BookConfig one = fitted;
        one = reduce(a::updateContent{r.lineTexts().at(line)}, one);
        const Ink ink = inkOf(one, 2, *fitted.rowHeight + 40);
        QVERIFY2(ink.left >= 1,
                 qPrintable(QStringLiteral("line %1 starts at pixel %2").arg(line).arg(ink.left)));
    }
}

void LineFitTest::keptValuesStay() {
    const BookConfig plain = sheetIn(m_faces[0], LineType::liuxian, QStringLiteral("xxxx"));
    BookConfig c = plain;
    c.horizontalOffsetX = 7;
    c.verticalOffsetY = -3;
    const LineFit both = measureLineFit(c);
    const LineFit keepSize = measureLineFit(c, {true, false});
    const LineFit keepOffset = measureLineFit(c, {false, true});
    QCOMPARE(keepSize.fontSize, c.fontSize);
    QVERIFY(keepSize.verticalOffsetY != c.verticalOffsetY);  // the baseline still moves
    QCOMPARE(keepOffset.fontSize, both.fontSize);
    QCOMPARE(keepOffset.horizontalOffsetX, 7.0);
    QCOMPARE(keepOffset.verticalOffsetY, -3.0);
    // The blank ruling names no lines: size and height stay, the margin comes.
    c.lineType = LineType::none;
    const LineFit blank = measureLineFit(c);
    QCOMPARE(blank.fontSize, c.fontSize);
    QCOMPARE(blank.verticalOffsetY, -3.0);
    QVERIFY(blank.horizontalOffsetX > 0);
    // A stored row height is the R that is kept.
    c.rowHeight = 80;
    c.lineType = LineType::sixian;
    QCOMPARE(measureLineFit(c).rowHeight, 80.0);
}

void LineFitTest::fitIsAnActionNotARememberedOffset() {
    const BookConfig plain = sheetIn(m_faces[1], LineType::sixian, QStringLiteral("xxxx"));
    QVERIFY(!plain.rowHeight);
    const LineFit fit = measureLineFit(plain);
    const BookConfig fitted = reduce(a::fitToLines{fit}, plain);
    QCOMPARE(fitted.fontSize, fit.fontSize);
    QCOMPARE(*fitted.rowHeight, fit.rowHeight);
    QCOMPARE(fitted.horizontalOffsetX, fit.horizontalOffsetX);
    QCOMPARE(fitted.verticalOffsetY, fit.verticalOffsetY);
    QVERIFY(!(fitted == plain));
    // A font never adjusted by hand still reads offsets 0.
    const BookConfig reopened = reduce(a::font{plain.font}, fitted);
    QCOMPARE(reopened.horizontalOffsetX, 0.0);
    QCOMPARE(reopened.verticalOffsetY, 0.0);
}

void LineFitTest::asLastFitted() {
    const BookConfig plain = sheetIn(m_faces[2], LineType::sixian, QStringLiteral("hello"));
    QVERIFY(!isFittedToLines(plain));
    const BookConfig fitted = reduce(a::fitToLines{measureLineFit(plain)}, plain);
    QVERIFY(isFittedToLines(fitted));
    // A ruling with other lines needs fitting again; a hand offset too.
    QVERIFY(!isFittedToLines(reduce(a::lineType{LineType::liuxian}, fitted)));
    QVERIFY(!isFittedToLines(
        reduce(a::textAdjust{QPointF(fitted.horizontalOffsetX, fitted.verticalOffsetY + 4)}, fitted)));
    QVERIFY(isFittedToLines(reduce(a::lineColor{QStringLiteral("00FF00")}, fitted)));
}

// The small letters of `fitted`'s face drawn one by one at `scale`: the
// median of their ink tops and of their ink bottoms, in pixels.
struct LetterInk {
    double top = 0, bottom = 0;
    QString each;  // every letter's top..bottom, for messages
};
LetterInk smallLetterInk(const BookConfig& fitted, double scale) {
    QList<double> tops, bottoms;
    LetterInk out;
    for (const QChar letter : QString::fromLatin1(kSmallLetterProbe)) {
        const Ink ink =
            inkOf(reduce(a::updateContent{QString(letter)}, fitted), scale, *fitted.rowHeight * 1.5);
        tops << ink.top;
        bottoms << ink.bottom;
        out.each += QStringLiteral("%1 %2..%3  ").arg(letter).arg(ink.top).arg(ink.bottom);
    }
    auto median = [](QList<double> v) {
        std::sort(v.begin(), v.end());
        return (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    out.top = median(tops);
    out.bottom = median(bottoms);
    return out;
}

void LineFitTest::smallLettersFillTheBand_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("type");
    // The bundled face; a built-in script face drawn by its stand-in here,
    // whose "x" has a tail below the baseline; and a script whose "x" is far
    // taller than its other small letters.
    for (const char* face : {"Italic Four", "Snell Roundhand", "Homemade Apple"}) {
        for (LineType t : {LineType::sixian, LineType::liuxian, LineType::esGexian})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(face, caseName(t)))) << face << rawValue(t);
    }
}

// Fitted and drawn at scale 2, the small letters' ink (the median of their
// tops and of their bottoms) spans the x-height band within 3 pixels.
void LineFitTest::smallLettersFillTheBand() {
    QFETCH(QString, face);
    QFETCH(int, type);
    if (face == QLatin1String("Homemade Apple")) {
        face = registerFace(fontserverFont("homemade-apple", "homemade-apple-latin-400-normal.woff2"));
        QVERIFY(!face.isEmpty());
    }
    const QString drawnIn = QFontInfo(textFontFor(face, 40)).family();
    QVERIFY2(drawnIn != QFontInfo(textFontFor(QString(), 40)).family(),
             qPrintable(face + " has no face on this machine: run scripts/setup"));
    const BookConfig plain = sheetIn(face, *lineTypeFromRaw(type), QStringLiteral("mnru"));
    const BookConfig fitted = reduce(a::fitToLines{measureLineFit(plain)}, plain);
    const double R = *fitted.rowHeight;
    const WritingGuides guides = writingGuidesOf(fitted.lineType);
    const double scale = 2;
    const LetterInk ink = smallLetterInk(fitted, scale);
    const double bandTop = *guides.xHeightTop * R * scale, baseline = *guides.baseline * R * scale;
    const QString where = QStringLiteral("ink %1..%2 px, band %3..%4 px; %5")
                              .arg(ink.top)
                              .arg(ink.bottom)
                              .arg(bandTop)
                              .arg(baseline)
                              .arg(ink.each);
    QVERIFY2(qAbs(ink.top - bandTop) <= 3, qPrintable(where));
    QVERIFY2(qAbs(ink.bottom - baseline) <= 3, qPrintable(where));
    // The word itself, for the record: a script's "r" may rise above the
    // band with its shoulder, as capitals rise above it.
    const Ink word = inkOf(fitted, scale, R);
    qInfo("%s: \"mnru\" is %d %% of the band", QTest::currentDataTag(),
          qRound(100 * (word.bottom - word.top) / (baseline - bandTop)));
}

void LineFitTest::sizeGivenKeepsLettersInTheBand_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("size");
    for (const char* face : {"Italic Four", "Snell Roundhand"}) {
        for (LineType t :
             {LineType::liuxian, LineType::liuxianShadow, LineType::esGexian, LineType::sixian}) {
            for (double size : {30.0, 90.0})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(face, caseName(t)).arg(size)))
                    << face << rawValue(t) << size;
        }
    }
}

// A size the user gives stays; the rows, of no height of the user's, grow
// or shrink until the small letters fill the band (on a six-line ruling
// a row as high as the text's line gave them 155 % of it and more).
void LineFitTest::sizeGivenKeepsLettersInTheBand() {
    QFETCH(QString, face);
    QFETCH(int, type);
    QFETCH(double, size);
    BookConfig plain = sheetIn(face, *lineTypeFromRaw(type), QStringLiteral("mnru"));
    plain = reduce(a::textSize{size}, plain);
    QVERIFY(!plain.rowHeight);
    LineFitKeep keep;
    keep.size = true;
    keep.rowsFollowSize = true;
    const BookConfig fitted = reduce(a::fitToLines{measureLineFit(plain, keep)}, plain);
    QCOMPARE(fitted.fontSize, size);
    const double R = *fitted.rowHeight;
    const WritingGuides guides = writingGuidesOf(fitted.lineType);
    const double scale = 2;
    const LetterInk ink = smallLetterInk(fitted, scale);
    const double bandTop = *guides.xHeightTop * R * scale, baseline = *guides.baseline * R * scale;
    const QString where = QStringLiteral("ink %1..%2 px, band %3..%4 px; %5")
                              .arg(ink.top)
                              .arg(ink.bottom)
                              .arg(bandTop)
                              .arg(baseline)
                              .arg(ink.each);
    QVERIFY2(qAbs(ink.top - bandTop) <= 3, qPrintable(where));
    QVERIFY2(qAbs(ink.bottom - baseline) <= 3, qPrintable(where));
    // Without following the size the row stays the text's line.
    keep.rowsFollowSize = false;
    QCOMPARE(measureLineFit(plain, keep).rowHeight, effectiveRowHeight(plain));
}

COPYBOOK_TEST_MAIN(LineFitTest)
#include "LineFitTest.moc"
