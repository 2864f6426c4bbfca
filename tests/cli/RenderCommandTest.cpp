/*
 * Tests the copybook command line's render command from outside and inside the process. Most tests
 * start the built binary through runBinary with a home folder inside a fresh QTemporaryDir. They
 * then check the exit code, the stdout and stderr text, and the PDF or PNG written, using
 * pdftotext, pdffonts, pdfinfo and pdftoppm through toolOutput, or QImage for pixels. Data-driven
 * tests pair a _data method of rows with a body that turns "@config" and "@dir" placeholders into
 * real paths. The helpers renderPng, pngHeight and sheetHeight let the row-geometry tests compare
 * exact pixel heights. longExportsCountUpOnATerminal alone calls cli::runRender in process, with a
 * context that reports its error stream as a terminal.
 */
#include "CommandRunner.h"
#include "TestMain.h"
#include "ToolOutput.h"
#include "app/cli/RenderCommand.h"
#include "core/model/BookConfig.h"
#include "core/model/TextLimits.h"
#include "core/sheet/LineFitter.h"
#include "core/sheet/SheetFont.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>

using namespace copybook;

namespace {

// Writes bytes to a path, replacing any earlier file. A failed open makes QVERIFY mark the test
// failed and return from this helper only, so the caller carries on and fails later on the missing
// file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

// Qt Test runs each private slot as a test, in declared order, and feeds each X_data slot's rows
// to X. initTestCase runs once before them all.
class RenderCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Stops every test early with a clear message when COPYBOOK_BINARY does not name an
        // existing file, because runBinary and QProcess both start that binary.
        QVERIFY2(QFile::exists(qEnvironmentVariable("COPYBOOK_BINARY")), "run under ctest");
    }
    void badInput_data();
    void badInput();
    void pdfFromOptions();
    void pngSizeFollowsWidthAndScale();
    void defaultOutputIsReplaced();
    void helpAndVersion();
    void rulingNames();
    void rowHeightAndSizeDiffer();
    void linesAndConfigShapeTheSheet_data();
    void linesAndConfigShapeTheSheet();
    void configReportsUnknownKeys();
    void shippedExampleRuns();
    void defaultPdfStaysInTmp();
    void missingGlyphsAreNamed();
    void languages_data();
    void languages();
    void fitsToTheLinesByDefault_data();
    void fitsToTheLinesByDefault();
    void paperPages_data();
    void paperPages();
    void renderLoadsOnlyWhatItUses();
    void headlessStartDrawsTheSameSheet_data();
    void headlessStartDrawsTheSameSheet();
    void worksheetOptionsAreConfigurationKeys_data();
    void worksheetOptionsAreConfigurationKeys();
    void lineColourReachesEveryLine_data();
    void lineColourReachesEveryLine();
    void footerNeverCostsAPage_data();
    void footerNeverCostsAPage();
    void accentedNamesInAHandwritingFace();
    void eachLineMakesASheet();
    void pngBeyondThePixelBudgetIsRefused();
    void longExportsCountUpOnATerminal_data();
    void longExportsCountUpOnATerminal();
    void eachLineRefusesWhatWouldClash_data();
    void eachLineRefusesWhatWouldClash();

private:
    QTemporaryDir m_dir;
};

// Each row is a usage error that must exit with 2, print one stderr line containing messagePart,
// print nothing to stdout and write no output file.
void RenderCommandTest::badInput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("config");  // written to config.json when not empty
    QTest::addColumn<QString>("messagePart");
    // A complete default configuration as JSON. Rows that test one stored value copy it and change
    // a single key, so that key is the only possible cause of the refusal.
    QJsonObject good = BookConfig::makeDefault(true).toJson();
    QJsonObject ten = good;
    // A number where a ruling is expected, which tests the numeric range check rather than the
    // name lookup.
    ten.insert("lineType", 10);
    const QString cfg = QStringLiteral("--config");
    // In badInput, "@config" becomes the path of config.json, which holds this row's second
    // column.
    QTest::newRow("wrong type") << QStringList{cfg, "@config"} << R"({"fontSize": "big"})"
                                << "\"fontSize\"";
    QTest::newRow("unknown ruling name") << QStringList{cfg, "@config"} << R"({"lineType": "zigzag"})"
                                         << "is not a ruling (one of: none, single-line, four-line";
    QTest::newRow("lineType 10") << QStringList{cfg, "@config"} << QString(QJsonDocument(ten).toJson())
                                 << "\"lineType\" 10 is not a ruling style";
    QTest::newRow("not JSON") << QStringList{cfg, "@config"} << "{ nope"
                              << "is not valid JSON";
    // The config column is empty, so no file is written and the path given must fail to read.
    QTest::newRow("no such config") << QStringList{cfg, "/nonexistent/x.json"} << ""
                                    << "cannot read /nonexistent/x.json";
    // An unknown value names the valid ones.
    QTest::newRow("unknown ruling")
        << QStringList{"--ruling", "zigzag"} << ""
        << "unknown --ruling \"zigzag\" (one of: none, single-line, four-line, three-line, "
           "six-line, six-line-shaded, slant, slant-shaded, four-line-dashed, letter-grid)";
    QTest::newRow("bad colour") << QStringList{"--line-color", "red"} << ""
                                << "--line-color must be a hex colour";
    QTest::newRow("opacity range") << QStringList{"--text-opacity", "1.5"} << ""
                                   << "--text-opacity must be a number from 0 to 1";
    QTest::newRow("bad offset") << QStringList{"--offset", "3"} << ""
                                << "--offset must be two numbers X,Y";
    QTest::newRow("bad mode") << QStringList{"--mode", "dance"} << ""
                              << "unknown --mode \"dance\" (one of: tracing, copying)";
    // The message names the accepted range, 16 to 14400, so 20000 is refused before anything is
    // drawn.
    QTest::newRow("wider than a PDF page may be") << QStringList{"--width", "20000"} << ""
                                                  << "--width must be a number from 16 to 14400";
    // Only the start of the message is matched; the row "size too large to draw" shows the range
    // that follows it.
    QTest::newRow("zero size") << QStringList{"--size", "0"} << ""
                               << "--size must be a number";
    // Only the American spelling --line-color is an option, so this spelling is reported as
    // unknown.
    QTest::newRow("unknown option") << QStringList{"--colour", "x"} << ""
                                    << "Unknown option 'colour'";
    // badInput also checks that no out.gif appears, so the extension is refused before any file is
    // made.
    QTest::newRow("wrong extension") << QStringList{"-o", "@dir/out.gif"} << ""
                                     << "must end in .pdf or .png";
    QTest::newRow("unknown font") << QStringList{"--font", "No Such Face 42"} << ""
                                  << "No Such Face 42";
    // The text file "x" never exists. The expected message shows that the conflict is reported
    // instead of a read failure.
    QTest::newRow("both texts") << QStringList{"--text", "a", "--text-file", "x"} << ""
                                << "not both";
    QTest::newRow("text and title") << QStringList{"--text", "a", "--text-from", "Trees"} << ""
                                    << "not both";
    // A title that matches no library text is refused by name.
    QTest::newRow("no such title") << QStringList{"--text-from", "Zebra Song"} << ""
                                   << "no library text is titled \"Zebra Song\"";
    // "sonnet" matches more than one library title, and the message lists the candidates, at least
    // these two.
    QTest::newRow("several titles") << QStringList{"--text-from", "sonnet"} << ""
                                    << "\"Sonnet 18\", \"Sonnet 116\"";
    QTest::newRow("size too large to draw") << QStringList{"--size", "70000"} << ""
                                            << "--size must be a number from 1 to 2000";
    QTest::newRow("row height too large") << QStringList{"--row-height", "1e9"} << ""
                                          << "--row-height must be a number from 1 to 4000";
    QTest::newRow("offset far away") << QStringList{"--offset", "1e300,0"} << ""
                                     << "--offset must be two numbers X,Y from -10000 to 10000";
    // Returns the default configuration with one key set to a number, serialized as JSON text for
    // the config column.
    auto withValue = [&](const char* key, double v) {
        QJsonObject o = good;
        o.insert(key, v);
        return QString(QJsonDocument(o).toJson());
    };
    QTest::newRow("stored fontSize 70000") << QStringList{cfg, "@config"} << withValue("fontSize", 70000)
                                           << "\"fontSize\" 70000 is out of range: 1 to 2000";
    // The stored value is echoed in exponent form: 1e9 appears as 1e+09 and 1e300 as 1e+300.
    QTest::newRow("stored rowHeight 1e9") << QStringList{cfg, "@config"} << withValue("rowHeight", 1e9)
                                          << "\"rowHeight\" 1e+09 is out of range: 1 to 4000";
    QTest::newRow("stored rowHeight -100") << QStringList{cfg, "@config"} << withValue("rowHeight", -100)
                                           << "\"rowHeight\" -100 is out of range: 1 to 4000";
    QTest::newRow("stored offset") << QStringList{cfg, "@config"} << withValue("verticalOffsetY", 1e300)
                                   << "\"verticalOffsetY\" 1e+300 is out of range: -10000 to 10000";
    QTest::newRow("unknown paper") << QStringList{"--paper", "a3"} << ""
                                   << "--paper must be a4 or letter";
    QTest::newRow("margin without paper") << QStringList{"--margin", "5"} << ""
                                          << "go with --paper";
    QTest::newRow("paper and width") << QStringList{"--paper", "a4", "--width", "500"} << ""
                                     << "--width or --paper, not both";
    QTest::newRow("margin too wide") << QStringList{"--paper", "a4", "--margin", "80"} << ""
                                     << "--margin must be a number from 0 to 50";
    // Texts beyond what a sheet may hold: refused before any work.
    const qsizetype most = TextLimits::kMaxTextLength;
    // One character over the limit: 1000001 'a's in a text file. The message must give both
    // counts.
    QTest::newRow("text file too long")
        << QStringList{"--text-file", "@config"} << QString(most + 1, QLatin1Char('a'))
        << QStringLiteral("holds %1 characters, more than the %2").arg(most + 1).arg(most);
    // 3 * 1000000 + 4 = 3000004 bytes of ASCII. The file is refused by its size in MB, not by
    // counting characters.
    QTest::newRow("text file too large to read")
        << QStringList{"--text-file", "@config"} << QString(3 * most + 4, QLatin1Char('a'))
        << "MB, more than any text of the 1000000 characters";
    // The same size guard applies to an --each-line file. The -o pattern names each file, so the
    // refusal can only come from the size.
    QTest::newRow("each-line file too large")
        << QStringList{"--each-line", "@config", "-o", "@dir/{n}.pdf"}
        << QString(3 * most + 4, QLatin1Char('a')) << "MB, more than any text";
    QJsonObject longText = good;
    longText.insert("text", QString(most + 1, QLatin1Char('a')));
    // One byte over the stored-sheet limit, all spaces. Spaces alone are not valid JSON, so the
    // expected size message shows the size check comes before parsing.
    QTest::newRow("configuration too large to read")
        << QStringList{cfg, "@config"} << QString(TextLimits::kMaxStoredSheetBytes + 1, QLatin1Char(' '))
        << "MB, more than any sheet configuration";
    // The JSON is valid and within the byte limit, but its "text" is one character too long, so
    // the character count is checked after parsing.
    QTest::newRow("stored text too long")
        << QStringList{cfg, "@config"} << QString(QJsonDocument(longText).toJson())
        << "\"text\" holds 1000001 characters";
}

// Runs one badInput row in its own temporary folder, so output from one row cannot be seen by
// another.
void RenderCommandTest::badInput() {
    QFETCH(QStringList, args);
    QFETCH(QString, config);
    QFETCH(QString, messagePart);
    QTemporaryDir dir;
    const QString configPath = dir.filePath("config.json");
    // An empty config column writes no file, which the "no such config" and option-only rows rely
    // on.
    if (!config.isEmpty()) writeFile(configPath, config.toUtf8());
    for (QString& a : args) a.replace("@config", configPath).replace("@dir", dir.path());
    // Gives every row an output path it can be checked against; rows that set -o keep their own.
    if (!args.contains("-o")) args << "-o" << dir.filePath("out.pdf");
    // The home folder sits inside the temporary folder, so any default output stays inside it too.
    const CommandResult r = runBinary(dir.filePath("home"), QStringList{"render"} + args);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(messagePart), qPrintable(r.err));
    // Exactly one newline means the refusal is a single line.
    QCOMPARE(r.err.count('\n'), 1);  // one line
    QVERIFY(r.out.isEmpty());
    // Nothing may be written when the input is refused, whatever output path was asked for.
    QVERIFY(!QFile::exists(dir.filePath("out.pdf")));
    QVERIFY(!QFile::exists(dir.filePath("out.gif")));
}

// One run with many options, checked through the PDF's text, fonts and page size.
void RenderCommandTest::pdfFromOptions() {
    QTemporaryDir dir;
    writeFile(dir.filePath("text.txt"), "Tall ships, calm seas.\nGood winds!\n");
    const QString out = dir.filePath("sheet.pdf");
    const CommandResult r = runBinary(
        dir.filePath("home"),
        {"render", "--text-file", dir.filePath("text.txt"), "--no-punctuation", "--ruling", "xuxiangezi",
         "--row-height", "40", "--line-color", "#00f", "--offset", "12,-3", "--width", "500", "-o", out});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.out.trimmed(), out);
    // simplified() folds runs of whitespace, so the line break in the file compares as one space.
    const QString text = toolOutput("pdftotext", {out, "-"}).simplified();
    // The line break becomes a space, then "," and "." are hidden.
    QVERIFY2(text.startsWith("Tall ships calm seas Good winds!"), qPrintable(text));
    QVERIFY(toolOutput("pdffonts", {out}).contains("PlaywriteGBS"));
    // --width 500 becomes a PDF page 500 points wide; the height depends on the text and is not
    // checked.
    QVERIFY(toolOutput("pdfinfo", {out}).contains(QRegularExpression("Page size: +500 x ")));
}

// The PNG's pixel size is the layout size times --scale.
void RenderCommandTest::pngSizeFollowsWidthAndScale() {
    QTemporaryDir dir;
    const QString out = dir.filePath("sheet.png");
    const CommandResult r = runBinary(
        dir.filePath("home"), {"render", "--text", "abc", "--row-height", "40", "--width", "300", "--scale",
                               "1.5", "--no-footer", "--background", "FFFF00", "-o", out});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QImage png(out);
    // 300 * 1.5 = 450 pixels wide.
    QCOMPARE(png.width(), 450);
    // One line of text, R + E high, plus a quarter row; no footer.
    const double R = 40;
    // With R = 40: 40 + ceil(26.67) = 27 + ceil(10) = 10 gives 77, and 77 * 1.5 = 115.5 rounds up
    // to 116 pixels.
    QCOMPARE(png.height(), qCeil((R + std::ceil(R * 2 / 3) + std::ceil(R / 4)) * 1.5));
    // A pixel near the bottom-right corner has the requested yellow, so the background fills the
    // whole image and no footer is drawn there.
    QCOMPARE(png.pixelColor(440, png.height() - 2), QColor(255, 255, 0));
}

// Without -o the PDF goes to home/tmp, named after the font "Italic Four". Each later run
// overwrites it.
void RenderCommandTest::defaultOutputIsReplaced() {
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    for (int i = 0; i < 2; ++i) {
        const CommandResult r = runBinary(home, {"render", "--text", QStringLiteral("run %1").arg(i)});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out.trimmed(), home + "/tmp/Italic Four.pdf");
    }
    // Two runs leave one file, not two numbered copies.
    QCOMPARE(QDir(home + "/tmp").entryList(QDir::Files), QStringList{"Italic Four.pdf"});
    // The file holds the second run's text, so it was really replaced.
    QVERIFY(toolOutput("pdftotext", {home + "/tmp/Italic Four.pdf", "-"}).contains("run 1"));
}

void RenderCommandTest::helpAndVersion() {
    QTemporaryDir dir;
    const CommandResult v = runBinary(dir.path(), {"--version"});
    QCOMPARE(v.code, 0);
    // COPYBOOK_VERSION is a string macro pasted onto "copybook " at compile time.
    QCOMPARE(v.out.trimmed(), QStringLiteral("copybook " COPYBOOK_VERSION));
    // The top-level help tells how the app starts and lists its one option.
    const CommandResult top = runBinary(dir.path(), {"--help"});
    QCOMPARE(top.code, 0);
    QVERIFY(top.out.contains("Without a command, copybook starts the app"));
    // Each option must start a line after spaces and be followed by its description on the same
    // line.
    QVERIFY(top.out.contains(QRegularExpression("\\n +--phone +\\S")));
    QVERIFY(top.out.contains(QRegularExpression("\\n +--version +\\S")));
    const CommandResult h = runBinary(dir.path(), {"render", "--help"});
    QCOMPARE(h.code, 0);
    // Options taking a value must show their placeholder, such as "<N>", so the exact forms are
    // matched.
    for (const char* option :
         {"--text-file", "--ruling", "--row-height", "--no-footer", "--scale", "--keep-lines", "--text-from",
          "--fill <WHERE>", "--repeat <N>", "--practice-rows <N>", "--trace-style <STYLE>",
          "--header <HEADER>", "--title <TEXT>", "--footer <FOOTER>", "--line-color <HEX>",
          "--lines <PRESET>", "--slant-angle <DEG>", "--each-line <FILE>"})
        QVERIFY2(h.out.contains(option), option);
    // The named values of the worksheet options, each with its line.
    for (const char* name : {"page", "dotted", "outline", "fade", "name-date", "none", "print"})
        QVERIFY2(h.out.contains(QRegularExpression("\\n +" + QRegularExpression::escape(name) + " +\\w")),
                 name);
    // Every ruling and mode with a line of its own.
    for (const char* name :
         {"single-line (dangxian)", "four-line (sixian)", "three-line (sanxian)", "six-line (liuxian)",
          "six-line-shaded (liuxianShadow)", "slant (esGexian)", "slant-shaded (esGexianShadow)",
          "four-line-dashed (sixianXu)", "letter-grid (xuxiangezi)", "tracing (mh)", "copying (lm)"}) {
        // Each ruling and mode shows its friendly name, then its other name in parentheses, then a
        // description.
        QVERIFY2(h.out.contains(QRegularExpression(QRegularExpression::escape(name) + " +\\w")), name);
    }
    // The none ruling is listed as "none (blank)" with its own description.
    QVERIFY(h.out.contains(QRegularExpression("none \\(blank\\) +no rulings")));
    const CommandResult unknown = runBinary(dir.path(), {"paint"});
    // An unknown top-level command is a usage error, exit 2, named in the message.
    QCOMPARE(unknown.code, 2);
    QVERIFY(unknown.err.contains("unknown command 'paint'"));
}

// A small PNG of one option set, as bytes.
QByteArray renderPng(const QString& dir, const QStringList& args, QString* err = nullptr) {
    const QString out = dir + "/" + QString::number(qHash(args.join('|'))) + ".png";
    // Fixed settings keep renders fast and equal: width 200, scale 0.5, no footer, no fitting.
    // Arguments given after them take their place, which pngHeight relies on for --scale 1.
    const CommandResult r = runBinary(dir + "/home", QStringList{"render", "--width", "200", "--scale", "0.5",
                                                                 "--no-footer", "--no-fit", "-o", out} +
                                                         args);
    if (err) *err = r.err;
    // A failure returns "failed: " plus stderr, never empty bytes, so two failed renders cannot
    // compare equal.
    if (r.code != 0) return QByteArray("failed: ") + r.err.toUtf8();
    QFile f(out);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The height in pixels of a render at scale 1, so it matches the layout numbers from sheetHeight.
int pngHeight(const QString& dir, const QStringList& args) {
    QString err;
    const QByteArray bytes = renderPng(dir, QStringList{"--scale", "1"} + args, &err);
    const QImage image = QImage::fromData(bytes);
    // A null image has height 0, which fails the caller's comparison; the warning shows the
    // command's stderr.
    if (image.isNull()) qWarning() << err;
    return image.height();
}

// Ruling and mode names are matched without case, and each ruling's other name selects the same
// ruling.
void RenderCommandTest::rulingNames() {
    QTemporaryDir dir;
    const QByteArray byCase = renderPng(dir.path(), {"--text", "ab", "--ruling", "sixianXu"});
    QVERIFY(!byCase.startsWith("failed"));
    for (const char* name : {"four-line-dashed", "FOUR-LINE-DASHED", "SixianXu", "sixianxu"})
        QVERIFY2(renderPng(dir.path(), {"--text", "ab", "--ruling", name}) == byCase, name);
    // A different ruling must change the bytes, which shows the equal comparisons above are
    // meaningful.
    QVERIFY(renderPng(dir.path(), {"--text", "ab", "--ruling", "four-line"}) != byCase);
    QCOMPARE(renderPng(dir.path(), {"--text", "ab", "--mode", "COPYING"}),
             renderPng(dir.path(), {"--text", "ab", "--mode", "lm"}));
}

// A ruled row and what follows it: R, then the spacer S = ceil(2R/3); the
// rows image adds a quarter row.
int sheetHeight(int lines, double R) { return qCeil(lines * (R + std::ceil(R * 2 / 3)) + std::ceil(R / 4)); }

void RenderCommandTest::rowHeightAndSizeDiffer() {
    QTemporaryDir dir;
    // --row-height is the row, whatever the text size (while the letters
    // fit in it: a taller text grows the sheet to its ink).
    QCOMPARE(pngHeight(dir.path(), {"--text", "a", "--row-height", "60", "--size", "45"}),
             sheetHeight(1, 60));
    QCOMPARE(pngHeight(dir.path(), {"--text", "a", "--row-height", "60", "--size", "30"}),
             sheetHeight(1, 60));
    // --size is the text; without a row height the rows follow its line.
    const double F = measuredLineHeight(textFontFor(QStringLiteral("Italic Four"), 60));
    QCOMPARE(pngHeight(dir.path(), {"--text", "a", "--size", "60"}), sheetHeight(1, F));
    // A size of 60 and a row height of 60 set different things, so their renders differ.
    QVERIFY(renderPng(dir.path(), {"--text", "a", "--size", "60"}) !=
            renderPng(dir.path(), {"--text", "a", "--row-height", "60"}));
    // With the row height fixed, a smaller text size still changes the drawing.
    QVERIFY(renderPng(dir.path(), {"--text", "a", "--size", "30", "--row-height", "60"}) !=
            renderPng(dir.path(), {"--text", "a", "--row-height", "60"}));
}

// lines is the number of ruled rows expected, which the body turns into a pixel height.
void RenderCommandTest::linesAndConfigShapeTheSheet_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("config");
    QTest::addColumn<int>("lines");
    // Without --keep-lines the newlines join into one run of text on one row.
    QTest::newRow("breaks join") << QStringList{"--text", "one\ntwo\nthree"} << "" << 1;
    QTest::newRow("--keep-lines") << QStringList{"--text", "one\ntwo\nthree", "--keep-lines"} << "" << 3;
    // The Eagle: two stanzas of three lines and the empty line between.
    QTest::newRow("--text-from any case")
        << QStringList{"--text-from", "the eagle", "--keep-lines"} << "" << 7;
    QTest::newRow("--text-from in one run") << QStringList{"--text-from", "The Eagle"} << "" << 1;
    // A configuration giving only some keys is accepted; the rest keep their defaults.
    QTest::newRow("partial config") << QStringList{} << R"({"text": "one\ntwo", "keepLineBreaks": true})"
                                    << 2;
    // The option turns on line breaks for a text that came from the configuration.
    QTest::newRow("config text, --keep-lines")
        << QStringList{"--keep-lines"} << R"({"text": "one\ntwo"})" << 2;
    // --text replaces the configured text; keepLineBreaks is still true, but "x" has only one
    // line.
    QTest::newRow("--text over config text")
        << QStringList{"--text", "x"} << R"({"text": "one\ntwo", "keepLineBreaks": true})" << 1;
}

void RenderCommandTest::linesAndConfigShapeTheSheet() {
    QFETCH(QStringList, args);
    QFETCH(QString, config);
    QFETCH(int, lines);
    QTemporaryDir dir;
    if (!config.isEmpty()) {
        writeFile(dir.filePath("c.json"), config.toUtf8());
        args << "--config" << dir.filePath("c.json");
    }
    // Wide enough that only line breaks end lines at this size.
    args << "--row-height"
         << "30"
         << "--size"
         << "12";
    // --width 1400 is placed before the row's own arguments; at size 12, no line of these texts
    // wraps.
    const int height = pngHeight(dir.path(), QStringList{"--width", "1400"} + args);
    // For example, The Eagle with its lines kept gives 7 * (30 + 20) + 8 = 358 pixels.
    QCOMPARE(height, sheetHeight(lines, 30));
}

// Unknown keys are warned about but the render still succeeds.
void RenderCommandTest::configReportsUnknownKeys() {
    QTemporaryDir dir;
    // "Six-Line" is accepted without case. The key "// note" draws no warning, as stderr must be
    // exactly the one line about "colour".
    writeFile(dir.filePath("c.json"),
              R"({"text": "hi", "colour": "red", "lineType": "Six-Line", "// note": 1})");
    const QString out = dir.filePath("a.pdf");
    const CommandResult r =
        runBinary(dir.filePath("home"), {"render", "--config", dir.filePath("c.json"), "-o", out});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The warning is prefixed with the command and the configuration path.
    QCOMPARE(r.err.trimmed(),
             dir.filePath("c.json").prepend("copybook render: ") + ": unknown key \"colour\" ignored");
    QVERIFY(toolOutput("pdftotext", {out, "-"}).contains("hi"));
}

void RenderCommandTest::shippedExampleRuns() {
    // The example comes from the source tree named by COPYBOOK_SOURCE_DIR, so it is tested as
    // shipped.
    const QString example = qEnvironmentVariable("COPYBOOK_SOURCE_DIR") + "/examples/sheet.json";
    QVERIFY(QFile::exists(example));
    QTemporaryDir dir;
    const QString out = dir.filePath("sheet.png");
    const CommandResult r =
        runBinary(dir.filePath("home"), {"render", "--config", example, "--mode", "copying", "--scale", "1",
                                         "--width", "2400", "--no-footer", "-o", out});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));  // every key of the example is known
    // Its three lines kept, copying: each line takes two rows of 96 with
    // their spacers of 64, then a quarter row.
    QCOMPARE(QImage(out).height(), 3 * 2 * (96 + 64) + 24);
}

// The font name becomes the default output name. A name containing ".." and "/" is flattened into
// one file name inside home/tmp.
void RenderCommandTest::defaultPdfStaysInTmp() {
    QTemporaryDir dir;
    const QString home = dir.filePath("a/b/home");
    QJsonObject config = BookConfig::makeDefault(true).toJson();
    // systemName picks a real face; name is used only to build the default file name.
    config.insert("font", QJsonObject{{"systemName", "Italic Four"}, {"name", "../../evil"}});
    writeFile(dir.filePath("c.json"), QJsonDocument(config).toJson());
    const CommandResult r = runBinary(home, {"render", "--config", dir.filePath("c.json")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The path parts become a plain file name, "_.._evil.pdf", printed on stdout.
    QCOMPARE(r.out.trimmed(), home + "/tmp/_.._evil.pdf");
    QVERIFY(QFile::exists(home + "/tmp/_.._evil.pdf"));
    // No file appears at the places the ".." parts would lead to outside home/tmp.
    QVERIFY(!QFile::exists(dir.filePath("a/evil.pdf")));
    QVERIFY(!QFile::exists(home + "/evil.pdf"));
}

// Characters the face cannot draw are named by code point on stderr, and the render still
// succeeds.
void RenderCommandTest::missingGlyphsAreNamed() {
    QTemporaryDir dir;
    const QString out = dir.filePath("a.pdf");
    const CommandResult r =
        runBinary(dir.filePath("home"), {"render", "--text", QString::fromUcs4(U"ab \U0001F600"), "-o", out});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.err.contains("U+1F600"), qPrintable(r.err));
    // Letters the face has, like "a" (U+0061), are not reported.
    QVERIFY(!r.err.contains("U+0061"));
    const CommandResult plain = runBinary(dir.filePath("home"), {"render", "--text", "ab", "-o", out});
    // Text the face fully covers produces no stderr at all.
    QVERIFY2(plain.err.isEmpty(), qPrintable(plain.err));

    // Where the machine has a face for them, they are drawn, not left blank.
    const QString png = dir.filePath("han.png");
    const CommandResult han =
        runBinary(dir.filePath("home"), {"render", "--text", QStringLiteral("\u4E2D\u6587"), "--ruling",
                                         "none", "--no-footer", "--scale", "1", "-o", png});
    QVERIFY2(han.code == 0, qPrintable(han.err));
    QVERIFY2(han.err.contains("U+4E2D"), qPrintable(han.err));
    // The note "drawn in" appears only when some installed face covers the characters, so the ink
    // check is skipped on machines without one.
    if (!han.err.contains("drawn in")) QSKIP("no face on this machine has Chinese characters");
    const QImage image(png);
    int ink = 0;
    // Counts dark pixels. The ruling is none and the footer is off, so any ink is the drawn
    // characters.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
    QVERIFY2(ink > 100, qPrintable(QString::number(ink)));
}

// The language code is matched without case and with "_" or "-". A language with no library texts
// is refused like an unknown one.
void RenderCommandTest::languages_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("code");
    QTest::newRow("zh_CN") << "zh_CN" << 0;
    QTest::newRow("zh-CN") << "zh-CN" << 0;
    QTest::newRow("ZH-cn") << "ZH-cn" << 0;
    QTest::newRow("en") << "en" << 0;
    QTest::newRow("unknown") << "xx" << 2;
    QTest::newRow("no texts in it") << "fr_FR" << 2;
}

void RenderCommandTest::languages() {
    QFETCH(QString, lang);
    QFETCH(int, code);
    QTemporaryDir dir;
    QProcess p;
    // Uses QProcess directly with --home and the texts command, so --lang is passed before the
    // command name.
    p.start(qEnvironmentVariable("COPYBOOK_BINARY"),
            {"--home", dir.path(), "--lang", lang, "texts", "--category", "alphabet"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), code);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    if (code == 0) {
        QVERIFY2(!err.contains("--lang"), qPrintable(err));
    } else {
        // Refusals list the two accepted languages.
        QVERIFY2(err.contains("unknown --lang \"" + lang + "\" (en or zh_CN)"), qPrintable(err));
    }
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // A Chinese listing must not show the English word "alphabet".
    if (lang.startsWith("zh", Qt::CaseInsensitive))
        QVERIFY2(!out.contains("alphabet", Qt::CaseInsensitive), qPrintable(out));
}

// Each row says whether the letter x fills the x-height band and stands on the baseline, checked
// in pixels.
void RenderCommandTest::fitsToTheLinesByDefault_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("bandFilled");     // the x ink spans the x-height band
    QTest::addColumn<bool>("onTheBaseline");  // the x ink stands on the baseline
    // A positive rowsOf means the row is the measured line height of that size. A negative one
    // means the row is five times the x ink height plus its standing offset, at the absolute size.
    QTest::addColumn<double>("rowsOf");       // the size whose "f" is the row height; negative: whose
                                              // small letters fill the band
    QTest::newRow("fitted") << QStringList{} << true << true << 90.0;
    QTest::newRow("--no-fit") << QStringList{"--no-fit"} << false << false << 90.0;
    // The size stays; the rows are made to hold its small letters in the band.
    QTest::newRow("--size kept") << QStringList{"--size", "130"} << true << true << -130.0;
    // An explicit offset keeps the band filled but moves the text off the baseline.
    QTest::newRow("--offset kept") << QStringList{"--offset", "0,0"} << true << false << 90.0;
}

// "xxxx" on the six-line ruling at scale 2 (the rulings drawn in white, so
// only the text is ink): the band is the middle fifth of the row.
void RenderCommandTest::fitsToTheLinesByDefault() {
    QFETCH(QStringList, args);
    QFETCH(bool, bandFilled);
    QFETCH(bool, onTheBaseline);
    QFETCH(double, rowsOf);
    QTemporaryDir dir;
    const QString out = dir.filePath("x.png");
    const CommandResult r =
        runBinary(dir.filePath("home"), QStringList{"render", "--text", "xxxx", "--ruling", "liuxian",
                                                    "--line-color", "FFFFFF", "--no-footer", "-o", out} +
                                            args);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QImage png(out);
    // The face is measured at the same size the render used, so its numbers match the image.
    const QFont face = textFontFor(QStringLiteral("Italic Four"), std::abs(rowsOf));
    const XInk small = measureXInk(face);
    // Six-line: the band is a fifth of the row.
    const double R = rowsOf > 0 ? measuredLineHeight(face) : (small.height + small.standsAt) * 5;
    int top = -1, bottom = -1;
    // Only the first row, 2R pixels at scale 2, is scanned; it holds all of "xxxx". top is the
    // first dark pixel row and bottom is one past the last.
    for (int y = 0; y < qCeil(R * 2); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (qGray(png.pixel(x, y)) < 128) {
                if (top < 0) top = y;
                bottom = y + 1;
            }
    QVERIFY(top >= 0);
    const double bandTop = R * 2 * 2 / 5, baseline = R * 2 * 3 / 5;
    const QString where =
        QStringLiteral("ink %1..%2, band %3..%4").arg(top).arg(bottom).arg(bandTop).arg(baseline);
    // A 2-pixel tolerance absorbs rounding in the fitted size and antialiasing.
    QVERIFY2((qAbs(bottom - baseline) <= 2) == onTheBaseline, qPrintable(where));
    QVERIFY2((qAbs((bottom - top) - (baseline - bandTop)) <= 2) == bandFilled, qPrintable(where));
}

void RenderCommandTest::paperPages_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("minPages");
    QTest::addColumn<int>("maxPages");
    // About 840 characters of one sentence, long enough in copying mode to need at least two A4
    // pages.
    const QString poem =
        QStringLiteral("The rain fell softly on the hill, and all the little birds were still. ")
            .repeated(12);
    QTest::newRow("A4 poem copying") << QStringList{"--text", poem, "--mode", "copying", "--paper", "a4"}
                                     << "595 x 842 pts \\(A4\\)" << 2 << 20;
    // An empty text on landscape Letter gives one page of blank rows; landscape swaps the sizes to
    // 792 x 612 points.
    QTest::newRow("blank letter landscape")
        << QStringList{"--text",   "",  "--paper",      "Letter", "--landscape",
                       "--margin", "5", "--row-height", "30"}
        << "792 x 612 pts" << 1 << 1;
}

void RenderCommandTest::paperPages() {
    QFETCH(QStringList, args);
    QFETCH(QString, size);
    QFETCH(int, minPages);
    QFETCH(int, maxPages);
    QTemporaryDir dir;
    const QString out = dir.filePath("paper.pdf");
    const CommandResult r = runBinary(dir.filePath("home"), QStringList{"render", "-o", out} + args);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // -f 1 -l 99 makes pdfinfo print a size line for each of pages 1 to 99.
    const QString info = toolOutput("pdfinfo", {"-f", "1", "-l", "99", out});
    const auto pages = QRegularExpression("Pages: +(\\d+)").match(info).captured(1).toInt();
    QVERIFY2(pages >= minPages && pages <= maxPages, qPrintable(info));
    // Every page, not only the first, must have the requested size.
    QCOMPARE(info.count(QRegularExpression("Page +\\d+ size: +" + size)), pages);
    // The blank page has its rows: a rasterised page shows red rulings
    // from top to bottom.
    if (args.contains("")) {
        // Rasterises the page at 36 dpi into a single p.png.
        QProcess::execute("pdftoppm", {"-png", "-r", "36", "-singlefile", out, dir.filePath("p")});
        const QImage page(dir.filePath("p.png"));
        int redRows = 0;
        // Samples one column at a quarter of the width. A green channel under 200 counts as ruling
        // ink on the white page.
        for (int y = 0; y < page.height(); ++y) redRows += page.pixelColor(page.width() / 4, y).green() < 200;
        QVERIFY2(redRows >= 20, qPrintable(QString::number(redRows)));  // 4 lines a row, 5 rows or more
    }
}

// A render, the commonest command, starts in about the time Qt itself
// takes: the network, the zip library and the widgets are loaded only by
// what needs them (a download, an extraction, the screens).
void RenderCommandTest::renderLoadsOnlyWhatItUses() {
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With LD_DEBUG=files the glibc dynamic loader writes every library it opens to stderr, which
    // the checks below read.
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    const CommandResult r =
        runBinary(dir.filePath("home"), {"render", "--text", "abc", "-o", dir.filePath("a.pdf")}, env);
    QCOMPARE(r.code, 0);
    // The loader names every file it opens; the core must be among them,
    // or this test sees nothing.
    QVERIFY(r.err.contains(QLatin1String("file=libcopybook_core.so")));
    // None of these libraries may be opened for a plain render to PDF.
    for (const char* library : {"libQt6Network", "libzip", "libcopybook_fetch", "libQt6Widgets", "libkrb5"})
        QVERIFY2(!r.err.contains(QLatin1String("file=") + QLatin1String(library)), library);
}

// Each row renders once on the platform the command chooses and once on offscreen, and the two
// outputs are compared.
void RenderCommandTest::headlessStartDrawsTheSameSheet_data() {
    QTest::addColumn<QStringList>("args");
    // The Chinese text row expects the command itself to choose offscreen.
    QTest::addColumn<QString>("platform");  // the one the command picks itself
    const QStringList text{"--text", "Write each letter slowly, and let your hand learn it: 1, 2, 3!"};
    QTest::newRow("PDF") << text + QStringList{"-o", "@out.pdf"} << "copybook-headless";
    QTest::newRow("PDF on paper") << text + QStringList{"--paper", "a4", "-o", "@out.pdf"}
                                  << "copybook-headless";
    QTest::newRow("PNG") << text +
                                QStringList{"--ruling", "letter-grid", "--mode", "copying", "-o", "@out.png"}
                         << "copybook-headless";
    QTest::newRow("font file") << QStringList{"--font", "@sans.ttf", "--text", "Hello", "-o", "@out.pdf"}
                               << "copybook-headless";
    QTest::newRow("Chinese text") << QStringList{"--text", "abc \u6C38", "-o", "@out.png"} << "offscreen";
}

// A user's render starts on the platform the command picks; the sheet must
// not depend on that choice: the same text boxes in the PDF, the same pixels.
void RenderCommandTest::headlessStartDrawsTheSameSheet() {
    QFETCH(QStringList, args);
    QFETCH(QString, platform);
    QTemporaryDir dir;
    // Runs one render with "@" arguments placed in the given subfolder, such as "@out.pdf"
    // becoming own/out.pdf, and returns the result.
    auto render = [&](const QString& name, const QProcessEnvironment& env) {
        QStringList a = args;
        for (QString& arg : a) {
            if (!arg.startsWith('@')) continue;
            arg = dir.filePath(name + arg.mid(1));
            // "@sans.ttf": a font file, the footer's sans.
            if (arg.endsWith(".ttf")) QFile::copy(":/fonts/FooterSans-Regular.ttf", arg);
        }
        const CommandResult r = runBinary(dir.filePath("home"), QStringList{"render"} + a, env);
        if (r.code != 0) qWarning() << r.err;
        return r;
    };
    QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
    // Removing QT_QPA_PLATFORM lets the command choose. qt.qpa.plugin=true makes Qt log which
    // platform plugin it loaded, which the check below reads.
    own.remove("QT_QPA_PLATFORM");
    own.insert("QT_LOGGING_RULES", "qt.qpa.plugin=true");
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert("QT_QPA_PLATFORM", "offscreen");
    // The same file names in two folders: a PDF's title names the font file.
    QVERIFY(QDir(dir.path()).mkpath("own") && QDir(dir.path()).mkpath("offscreen"));
    const CommandResult picked = render("own/", own);
    QCOMPARE(picked.code, 0);
    QVERIFY2(picked.err.contains(QStringLiteral("loaded Qt platform plugin \"%1\"").arg(platform)),
             qPrintable(picked.err));
    QCOMPARE(render("offscreen/", offscreen).code, 0);

    const QString own1 = dir.filePath("own/out.pdf"), off1 = dir.filePath("offscreen/out.pdf");
    // PDF rows are compared by word boxes and font lists; PNG rows are compared pixel for pixel.
    if (QFile::exists(own1)) {
        // Every word and its box (the header holds the time of writing).
        auto words = [](const QString& pdf) {
            // -bbox writes one "<word" line per word with its box. Keeping only those drops other
            // lines, such as the header.
            return toolOutput("pdftotext", {"-bbox", pdf, "-"}).split('\n').filter("<word ");
        };
        const QStringList boxes = words(own1);
        QVERIFY(!boxes.isEmpty());
        QCOMPARE(boxes, words(off1));
        // Both runs must embed the same fonts, as listed by pdffonts.
        QCOMPARE(toolOutput("pdffonts", {own1}), toolOutput("pdffonts", {off1}));
    } else {
        const QImage ownImage(dir.filePath("own/out.png")), offImage(dir.filePath("offscreen/out.png"));
        QVERIFY(!ownImage.isNull());
        QCOMPARE(ownImage.size(), offImage.size());
        // QImage equality compares every pixel, not only the size.
        QVERIFY(ownImage == offImage);
    }
}

// Each row gives an option and the configuration keys it stands for. drawsDifferently marks
// options whose effect shows in this small render.
void RenderCommandTest::worksheetOptionsAreConfigurationKeys_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("drawsDifferently");  // from the plain sheet
    QTest::newRow("--line-color") << QStringList{"--line-color", "888888"}
                                  << R"({"lineColorHex": "888888", "patternLineColorHex": "888888"})" << true;
    QTest::newRow("--lines print") << QStringList{"--lines", "print"} << R"({"lines": "print"})" << true;
    QTest::newRow("--slant-angle") << QStringList{"--ruling", "slant", "--slant-angle", "70"}
                                   << R"({"lineType": "slant", "slantAngle": 70})" << true;
    QTest::newRow("--slant-angle auto") << QStringList{"--ruling", "slant", "--slant-angle", "auto"}
                                        << R"({"lineType": "slant", "slantAngle": "auto"})" << false;
    QTest::newRow("--footer none") << QStringList{"--footer", "none"} << R"({"footer": "none"})" << true;
    QTest::newRow("--fill") << QStringList{"--fill", "page"} << R"({"fill": "page"})" << false;
    QTest::newRow("--repeat") << QStringList{"--repeat", "3"} << R"({"repeat": 3})" << false;
    QTest::newRow("--practice-rows") << QStringList{"--practice-rows", "2"} << R"({"practiceRows": 2})"
                                     << false;
    QTest::newRow("--trace-style") << QStringList{"--trace-style", "outline"}
                                   << R"({"traceStyle": "outline"})" << false;
    QTest::newRow("--header, --title") << QStringList{"--header", "name-date", "--title", "Week 3"}
                                       << R"({"header": "name-date", "title": "Week 3"})" << false;
}

// Each worksheet option draws what its configuration key draws; those that
// draw something of their own change the sheet.
void RenderCommandTest::worksheetOptionsAreConfigurationKeys() {
    QFETCH(QStringList, args);
    QFETCH(QString, config);
    QFETCH(bool, drawsDifferently);
    QTemporaryDir dir;
    writeFile(dir.filePath("c.json"), config.toUtf8());
    // Renders "mnru" at width 300 and scale 1. The file is named by a hash of the extra arguments,
    // so each variant keeps its own file.
    auto png = [&](const QStringList& extra) {
        const QString out = dir.filePath(QString::number(qHash(extra.join('|'))) + ".png");
        const CommandResult r = runBinary(
            dir.filePath("home"),
            QStringList{"render", "--text", "mnru", "--width", "300", "--scale", "1", "-o", out} + extra);
        // Any stderr is logged even on success, which helps explain a mismatch below.
        if (r.code != 0 || !r.err.isEmpty()) qWarning() << r.err;
        return r.code == 0 ? QImage(out) : QImage();
    };
    const QImage byOption = png(args);
    QVERIFY(!byOption.isNull());
    // The configuration file alone must give exactly the image the options give.
    QCOMPARE(png({"--config", dir.filePath("c.json")}), byOption);
    // Marked rows must differ from a render with neither option nor key.
    if (drawsDifferently) QVERIFY(png({}) != byOption);
}

// The rulings whose lines were checked for the line colour.
void RenderCommandTest::lineColourReachesEveryLine_data() {
    QTest::addColumn<QString>("ruling");
    for (const char* ruling :
         {"four-line", "four-line-dashed", "letter-grid", "three-line", "six-line-shaded", "slant-shaded"})
        QTest::newRow(ruling) << ruling;
}

// A grey line colour leaves no pink on the sheet: the four-line baseline
// takes it too.
void RenderCommandTest::lineColourReachesEveryLine() {
    QFETCH(QString, ruling);
    QTemporaryDir dir;
    const QString out = dir.filePath("grey.png");
    const CommandResult r =
        runBinary(dir.filePath("home"), {"render", "--text", "mnru", "--ruling", ruling, "--line-color",
                                         "888888", "--footer", "none", "--scale", "1", "-o", out});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // Converted to RGB32 so pixelColor reads the same channels whatever format the file was saved
    // in.
    const QImage png = QImage(out).convertToFormat(QImage::Format_RGB32);
    int pink = 0, grey = 0;
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            const QColor c = png.pixelColor(x, y);
            // A pixel counts as pink when red beats green by more than 24; a grey line colour
            // leaves none.
            pink += c.red() > c.green() + 24;
            // Near-neutral pixels darker than 200 in red count as grey; 888888 is 136 in each
            // channel.
            grey += c.red() < 200 && qAbs(c.red() - c.green()) <= 2 && qAbs(c.red() - c.blue()) <= 2;
        }
    }
    QCOMPARE(pink, 0);
    // More grey pixels than one row of the image holds, so the rulings were drawn in grey.
    QVERIFY(grey > png.width());  // the lines are there
}

// Two papers, each with a different mode.
void RenderCommandTest::footerNeverCostsAPage_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("mode");
    QTest::newRow("A4 tracing") << "a4"
                                << "tracing";
    QTest::newRow("letter copying") << "letter"
                                    << "copying";
}

// Texts of every length up to two pages: as many pages with the footer as
// without, and a note whenever it had to be left out.
void RenderCommandTest::footerNeverCostsAPage() {
    QFETCH(QString, paper);
    QFETCH(QString, mode);
    QTemporaryDir dir;
    // Renders lines of "mum" with line breaks kept and returns the PDF's page count from pdfinfo.
    // The file is named after the footer value, and stderr is written back through err.
    auto pagesOf = [&](int lines, const QString& footer, QString* err) {
        const QString out = dir.filePath(footer + ".pdf");
        const CommandResult r = runBinary(
            dir.filePath("home"), {"render", "--text", QStringList(lines, "mum").join('\n'), "--keep-lines",
                                   "--paper", paper, "--mode", mode, "--footer", footer, "-o", out});
        *err = r.err;
        const QString info = toolOutput("pdfinfo", {out});
        return QRegularExpression("Pages: +(\\d+)").match(info).captured(1).toInt();
    };
    int lastPages = 0;
    QString err;
    // Adds one line at a time until the footerless PDF reaches 3 pages, so every length up to two
    // full pages is checked.
    for (int lines = 1; lastPages < 3; ++lines) {
        const int without = pagesOf(lines, "none", &err);
        // Without the footer there is never a note on stderr.
        QVERIFY2(err.isEmpty(), qPrintable(err));
        const int with = pagesOf(lines, "app", &err);
        QVERIFY2(without >= 1 && with == without,
                 qPrintable(QStringLiteral("%1 lines: %2 pages with the footer, %3 "
                                           "without")
                                .arg(lines)
                                .arg(with)
                                .arg(without)));
        // When the footer would cost a page it is left out, and stderr says so.
        QVERIFY2(err.isEmpty() || err.contains("the footer is left out"), qPrintable(err));
        lastPages = without;
    }
}

// Names with letters a school face lacks: those letters come from the
// bundled handwriting face, and no CJK face is in the file.
void RenderCommandTest::accentedNamesInAHandwritingFace() {
    QTemporaryDir dir;
    // A school face file from the font server's node_modules in the source tree; the message below
    // tells how to fetch it.
    const QString school = qEnvironmentVariable("COPYBOOK_SOURCE_DIR") +
                           "/tools/fontserver/node_modules/@fontsource/edu-nsw-act-foundation/files/"
                           "edu-nsw-act-foundation-latin-400-normal.woff2";
    QVERIFY2(QFile::exists(school), qPrintable(school + " is missing: run scripts/setup"));
    // Names with é, á, í, ë and ễ, letters the tested faces lack.
    const QString names = QStringLiteral("Chlo\u00E9 D\u00E1ith\u00ED Zo\u00EB Nguy\u1EC5n");
    // A school face's file, and a built-in script face (drawn by its stand-in).
    for (const QString& font : {school, QStringLiteral("Snell Roundhand")}) {
        const QString out = dir.filePath("names.pdf");
        const CommandResult r =
            runBinary(dir.filePath("home"), {"render", "--font", font, "--text", names, "-o", out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // The missing letters fall back to the bundled Playwrite GB S face, and stderr says so.
        QVERIFY2(r.err.contains("drawn in Playwrite GB S"), qPrintable(r.err));
        const QString fonts = toolOutput("pdffonts", {out});
        QVERIFY2(fonts.contains("PlaywriteGBS"), qPrintable(fonts));
        // None of these CJK faces may be embedded for Latin letters.
        for (const char* cjk : {"WenQuanYi", "WenQuanYiMicroHei", "Noto Sans CJK", "IPAex", "Maru"})
            QVERIFY2(!fonts.contains(QLatin1String(cjk)), qPrintable(fonts));
        // The extracted text must equal the names exactly, so no letter was dropped or replaced.
        QCOMPARE(toolOutput("pdftotext", {out, "-"}).simplified(), names);
    }
}

// A three-line names file: three sheets from one run, named by the line
// and its number, each with its own name as the text.
void RenderCommandTest::eachLineMakesASheet() {
    QTemporaryDir dir;
    // A CRLF line with ë in UTF-8, a blank line, a name padded with spaces, and a line with path
    // parts.
    writeFile(dir.filePath("class.txt"), "Zo\xC3\xAB\r\n\n  Sam Lee \n../Eve/x\n");
    const CommandResult r =
        runBinary(dir.filePath("home"), {"render", "--each-line", dir.filePath("class.txt"), "--title",
                                         "Sheet {n} of {line}", "-o", dir.filePath("{n}-{line}.pdf")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The blank line is skipped, CR and the padding are trimmed, {n} has two digits, and
    // "../Eve/x" becomes the plain file name "_Eve_x".
    const QStringList expected{dir.filePath("01-Zo\u00EB.pdf"), dir.filePath("02-Sam Lee.pdf"),
                               dir.filePath("03-_Eve_x.pdf")};
    QCOMPARE(r.out.trimmed().split('\n'), expected);
    // Each sheet's text is its line unchanged, "../Eve/x" included.
    const QStringList texts{"Zo\u00EB", "Sam Lee", "../Eve/x"};
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(QFile::exists(expected[i]), qPrintable(expected[i]));
        QCOMPARE(toolOutput("pdftotext", {expected[i], "-"}).simplified(), texts[i]);
    }
    // Nothing outside the folder.
    QVERIFY(!QFile::exists(dir.filePath("../Eve")));
    // Exactly three PDFs, with none left over.
    QCOMPARE(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files).size(), 3);

    // PNGs on paper, into a folder.
    QVERIFY(QDir(dir.path()).mkpath("png"));
    const CommandResult paged =
        runBinary(dir.filePath("home"), {"render", "--each-line", dir.filePath("class.txt"), "--paper", "a4",
                                         "--scale", "0.2", "-o", dir.filePath("png/{line}.png")});
    QVERIFY2(paged.code == 0, qPrintable(paged.err));
    QStringList pngs = QDir(dir.filePath("png")).entryList(QDir::Files);
    pngs.sort();
    // Sorted, because entryList's order is not the order of the names.
    QCOMPARE(pngs, (QStringList{"Sam Lee.png", "Zo\u00EB.png", "_Eve_x.png"}));
}

// Each row is an --each-line run refused as a usage error before any file is written.
void RenderCommandTest::eachLineRefusesWhatWouldClash_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no name in -o") << QByteArray("a\nb\n") << QStringList{"-o", "@dir/x.pdf"}
                                   << "-o must name each file with {line} or {n}";
    QTest::newRow("no -o") << QByteArray("a\nb\n") << QStringList{} << "-o must name each file";
    // {line} alone would write "Sam" twice, so both line numbers are named.
    QTest::newRow("same name twice") << QByteArray("Sam\nAli\nSam\n") << QStringList{"-o", "@dir/{line}.pdf"}
                                     << "lines 1 and 3 would both be written to";
    QTest::newRow("with --text") << QByteArray("a\n") << QStringList{"--text", "x", "-o", "@dir/{n}.pdf"}
                                 << "give --each-line or a text option, not both";
    // Lines that hold only whitespace do not count as lines.
    QTest::newRow("empty file") << QByteArray("\n \n") << QStringList{"-o", "@dir/{n}.pdf"} << "has no lines";
    QTest::newRow("title too long") << QByteArray("a\n") + QByteArray(195, 'b') + "\n"
                                    << QStringList{"--title", "Words: {line}", "-o", "@dir/{n}.pdf"}
                                    << "line 2 makes the title longer than 200 characters";
}

void RenderCommandTest::eachLineRefusesWhatWouldClash() {
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir dir;
    writeFile(dir.filePath("lines.txt"), lines);
    // "@dir" becomes the temporary folder, so -o patterns point inside it.
    for (QString& a : args) a.replace("@dir", dir.path());
    const CommandResult r = runBinary(dir.filePath("home"),
                                      QStringList{"render", "--each-line", dir.filePath("lines.txt")} + args);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(r.out.isEmpty());
    // No PDF may be written for any line, not even for the lines before the clash.
    QCOMPARE(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files), QStringList());
}

// RenderCommandTest is declared with Q_OBJECT in this .cpp file, so its moc output is included
// here. The two test bodies below are ordinary member definitions and still run as slots.
COPYBOOK_TEST_MAIN(RenderCommandTest)
#include "RenderCommandTest.moc"

// Half a million characters at scale 2 would be 27 billion pixels: refused
// from the layout, with what to do instead, and nothing written.
void RenderCommandTest::pngBeyondThePixelBudgetIsRefused() {
    QTemporaryDir dir;
    QString text;
    while (text.size() < 500000) text += QStringLiteral("Practice makes perfect. ");
    writeFile(dir.filePath("long.txt"), text.left(500000).toUtf8());
    const QString out = dir.filePath("long.png");
    const CommandResult r = runBinary(
        dir.filePath("home"), {"render", "--text-file", dir.filePath("long.txt"), "--scale", "2", "-o", out});
    // Exit code 1 rather than the 2 of usage errors: the options are valid, but the export is too
    // large.
    QCOMPARE(r.code, 1);
    // The one-line message gives the limit and both ways out: a PDF, or a smaller scale.
    QVERIFY2(r.err.contains("one PNG export may have") && r.err.contains("export it as a PDF instead") &&
                 r.err.contains("or choose a scale of at most"),
             qPrintable(r.err));
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(r.out.isEmpty());
    // The folder holds only the input file, so no partial PNG was written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"long.txt"});
}

// Progress is checked for PDF and PNG, with and without paper.
void RenderCommandTest::longExportsCountUpOnATerminal_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("pdf") << QStringList{"-o", "@dir/s.pdf"};
    QTest::newRow("png") << QStringList{"--scale", "0.5", "-o", "@dir/s.png"};
    QTest::newRow("pdf on paper") << QStringList{"--paper", "a4", "-o", "@dir/s.pdf"};
    QTest::newRow("png on paper") << QStringList{"--paper", "a4", "--scale", "0.5", "-o", "@dir/s.png"};
}

void RenderCommandTest::longExportsCountUpOnATerminal() {
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    for (QString& a : args) a.replace("@dir", dir.path());
    // The streams write straight into r.out and r.err, so the result can be read after the call.
    CommandResult r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    QString text;
    while (text.size() < 3000) text += QStringLiteral("Practice makes perfect. ");
    // What the command sees when its error stream is a terminal.
    cli::CommandContext context{QStringList{"--text", text} + args, out, err, true, commandServices()};
    r.code = cli::runRender(context);
    out.flush();
    err.flush();
    QCOMPARE(r.code, cli::kExitOk);
    // Each update starts with a carriage return so the terminal overwrites it. The last says 100%
    // and ends the line.
    QVERIFY2(r.err.startsWith("\rrendering ") && r.err.endsWith("rendering 100%\n"), qPrintable(r.err));
    // More than one update, so the count rose during the render rather than being printed once at
    // the end.
    QVERIFY2(r.err.count("\rrendering ") > 1, qPrintable(r.err));
}
