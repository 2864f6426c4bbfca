/*
 * Checks the sheet layout functions against fixed tables. These cover the spacing rhythm for a row
 * height and font size, which punctuation is hidden, the default list of ruled rows, each line
 * type's lines, shades and slanted guides, and where text lines fall on ruled rows. The tests also
 * cover line breaks kept from the content, glyphs a font lacks and the faces that draw them
 * instead, PDF file names made from font names, slant angles taken from the settings or the face,
 * and the greys used for printed lines. Two tests need font files installed by a setup script.
 */
#include "TestMain.h"
#include "core/platform/AppPaths.h"
#include "core/sheet/BookReducer.h"
#include "core/sheet/EnglishCalligraphyRow.h"
#include "core/sheet/FaceSlant.h"
#include "core/sheet/MissingGlyphs.h"
#include "core/sheet/PrintTones.h"
#include "core/sheet/RowRuling.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetFont.h"
#include "core/sheet/SheetLayout.h"
#include "core/sheet/SheetRenderer.h"

#include <QFontDatabase>
#include <QRawFont>
#include <cmath>

using namespace copybook;

// Registers both enums with Qt's meta-type system so they can be data-table columns and QFETCH
// targets.
Q_DECLARE_METATYPE(copybook::LineType)
Q_DECLARE_METATYPE(copybook::ModeType)

class SheetLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rhythm_data();
    void rhythm();
    void derivedRowHeightMeansLEqualsE();
    void punctuation_data();
    void punctuation();
    void punctuationTable();
    void rowList();
    void ruling_data();
    void ruling();
    void slantGuides();
    void slantAngles_data();
    void slantAngles();
    void slantFromTheFace();
    void patternLineTakesTheLineColour_data();
    void patternLineTakesTheLineColour();
    void printLinesKeepTheirOrder_data();
    void printLinesKeepTheirOrder();
    void missingLettersFallBackToHandwriting();
    void offsetsMoveAndNarrowTheText();
    void linesStandOnRuledRows_data();
    void linesStandOnRuledRows();
    void lineBreaksStartRows_data();
    void lineBreaksStartRows();
    void missingGlyphsAreFound();
    void pdfNameIsPlain_data();
    void pdfNameIsPlain();
};

// In every row of this table L - E equals R - F: for tracing 56/50 that is 44 - 38 = 56 - 50.
// Tracing rows have E equal to S; the copying row has E = 2S + R = 38 + 38 + 56 = 132.
void SheetLayoutTest::rhythm_data() {
    QTest::addColumn<double>("R");
    QTest::addColumn<double>("F");
    QTest::addColumn<ModeType>("mode");
    QTest::addColumn<double>("S");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("L");
    QTest::newRow("tracing 56/50") << 56.0 << 50.0 << ModeType::mh << 38.0 << 38.0 << 44.0;
    QTest::newRow("copying 56/50") << 56.0 << 50.0 << ModeType::lm << 38.0 << 132.0 << 138.0;
    QTest::newRow("R 45") << 45.0 << 45.0 << ModeType::mh << 30.0 << 30.0 << 30.0;
    QTest::newRow("R 60") << 60.0 << 70.0 << ModeType::mh << 40.0 << 40.0 << 30.0;
    QTest::newRow("fractional R") << 40.5 << 40.5 << ModeType::mh << 27.0 << 27.0 << 27.0;
}

// QTEST compares each field with the column of that name in the current row.
void SheetLayoutTest::rhythm() {
    QFETCH(double, R);
    QFETCH(double, F);
    QFETCH(ModeType, mode);
    const SheetRhythm r = rhythmFor(R, F, mode);
    QTEST(r.space, "S");
    QTEST(r.extraSpacing, "E");
    QTEST(r.lineSpacing, "L");
}

// With the default config, the test asserts that row height equals glyph height and that L equals
// E, so each line advances by the row height plus E. It then checks that the text alpha reaches
// the layout's text colour while the background stays opaque.
void SheetLayoutTest::derivedRowHeightMeansLEqualsE() {
    BookConfig c = BookConfig::makeDefault(true);
    const SheetLayout l = layoutSheet(c, ModeType::mh, false);
    QCOMPARE(l.rowHeight, l.glyphHeight);
    QCOMPARE(l.lineSpacing, l.extraSpacing);
    QCOMPARE(l.lineAdvance(), l.rowHeight + l.extraSpacing);
    QCOMPARE(l.textColor, QColor(0, 0, 0));
    c.textColorAlpha = 0.5;
    c.backgroundColorAlpha = 0.2;  // stored, never applied
    const SheetLayout faded = layoutSheet(c, ModeType::mh, false);
    QVERIFY(qAbs(faded.textColor.alphaF() - 0.5) < 1e-3);
    QCOMPARE(faded.backgroundColor.alpha(), 255);
}

// Each row pairs an input with the text shown when punctuation is hidden; with hiding off, the
// input must come back unchanged.
void SheetLayoutTest::punctuation_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("comma goes, ! stays") << "hello, world!"
                                         << "hello world!";
    QTest::newRow("space and right quote stay") << QString("it\u2019s here") << QString("it\u2019s here");
    QTest::newRow("fullwidth marks go") << QString("a\uFF0Cb\u3002c") << "abc";
    QTest::newRow("double quote stays") << "say \"hi\""
                                        << "say \"hi\"";
    QTest::newRow("apostrophe and hyphen go") << "don't re-do (it)"
                                              << "dont redo it";
}

void SheetLayoutTest::punctuation() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    BookConfig c = BookConfig::makeDefault(true);
    c.subtextArray = splitIntoCharacters(text);
    // true hides the marks, false keeps every character as split.
    QCOMPARE(displayCharacters(c, true).join(QString()), shown);
    QCOMPARE(displayCharacters(c, false).join(QString()), text);
}

// Each mark must be a single UTF-16 unit, and the list's order is fixed, because the joined list
// is compared with one string.
void SheetLayoutTest::punctuationTable() {
    const QString expected = QString::fromUtf8(
        ",\uFF0C.\u3002;\uFF1B\u3001\\\n\uFF1A:<>\u300A\u300B\u00B7?\uFF1F\u201C\u201D\uFF01'\u2018)("
        "\uFF09\uFF08-");
    QString joined;
    for (const QString& m : punctuationMarks()) {
        QCOMPARE(m.size(), 1);
        joined += m;
    }
    QCOMPARE(joined, expected);
}

// Only the ends of the 2000 rows are checked: written row, spacer, and at the end written row,
// spacer. After rowsFor, 1000 rows are spacers. rowsFor stamps the config's line type and colour
// onto every row, and the result must differ from its input.
void SheetLayoutTest::rowList() {
    const auto initial = initialRows();
    QCOMPARE(initial.size(), 2000);
    QVERIFY(!initial[0].space && initial[1].space && !initial[1998].space && initial[1999].space);
    BookConfig c = BookConfig::makeDefault(true);
    c.lineType = LineType::liuxian;
    c.lineColorHex = QStringLiteral("00FF00");
    const auto rows = rowsFor(initial, c);
    QCOMPARE(rows.size(), 2000);
    int spacers = 0;
    for (const auto& r : rows) {
        spacers += r.space;
        QCOMPARE(r.lineType, LineType::liuxian);
        QCOMPARE(r.lineColorHex, QString("00FF00"));
        QCOMPARE(r.pattern, EnglishPatternColorType::red);
    }
    QCOMPARE(spacers, 1000);
    QVERIFY(!(rows == initial));
}

// The whole ruling table: which lines at which heights, dashed or solid, in
// which colour, plus edges and bands.
void SheetLayoutTest::ruling_data() {
    QTest::addColumn<LineType>("type");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("lines");  // y:colour:dash, colour l=line p=pattern, dash d/s
    QTest::addColumn<QString>("bands");  // top-bottom
    QTest::addColumn<int>("edges");
    QTest::newRow("none") << LineType::none << 60.0 << ""
                          << "" << 0;
    // At height 60 the four-line types put lines at 0.5, 20, 40 and 59: the outer lines sit half a
    // unit and one unit inside the row, the inner ones at thirds.
    QTest::newRow("sixian") << LineType::sixian << 60.0 << "0.5:l:s 20:l:s 40:p:s 59:l:s"
                            << "" << 0;
    QTest::newRow("sixianXu") << LineType::sixianXu << 60.0 << "0.5:l:d 20:l:d 40:p:s 59:l:d"
                              << "" << 0;
    QTest::newRow("sanxian") << LineType::sanxian << 60.0 << "0.5:l:s 40:l:s 59:l:s"
                             << "" << 0;
    // dangxian draws one line only, at 40.
    QTest::newRow("dangxian") << LineType::dangxian << 60.0 << "40:l:s"
                              << "" << 0;
    // xuxiangezi is the only type here with vertical edges, two of them.
    QTest::newRow("xuxiangezi") << LineType::xuxiangezi << 60.0 << "0.5:l:s 20:l:d 40:p:d 59:l:s"
                                << "" << 2;
    // At height 50 the six lines fall at fifths. The shadow variants also shade bands: three
    // 10-unit bands for liuxianShadow, and only the middle band, 20 to 30, for esGexianShadow.
    QTest::newRow("liuxianShadow") << LineType::liuxianShadow << 50.0
                                   << "0.5:l:s 10:l:s 20:l:s 30:l:s 40:l:s 49:l:s"
                                   << "0-10 20-30 40-50" << 0;
    QTest::newRow("liuxian") << LineType::liuxian << 50.0 << "0.5:l:s 10:l:s 20:l:s 30:l:s 40:l:s 49:l:s"
                             << "" << 0;
    QTest::newRow("esGexian") << LineType::esGexian << 50.0 << "0.5:l:d 10:l:d 20:l:d 30:l:d 40:l:d 49:l:d"
                              << "" << 0;
    QTest::newRow("esGexianShadow") << LineType::esGexianShadow << 50.0
                                    << "0.5:l:d 10:l:d 20:l:d 30:l:d 40:l:d 49:l:d"
                                    << "20-30" << 0;
}

// A vertical line (x1 == x2) counts as an edge and must be solid in the line colour. Every other
// line must be horizontal, run from 0 to the width 300, and is written as y:colour:dash. The list
// is compared in order, so line order matters. Bands must have alpha 0.3, and a spacer row must
// have no ruling at all.
void SheetLayoutTest::ruling() {
    QFETCH(LineType, type);
    QFETCH(double, height);
    QFETCH(QString, lines);
    QFETCH(QString, bands);
    QFETCH(int, edges);
    EnglishCalligraphyRow row;
    row.lineType = type;
    row.lineColorHex = QStringLiteral("0000FF");
    const RowRuling r = rulingFor(row, 300, height);
    const QColor line(0, 0, 255), pattern(255, 119, 121);

    QStringList got;
    int edgeCount = 0;
    for (const RulingLine& l : r.lines) {
        if (l.line.x1() == l.line.x2()) {
            ++edgeCount;
            QCOMPARE(l.color, line);
            QVERIFY(!l.dashed);
            continue;
        }
        QCOMPARE(l.line.y1(), l.line.y2());
        QCOMPARE(l.line.x1(), 0.0);
        QCOMPARE(l.line.x2(), 300.0);
        // A line matching neither colour is written as ? and fails the comparison.
        const QString colour = l.color == line ? "l" : l.color == pattern ? "p" : "?";
        got << QStringLiteral("%1:%2:%3").arg(l.line.y1()).arg(colour, l.dashed ? "d" : "s");
    }
    QCOMPARE(got.join(' '), lines);
    QCOMPARE(edgeCount, edges);
    QStringList gotBands;
    for (const QRectF& b : r.bands) gotBands << QStringLiteral("%1-%2").arg(b.top()).arg(b.bottom());
    QCOMPARE(gotBands.join(' '), bands);
    if (!r.bands.isEmpty()) QVERIFY(qAbs(r.bandColor.alphaF() - 0.3) < 1e-3);

    EnglishCalligraphyRow spacer = row;
    spacer.space = true;
    QVERIFY(rulingFor(spacer, 300, height).isEmpty());
}

// At width 500 and height 50, esGexian gets guides every 20 units from x = -20 to 500, 27 in all.
// Each rises from the bottom to the top at 50 degrees, so it runs 50 / tan 50° ≈ 41.955 across,
// and all are clipped to the row.
void SheetLayoutTest::slantGuides() {
    EnglishCalligraphyRow row;
    row.lineType = LineType::esGexian;
    const RowRuling r = rulingFor(row, 500, 50);
    QCOMPARE(r.slants.size(), 27);  // x0 = -20, 0, 20, ..., 500
    QCOMPARE(r.slants.first().p1(), QPointF(-20, 50));
    QCOMPARE(r.slants.last().p1(), QPointF(500, 50));
    for (const QLineF& s : r.slants) {
        QCOMPARE(s.p2().y(), 0.0);
        QVERIFY(qAbs(s.dx() - 41.955) < 0.01);
        QVERIFY(qAbs(s.angle() - 50.0) < 1e-6);
    }
    QCOMPARE(r.slantClip, QRectF(0, 0, 500, 50));
    QVERIFY(r.slantsDashed);
    QVERIFY(qAbs(r.slantColor.alphaF() - 0.3) < 1e-3);
    row.lineType = LineType::liuxian;
    QVERIFY(rulingFor(row, 500, 50).slants.isEmpty());
}

// An offset of 120 on a 600-wide sheet breaks lines exactly like a 480-wide sheet with no offset,
// so the offset both shifts the text and takes its width from the text area.
void SheetLayoutTest::offsetsMoveAndNarrowTheText() {
    BookConfig c = BookConfig::makeDefault(true);
    const SheetRenderer plain(c, ModeType::mh, false, 600);
    c.horizontalOffsetX = 120;
    const SheetRenderer shifted(c, ModeType::mh, false, 600);
    // 120 points less room: the text needs more lines, never fewer.
    QVERIFY(shifted.lineCount() > plain.lineCount());
    QCOMPARE(shifted.layout().insetLeft, 120.0);
    QCOMPARE(SheetRenderer(c, ModeType::mh, false, 480 + 120).lineTexts(), shifted.lineTexts());
    c.horizontalOffsetX = 0;
    QCOMPARE(SheetRenderer(c, ModeType::mh, false, 480).lineTexts(), shifted.lineTexts());
}

void SheetLayoutTest::linesStandOnRuledRows_data() {
    QTest::addColumn<ModeType>("mode");
    QTest::addColumn<int>("rowsPerLine");
    QTest::newRow("tracing") << ModeType::mh << 1;
    QTest::newRow("copying") << ModeType::lm << 2;
}

void SheetLayoutTest::linesStandOnRuledRows() {
    QFETCH(ModeType, mode);
    QFETCH(int, rowsPerLine);
    BookConfig c = BookConfig::makeDefault(true);
    c.rowHeight = 70;  // taller than a line of text: L covers the difference
    c.fontSize = 40;   // and taller than the letters' ink
    const SheetRenderer r(c, mode, false, 1024);
    QVERIFY(r.lineCount() >= 3);
    for (int n = 0; n < r.lineCount(); ++n) {
        // Line n starts at the top of ruled row n (tracing) or 2n (copying).
        QVERIFY(qAbs(n * r.layout().lineAdvance() - r.ruledRowTop(n * rowsPerLine)) < 1e-9);
    }
    QCOMPARE(r.textContentHeight(), r.lineCount() * r.layout().lineAdvance());
    // Rows height is the text height plus a quarter of the row height, rounded up: 70 * 0.25 =
    // 17.5, so 18.
    QCOMPARE(r.rowsHeight(), r.textContentHeight() + std::ceil(70 * 0.25));
}

void SheetLayoutTest::lineBreaksStartRows_data() {
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("dePunctuation");
    QTest::addColumn<ModeType>("mode");
    QTest::addColumn<QStringList>("lines");
    // With breaks off, the whole text is one run and the newlines vanish.
    QTest::newRow("off: one run") << false << false << ModeType::mh
                                  << QStringList{"Who has seen the wind? Neither I nor you: Who has seen"};
    // An empty line stays an empty row, between stanzas.
    QTest::newRow("on") << true << false << ModeType::mh
                        << QStringList{"Who has seen the wind?", "Neither I nor you:", "", "Who has seen"};
    QTest::newRow("on, copying") << true << false << ModeType::lm
                                 << QStringList{"Who has seen the wind?", "Neither I nor you:", "",
                                                "Who has seen"};
    // Hiding punctuation hides the marks, not the shape of the poem.
    QTest::newRow("on, no punctuation")
        << true << true << ModeType::mh
        << QStringList{"Who has seen the wind", "Neither I nor you", "", "Who has seen"};
}

// The reducer applies keepLineBreaks, then the content. Lines are trimmed before the comparison,
// so spaces left at a break do not count.
void SheetLayoutTest::lineBreaksStartRows() {
    QFETCH(bool, keep);
    QFETCH(bool, dePunctuation);
    QFETCH(ModeType, mode);
    QFETCH(QStringList, lines);
    BookConfig c = reduce(book_action::keepLineBreaks{keep}, BookConfig::makeDefault(true));
    c = reduce(book_action::updateContent{"Who has seen the wind?\nNeither I nor you:\n\nWho has seen"}, c);
    c.fontSize = 20;
    c.rowHeight = 30;
    // Wide enough for the whole text on one line: only the breaks end lines.
    const SheetRenderer r(c, mode, dePunctuation, 4000);
    QStringList got = r.lineTexts();
    for (QString& l : got) l = l.trimmed();
    QCOMPARE(got, lines);
    // Each line stands on its own ruled row (every other row when copying).
    const int rowsPerLine = mode == ModeType::lm ? 2 : 1;
    for (int n = 0; n < r.lineCount(); ++n)
        QVERIFY(qAbs(n * r.layout().lineAdvance() - r.ruledRowTop(n * rowsPerLine)) < 1e-9);
    // The height is the number of lines times the advance, plus ceil(30 * 0.25) = 8.
    QCOMPARE(r.rowsHeight(), lines.size() * r.layout().lineAdvance() + std::ceil(30 * 0.25));
}

// missingGlyphs reports each character the font cannot draw once, in the order first seen: the
// emoji appears twice but comes back once, before the Han character. codePointsOf writes code
// points as U+ and uppercase hex, separated by spaces.
void SheetLayoutTest::missingGlyphsAreFound() {
    const QFont font = textFontFor(QStringLiteral("Italic Four"), 40);
    // Latin letters, spaces, line breaks and accents are the face's own.
    QVERIFY(missingGlyphs(QStringLiteral("Caf\u00E9 au lait\nand tea"), font).isEmpty());
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const QList<MissingGlyph> missing =
        missingGlyphs(QStringLiteral("a") + smile + QStringLiteral("b\u4E2D") + smile, font);
    QCOMPARE(missing.size(), 2);  // each character once, in order
    QCOMPARE(missing[0].character, smile);
    QCOMPARE(missing[1].character, QStringLiteral("\u4E2D"));
    for (const MissingGlyph& m : missing) {
        // A named fallback is never the sheet's own face.
        if (m.fallbackFamily) QVERIFY(*m.fallbackFamily != QRawFont::fromFont(font).familyName());
    }
    QCOMPARE(codePointsOf(smile + QStringLiteral("\uFE0F")), QStringLiteral("U+1F600 U+FE0F"));
}

void SheetLayoutTest::pdfNameIsPlain_data() {
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<QString>("fileName");
    // The expected names follow one pattern: slashes, backslashes, colons and control characters
    // become underscores, leading dots are dropped, and an empty result becomes Copybook.pdf. So
    // ../../evil becomes .._.._evil, then _.._evil.
    QTest::newRow("ordinary") << "Italic Four"
                              << "Italic Four.pdf";
    QTest::newRow("climbs out") << "../../evil"
                                << "_.._evil.pdf";
    QTest::newRow("absolute") << "/etc/passwd"
                              << "_etc_passwd.pdf";
    QTest::newRow("backslashes") << "..\\..\\x"
                                 << "_.._x.pdf";
    QTest::newRow("only dots") << ".."
                               << "Copybook.pdf";
    QTest::newRow("empty") << ""
                           << "Copybook.pdf";
    QTest::newRow("control characters") << "a\nb\tc"
                                        << "a_b_c.pdf";
    QTest::newRow("drive letter") << "C:x"
                                  << "C_x.pdf";
}

void SheetLayoutTest::pdfNameIsPlain() {
    QFETCH(QString, fontName);
    QFETCH(QString, fileName);
    const QString tmp = AppPaths().tmp();
    const QString path = SheetExporter::pdfPathFor(tmp, fontName);
    QCOMPARE(path, tmp + QLatin1Char('/') + fileName);
    // The file name part of every result must also pass isPlainFileName.
    QVERIFY(isPlainFileName(QFileInfo(path).fileName()));
}

void SheetLayoutTest::slantAngles_data() {
    QTest::addColumn<double>("angle");
    QTest::newRow("45") << 45.0;
    QTest::newRow("62.5") << 62.5;
    QTest::newRow("80") << 80.0;
}

// Every guide rises at the angle, from the same feet as at 50 degrees.
void SheetLayoutTest::slantAngles() {
    QFETCH(double, angle);
    BookConfig c = BookConfig::makeDefault(true);
    c.lineType = LineType::esGexianShadow;
    c.worksheet.slantAngle = angle;
    // rowsFor copies the worksheet angle onto each row. The guides keep the same 27 feet starting
    // at x = -20; only their angle changes.
    const QList<EnglishCalligraphyRow> rows = rowsFor(initialRows(), c);
    QCOMPARE(rows.first().slantAngle, angle);
    const RowRuling r = rulingFor(rows.first(), 500, 50);
    QCOMPARE(r.slants.size(), 27);
    QCOMPARE(r.slants.first().p1(), QPointF(-20, 50));
    for (const QLineF& s : r.slants) {
        QVERIFY2(qAbs(s.angle() - angle) < 1e-6, qPrintable(QString::number(s.angle())));
        QCOMPARE(s.p2().y(), 0.0);
    }
}

void SheetLayoutTest::slantFromTheFace() {
    BookConfig c = BookConfig::makeDefault(true);
    c.lineType = LineType::esGexian;
    // esGexian with no angle set gives 50; an explicit 70 is used as it stands.
    QCOMPARE(slantAngleFor(c), 50.0);
    c.worksheet.slantAngle = 70;
    QCOMPARE(slantAngleFor(c), 70.0);
    // Out of range from a hand-edited file: drawn at the nearest angle.
    c.worksheet.slantAngle = 10;
    QCOMPARE(slantAngleFor(c), 45.0);
    // "auto" on the bundled face, which declares itself upright: the default.
    c.worksheet.slantAngle.reset();
    c.worksheet.slantAuto = true;
    QVERIFY(!declaredSlantOf(textFont(c)));
    QCOMPARE(slantAngleFor(c), 50.0);
    // A face that leans 15 degrees to the right.
    const QString kristi = QStringLiteral("/usr/share/fonts/truetype/kristi/Kristi.ttf");
    QVERIFY2(QFile::exists(kristi), "run scripts/setup");
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(kristi));
    QVERIFY(!families.isEmpty());
    c.font.systemName = families.first();
    // The face is registered with the font database and chosen by its family name. The expected 75
    // is 90 less the 15-degree lean, and the row's first guide is drawn at that angle.
    QCOMPARE(slantAngleFor(c), 75.0);
    const RowRuling r = rulingFor(rowsFor(initialRows(), c).first(), 500, 50);
    QVERIFY(qAbs(r.slants.first().angle() - 75.0) < 1e-6);
    // A ruling without guides never asks the face.
    c.lineType = LineType::liuxian;
    // Under liuxian the row keeps 50, even though this face leans.
    QCOMPARE(rowsFor(initialRows(), c).first().slantAngle, 50.0);
}

void SheetLayoutTest::patternLineTakesTheLineColour_data() {
    QTest::addColumn<LineType>("type");
    QTest::newRow("sixian") << LineType::sixian;
    QTest::newRow("sixianXu") << LineType::sixianXu;
    QTest::newRow("xuxiangezi") << LineType::xuxiangezi;
}

// A sheet that gives the pattern line a colour draws it in that colour;
// without one (the plain sheet) it keeps its pink.
void SheetLayoutTest::patternLineTakesTheLineColour() {
    QFETCH(LineType, type);
    BookConfig c = BookConfig::makeDefault(true);
    c.lineType = type;
    c.lineColorHex = QStringLiteral("888888");
    // Collects the distinct colours of the first row's lines at width 300 and height 60.
    auto colours = [&](const BookConfig& config) {
        QSet<QRgb> set;
        for (const RulingLine& l : rulingFor(rowsFor(initialRows(), config).first(), 300, 60).lines)
            set.insert(l.color.rgba());
        return set;
    };
    // With only the line colour set, lines come in that grey and the pattern line in pink. Setting
    // the pattern colour to the same grey, with a leading #, leaves one colour.
    QCOMPARE(colours(c), (QSet<QRgb>{qRgb(0x88, 0x88, 0x88), qRgb(255, 119, 121)}));
    c.worksheet.patternLineColorHex = QStringLiteral("#888888");
    QCOMPARE(colours(c), QSet<QRgb>{qRgb(0x88, 0x88, 0x88)});
    // Not a colour (a hand-edited file): the pattern's own pink.
    c.worksheet.patternLineColorHex = QStringLiteral("grey");
    QVERIFY(colours(c).contains(qRgb(255, 119, 121)));
}

// One case per line type in picker order, skipping none, each named by caseName.
void SheetLayoutTest::printLinesKeepTheirOrder_data() {
    QTest::addColumn<LineType>("type");
    for (LineType t : kLineTypePickerOrder)
        if (t != LineType::none) QTest::newRow(qPrintable(caseName(t))) << t;
}

// With the print greys the line the letters stand on is the darkest line,
// every other line and shade lighter; the letters to trace darker than any
// line, lighter than ink.
void SheetLayoutTest::printLinesKeepTheirOrder() {
    QFETCH(LineType, type);
    BookConfig c = BookConfig::makeDefault(true);
    c.lineType = type;
    c.lineColorHex = QStringLiteral("FF0000");
    c.worksheet.lines = Worksheet::Lines::print;
    const RowRuling r = rulingFor(rowsFor(initialRows(), c).first(), 300, 60);
    // The test dereferences the baseline, so every type except none must report a baseline height.
    const double baselineY = *r.baselineY;
    const int letters = qGray(sheetTextColor(c).rgb());
    QVERIFY(letters > 40);  // visibly lighter than black ink
    bool baselineDrawn = false;
    int lightestGuide = 0;
    for (const RulingLine& l : r.lines) {
        const int grey = qGray(l.color.rgb());
        QCOMPARE(l.color.red(), l.color.blue());  // a grey, whatever the line colour was
        // A horizontal line at the baseline height must take the baseline tone exactly. Every
        // other line, vertical edges included, must have a higher grey, which is lighter.
        if (l.line.y1() == l.line.y2() && qAbs(l.line.y1() - baselineY) < 1e-9) {
            baselineDrawn = true;
            QCOMPARE(grey, qGray(PrintTones::baseline().rgb()));
        } else {
            QVERIFY2(grey > qGray(PrintTones::baseline().rgb()), qPrintable(QString::number(l.line.y1())));
            lightestGuide = std::max(lightestGuide, grey);
        }
        QVERIFY(grey > letters);
    }
    QVERIFY(baselineDrawn);
    // dangxian draws only its baseline, so it has no guide to check.
    if (type != LineType::dangxian) QVERIFY(lightestGuide > 0);
    // Shades and slanted guides: the lines' grey at 0.3, lighter on white.
    if (!r.bands.isEmpty() || !r.slants.isEmpty()) {
        const QColor shade = r.bands.isEmpty() ? r.slantColor : r.bandColor;
        QVERIFY(qAbs(shade.alphaF() - 0.3) < 1e-3);
        QCOMPARE(qGray(shade.rgb()), qGray(PrintTones::guides().rgb()));
    }
    // Off, the sheet's own colours and text colour come back.
    c.worksheet.lines.reset();
    QCOMPARE(sheetTextColor(c), QColor(Qt::black));
    // With print lines reset, the first line comes back in the row's red.
    QVERIFY(rulingFor(rowsFor(initialRows(), c).first(), 300, 60).lines.first().color == QColor(Qt::red));
}

// Accented names in a face without those letters: the bundled handwriting
// face draws them, never the Chinese face.
void SheetLayoutTest::missingLettersFallBackToHandwriting() {
    const QString dancing =
        QStringLiteral("/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf");
    QVERIFY2(QFile::exists(dancing), "run scripts/setup");
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(dancing));
    QVERIFY(!families.isEmpty());
    // The face is loaded from an installed file and chosen by family name. Exactly two letters
    // must be missing from it, and each must fall back to the family that the bundled Italic Four
    // face resolves to.
    const QFont font = textFontFor(families.first(), 40);
    const QString handwriting =
        QRawFont::fromFont(textFontFor(QStringLiteral("Italic Four"), 40)).familyName();
    // "ễ" and "ā" are not in this face.
    const QList<MissingGlyph> missing =
        missingGlyphs(QStringLiteral("Chlo\u00E9 D\u00E1ith\u00ED Zo\u00EB Nguy\u1EC5n M\u0101ori"), font);
    QCOMPARE(missing.size(), 2);
    // value_or("none") turns a missing fallback into a readable failed comparison.
    for (const MissingGlyph& m : missing) QCOMPARE(m.fallbackFamily.value_or("none"), handwriting);
    // Chinese still finds a face that has it.
    const QList<MissingGlyph> han = missingGlyphs(QStringLiteral("\u6C38"), font);
    QCOMPARE(han.size(), 1);
    // The Han fallback is named only when that family is installed, so the test passes without it.
    if (QFontDatabase::hasFamily(QStringLiteral("WenQuanYi Micro Hei")))
        QCOMPARE(han.first().fallbackFamily.value_or("none"), QStringLiteral("WenQuanYi Micro Hei"));
}

COPYBOOK_TEST_MAIN(SheetLayoutTest)
#include "SheetLayoutTest.moc"
