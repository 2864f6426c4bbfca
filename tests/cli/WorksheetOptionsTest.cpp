/*
 * Checks the render command's worksheet options. Each case parses arguments with the render option
 * set, applies them to a starting Worksheet, and compares the keys the worksheet writes, as
 * compact JSON. Good values must give exactly the expected keys and leave the error empty. Bad
 * values must give an empty result and a one-line message containing the expected text. Further
 * cases check that options override a worksheet filled as a configuration file would be, and that
 * the help text names every choice.
 */
#include "TestMain.h"
#include "app/cli/RenderOptionList.h"
#include "app/cli/WorksheetOptions.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>

using namespace copybook;
using namespace copybook::cli;

namespace {

// The worksheet keys a set of render options writes, as compact JSON.
QString worksheetOf(const QStringList& args, const Worksheet& start, QString* error) {
    // The parser must know the render options before parsing, or every worksheet flag would be
    // rejected as unknown.
    QCommandLineParser parser;
    addRenderOptions(parser);
    // A program name goes first because QCommandLineParser treats the first argument as the
    // executable and skips it.
    if (!parser.parse(QStringList{QStringLiteral("copybook render")} + args)) {
        *error = parser.errorText();
        return {};
    }
    // The caller's starting worksheet is copied, so options write over the copy and the start can
    // be reused across calls.
    Worksheet w = start;
    // On a rejected value the worksheet is discarded, and only the error string carries the
    // result.
    if (!applyWorksheetOptions(parser, w, error)) return {};
    QJsonObject o;
    w.writeInto(o);
    // The compact form has no spaces or newlines, so expected strings can be written inline.
    // QJsonObject sorts its keys, which is why "all at once" expects fill, header, lines, repeat,
    // title, traceStyle in that order.
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

}  // namespace

class WorksheetOptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void optionsSetTheirKeys_data();
    void optionsSetTheirKeys();
    void badValues_data();
    void badValues();
    void optionsOverAConfiguration();
    void helpListsTheNames();
};

void WorksheetOptionsTest::optionsSetTheirKeys_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("json");
    // With no options the worksheet writes no keys, so an unset field is absent rather than
    // written with a default.
    QTest::newRow("nothing") << QStringList{} << "{}";
    QTest::newRow("fill row") << QStringList{"--fill", "row"} << R"({"fill":"row"})";
    // Choice values are matched regardless of case and written lowercased: "PAGE" gives "page",
    // and "Auto" later gives "auto".
    QTest::newRow("fill PAGE") << QStringList{"--fill", "PAGE"} << R"({"fill":"page"})";
    QTest::newRow("repeat") << QStringList{"--repeat", "3"} << R"({"repeat":3})";
    // 50 is the top of the --repeat range; 51 is rejected in badValues.
    QTest::newRow("repeat at most") << QStringList{"--repeat", "50"} << R"({"repeat":50})";
    // Zero practice rows is accepted, unlike zero repeats.
    QTest::newRow("practice rows 0") << QStringList{"--practice-rows", "0"} << R"({"practiceRows":0})";
    QTest::newRow("practice rows 2") << QStringList{"--practice-rows", "2"} << R"({"practiceRows":2})";
    for (const char* style : {"solid", "dotted", "outline", "fade"})
        QTest::newRow(style) << QStringList{"--trace-style", style}
                             << QStringLiteral(R"({"traceStyle":"%1"})").arg(style);
    QTest::newRow("header") << QStringList{"--header", "name-date"} << R"({"header":"name-date"})";
    // The title passes through unchanged; its quotes are escaped only by the JSON writer.
    QTest::newRow("title") << QStringList{"--title", "Week 3: \"w\" words"}
                           << R"({"title":"Week 3: \"w\" words"})";
    QTest::newRow("footer app") << QStringList{"--footer", "app"} << R"({"footer":"app"})";
    QTest::newRow("footer none") << QStringList{"--footer", "none"} << R"({"footer":"none"})";
    // --no-footer writes the same key as --footer none. Giving both with "none" agrees and is
    // accepted, while --footer app with --no-footer is rejected.
    QTest::newRow("--no-footer") << QStringList{"--no-footer"} << R"({"footer":"none"})";
    QTest::newRow("both say none") << QStringList{"--no-footer", "--footer", "none"}
                                   << R"({"footer":"none"})";
    QTest::newRow("lines print") << QStringList{"--lines", "print"} << R"({"lines":"print"})";
    // Fractions are kept and both ends, 45 and 80, are accepted; whole angles print without a
    // decimal point.
    QTest::newRow("slant 62.5") << QStringList{"--slant-angle", "62.5"} << R"({"slantAngle":62.5})";
    QTest::newRow("slant 45") << QStringList{"--slant-angle", "45"} << R"({"slantAngle":45})";
    QTest::newRow("slant 80") << QStringList{"--slant-angle", "80"} << R"({"slantAngle":80})";
    QTest::newRow("slant auto") << QStringList{"--slant-angle", "Auto"} << R"({"slantAngle":"auto"})";
    QTest::newRow("all at once") << QStringList{"--fill",        "page",     "--repeat", "2",
                                                "--trace-style", "dotted",   "--header", "name-date",
                                                "--title",       "Spelling", "--lines",  "print"}
                                 << R"({"fill":"page","header":"name-date","lines":"print","repeat":2,)"
                                    R"("title":"Spelling","traceStyle":"dotted"})";
}

void WorksheetOptionsTest::optionsSetTheirKeys() {
    QFETCH(QStringList, args);
    QFETCH(QString, json);
    QString error;
    // Every case starts from an empty Worksheet, so the JSON holds only what the options write.
    QCOMPARE(worksheetOf(args, Worksheet{}, &error), json);
    // A failure would also return an empty string, so the error is checked on its own and printed
    // when not empty.
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void WorksheetOptionsTest::badValues_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // Unknown choices echo the value in quotes and list the allowed ones.
    QTest::newRow("fill") << QStringList{"--fill", "column"}
                          << "unknown --fill \"column\" (one of: row, page)";
    QTest::newRow("repeat 0") << QStringList{"--repeat", "0"}
                              << "--repeat must be a whole number from 1 to 50";
    QTest::newRow("repeat 51") << QStringList{"--repeat", "51"}
                               << "--repeat must be a whole number from 1 to 50";
    // The expected text is a prefix of the range message, so this row passes whether or not the
    // range is added.
    QTest::newRow("repeat 2.5") << QStringList{"--repeat", "2.5"} << "--repeat must be a whole number";
    QTest::newRow("practice rows -1")
        << QStringList{"--practice-rows", "-1"} << "--practice-rows must be a whole number from 0 to 8";
    QTest::newRow("practice rows 9") << QStringList{"--practice-rows", "9"}
                                     << "--practice-rows must be a whole number from 0 to 8";
    QTest::newRow("trace style") << QStringList{"--trace-style", "dashed"}
                                 << "unknown --trace-style \"dashed\" (one of: solid, dotted, outline, fade)";
    QTest::newRow("header") << QStringList{"--header", "name"}
                            << "unknown --header \"name\" (one of: name-date)";
    QTest::newRow("footer") << QStringList{"--footer", "qr"} << "unknown --footer \"qr\" (one of: app, none)";
    QTest::newRow("footer and no-footer")
        << QStringList{"--footer", "app", "--no-footer"} << "give --footer or --no-footer, not both";
    QTest::newRow("lines") << QStringList{"--lines", "grey"} << "unknown --lines \"grey\" (one of: print)";
    // --lines and --line-color are refused together, whatever their values.
    QTest::newRow("lines and a colour") << QStringList{"--lines", "print", "--line-color", "888888"}
                                        << "give --lines or --line-color, not both";
    QTest::newRow("slant 44") << QStringList{"--slant-angle", "44"}
                              << "--slant-angle must be auto or degrees from 45 to 80, not \"44\"";
    // These rows match only part of the message; the full sentence is fixed by the "slant 44" row.
    QTest::newRow("slant 81") << QStringList{"--slant-angle", "81"} << "from 45 to 80";
    QTest::newRow("slant word") << QStringList{"--slant-angle", "steep"} << "not \"steep\"";
    // A not-a-number value is refused like a word, with its text echoed.
    QTest::newRow("slant nan") << QStringList{"--slant-angle", "nan"} << "not \"nan\"";
    // 201 characters is one over the limit.
    QTest::newRow("long title") << QStringList{"--title", QString(201, 'a')}
                                << "--title must be at most 200 characters";
}

void WorksheetOptionsTest::badValues() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QString error;
    QCOMPARE(worksheetOf(args, Worksheet{}, &error), QString());
    // The check uses contains rather than equality, so rows may give only part of a message.
    QVERIFY2(error.contains(message), qPrintable(error));
    // The message must fit on one line of output.
    QVERIFY(!error.contains('\n'));
}

// A configuration file's keys stay unless an option says otherwise.
void WorksheetOptionsTest::optionsOverAConfiguration() {
    // Fields set directly take the place of values read from a configuration file.
    Worksheet fromFile;
    fromFile.repeat = 4;
    fromFile.slantAuto = true;
    fromFile.footer = Worksheet::Footer::none;
    fromFile.patternLineColorHex = QStringLiteral("123456");
    QString error;
    // Only traceStyle is added; the four preset keys come out unchanged, and slantAuto is written
    // as "slantAngle":"auto".
    QCOMPARE(worksheetOf({"--trace-style", "outline"}, fromFile, &error),
             QString(R"({"footer":"none","patternLineColorHex":"123456","repeat":4,"slantAngle":"auto",)"
                     R"("traceStyle":"outline"})"));
    // A fixed angle replaces auto, footer app replaces none and repeat 1 replaces 4. The preset
    // line colour stays because no --lines is given.
    QCOMPARE(worksheetOf({"--slant-angle", "60", "--footer", "app", "--repeat", "1"}, fromFile, &error),
             QString(R"({"footer":"app","patternLineColorHex":"123456","repeat":1,"slantAngle":60})"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void WorksheetOptionsTest::helpListsTheNames() {
    // The help text must name each choice value and each option that takes one.
    const QString help = describeWorksheetChoices();
    for (const char* name : {"row", "page", "solid", "dotted", "outline", "fade", "name-date", "app", "none",
                             "print", "--fill", "--trace-style", "--header", "--footer", "--lines"})
        QVERIFY2(help.contains(QLatin1String(name)), name);
}

COPYBOOK_TEST_MAIN(WorksheetOptionsTest)
#include "WorksheetOptionsTest.moc"
