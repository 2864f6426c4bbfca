#include "CommandRunner.h"
#include "TestMain.h"
#include "model/BookConfig.h"

#include <QJsonDocument>
#include <cmath>
#include <QProcess>
#include <QRegularExpression>

using namespace copybook;

namespace {


QString tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class RenderCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY2(QFile::exists(qEnvironmentVariable("COPYBOOK_BINARY")), "run under ctest"); }
    void badInput_data();
    void badInput();
    void pdfFromOptions();
    void pngSizeFollowsWidthAndScale();
    void defaultOutputIsReplaced();
    void helpAndVersion();

private:
    QTemporaryDir m_dir;
};

void RenderCommandTest::badInput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("config");  // written to config.json when not empty
    QTest::addColumn<QString>("messagePart");
    QJsonObject good = BookConfig::makeDefault(true).toJson();
    QJsonObject noUnsymbol = good;
    noUnsymbol.remove("unsymbolSubtextArray");
    QJsonObject ten = good;
    ten.insert("lineType", 10);
    const QString cfg = QStringLiteral("--config");
    QTest::newRow("missing key") << QStringList{cfg, "@config"} << QString(QJsonDocument(noUnsymbol).toJson())
                                 << "missing key \"unsymbolSubtextArray\"";
    QTest::newRow("lineType 10") << QStringList{cfg, "@config"} << QString(QJsonDocument(ten).toJson())
                                 << "\"lineType\" 10 is not a ruling style";
    QTest::newRow("not JSON") << QStringList{cfg, "@config"} << "{ nope" << "is not valid JSON";
    QTest::newRow("no such config") << QStringList{cfg, "/nonexistent/x.json"} << "" << "cannot read /nonexistent/x.json";
    QTest::newRow("unknown ruling") << QStringList{"--ruling", "zigzag"} << "" << "unknown --ruling \"zigzag\"";
    QTest::newRow("bad colour") << QStringList{"--line-color", "red"} << "" << "--line-color must be a hex colour";
    QTest::newRow("opacity range") << QStringList{"--text-opacity", "1.5"} << "" << "--text-opacity must be a number from 0 to 1";
    QTest::newRow("bad offset") << QStringList{"--offset", "3"} << "" << "--offset must be two numbers X,Y";
    QTest::newRow("bad mode") << QStringList{"--mode", "dance"} << "" << "--mode must be tracing or copying";
    QTest::newRow("wider than a PDF page may be") << QStringList{"--width", "20000"} << "" << "--width must be a number from 16 to 14400";
    QTest::newRow("zero size") << QStringList{"--size", "0"} << "" << "--size must be a number";
    QTest::newRow("unknown option") << QStringList{"--colour", "x"} << "" << "Unknown option 'colour'";
    QTest::newRow("wrong extension") << QStringList{"-o", "@dir/out.gif"} << "" << "must end in .pdf or .png";
    QTest::newRow("unknown font") << QStringList{"--font", "No Such Face 42"} << "" << "No Such Face 42";
    QTest::newRow("both texts") << QStringList{"--text", "a", "--text-file", "x"} << "" << "not both";
}

void RenderCommandTest::badInput() {
    QFETCH(QStringList, args);
    QFETCH(QString, config);
    QFETCH(QString, messagePart);
    QTemporaryDir dir;
    const QString configPath = dir.filePath("config.json");
    if (!config.isEmpty()) writeFile(configPath, config.toUtf8());
    for (QString& a : args) a.replace("@config", configPath).replace("@dir", dir.path());
    if (!args.contains("-o")) args << "-o" << dir.filePath("out.pdf");
    const CommandResult r = runBinary(dir.filePath("home"), QStringList{"render"} + args);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(messagePart), qPrintable(r.err));
    QCOMPARE(r.err.count('\n'), 1);  // one line
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("out.pdf")));
    QVERIFY(!QFile::exists(dir.filePath("out.gif")));
}

void RenderCommandTest::pdfFromOptions() {
    QTemporaryDir dir;
    writeFile(dir.filePath("text.txt"), "Tall ships, calm seas.\nGood winds!\n");
    const QString out = dir.filePath("sheet.pdf");
    const CommandResult r = runBinary(dir.filePath("home"), {"render", "--text-file", dir.filePath("text.txt"), "--no-punctuation",
                                                     "--ruling", "xuxiangezi", "--row-height", "40", "--line-color", "#00f",
                                                     "--offset", "12,-3", "--width", "500", "-o", out});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.out.trimmed(), out);
    const QString text = tool("pdftotext", {out, "-"}).simplified();
    // The line break goes (it joins "seas." and "Good"), then "," and "." are hidden.
    QVERIFY2(text.startsWith("Tall ships calm seasGood winds!"), qPrintable(text));
    QVERIFY(tool("pdffonts", {out}).contains("PlaywriteGBS"));
    QVERIFY(tool("pdfinfo", {out}).contains(QRegularExpression("Page size: +500 x ")));
}

void RenderCommandTest::pngSizeFollowsWidthAndScale() {
    QTemporaryDir dir;
    const QString out = dir.filePath("sheet.png");
    const CommandResult r = runBinary(dir.filePath("home"), {"render", "--text", "abc", "--row-height", "40", "--width", "300",
                                                     "--scale", "1.5", "--no-footer", "--background", "FFFF00", "-o", out});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QImage png(out);
    QCOMPARE(png.width(), 450);
    // One line of text, R + E high, plus a quarter row; no footer.
    const double R = measuredLineHeight(textFontFor(QStringLiteral("Italic Four"), 40));
    QCOMPARE(png.height(), qCeil((R + std::ceil(R * 2 / 3) + std::ceil(R / 4)) * 1.5));
    QCOMPARE(png.pixelColor(440, png.height() - 2), QColor(255, 255, 0));
}

void RenderCommandTest::defaultOutputIsReplaced() {
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    for (int i = 0; i < 2; ++i) {
        const CommandResult r = runBinary(home, {"render", "--text", QStringLiteral("run %1").arg(i)});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out.trimmed(), home + "/tmp/Italic Four.pdf");
    }
    QCOMPARE(QDir(home + "/tmp").entryList(QDir::Files), QStringList{"Italic Four.pdf"});
    QVERIFY(tool("pdftotext", {home + "/tmp/Italic Four.pdf", "-"}).contains("run 1"));
}

void RenderCommandTest::helpAndVersion() {
    QTemporaryDir dir;
    const CommandResult v = runBinary(dir.path(), {"--version"});
    QCOMPARE(v.code, 0);
    QVERIFY(v.out.startsWith("copybook "));
    const CommandResult h = runBinary(dir.path(), {"render", "--help"});
    QCOMPARE(h.code, 0);
    for (const char* option : {"--text-file", "--ruling", "--row-height", "--no-footer", "--scale"})
        QVERIFY2(h.out.contains(option), option);
    const CommandResult unknown = runBinary(dir.path(), {"paint"});
    QCOMPARE(unknown.code, 2);
    QVERIFY(unknown.err.contains("unknown command 'paint'"));
}

COPYBOOK_TEST_MAIN(RenderCommandTest)
#include "RenderCommandTest.moc"
