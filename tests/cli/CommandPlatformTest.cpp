/*
 * Tests platformForCommand, which chooses the Qt platform plugin for a command before it runs. It
 * expects "copybook-headless" only for render commands whose text, footer and face are all known
 * in advance to be covered by the bundled Latin sans; every other case gets "offscreen". Rows name
 * files with "@" tokens. choice() writes these into the temporary folder and puts the real paths
 * into the arguments, so the function can read their contents.
 */
#include "TestMain.h"
#include "app/cli/CommandPlatform.h"

using namespace copybook::cli;

class CommandPlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choice_data();
    void choice();

private:
    // Holds the files choice() writes; the paths stay valid while the test object lives.
    QTemporaryDir m_dir;
};

void CommandPlatformTest::choice_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("platform");
    // "offscreen" is used whenever the headless case cannot be proven up front.
    const QByteArray headless = "copybook-headless", all = "offscreen";
    // "@latin" / "@chinese" name text files written by the test, "@face.ttf"
    // the footer's sans, which has Latin letters only.
    QTest::newRow("default text") << "render" << QStringList{} << "en" << headless;
    QTest::newRow("text in the face")
        << "render" << QStringList{"--text", "Hello, world! 1-2"} << "en" << headless;
    QTest::newRow("verses keep their breaks")
        << "render" << QStringList{"--text", "a b\nc\r\nd\te", "--keep-lines"} << "en" << headless;
    // The file's contents are checked, not just its name, and the output option does not change
    // the choice.
    QTest::newRow("text file in the face")
        << "render" << QStringList{"--text-file", "@latin", "-o", "x.png"} << "en" << headless;
    QTest::newRow("other options") << "render" << QStringList{"--ruling", "letter-grid", "--mode",
                                                              "copying",  "--paper",     "a4"}
                                   << "en" << headless;
    QTest::newRow("font file") << "render" << QStringList{"--font", "@face.ttf", "--text", "Hello"} << "en"
                               << headless;
    // A character the face lacks is drawn by a face of the machine.
    QTest::newRow("Chinese text") << "render" << QStringList{"--text", "abc 永"} << "en" << all;
    QTest::newRow("Chinese text file") << "render" << QStringList{"--text-file", "@chinese"} << "en" << all;
    // A face the user gives counts only for the characters it covers.
    QTest::newRow("font file without the letters")
        << "render" << QStringList{"--font", "@face.ttf", "--text", "\u0436"} << "en" << all;
    QTest::newRow("emoji") << "render" << QStringList{"--text", "hi \U0001F600"} << "en" << all;
    // The footer's sans is Latin only.
    QTest::newRow("Chinese interface") << "render" << QStringList{"--text", "abc"} << "zh_CN" << all;
    // Faces and texts read later, by the command itself.
    QTest::newRow("another font") << "render" << QStringList{"--font", "Dancing Script", "--text", "abc"}
                                  << "en" << all;
    QTest::newRow("missing font file")
        << "render" << QStringList{"--font", "/nonexistent/x.ttf", "--text", "abc"} << "en" << all;
    // A configuration is read later by the command, so its contents are unknown here.
    QTest::newRow("configuration") << "render" << QStringList{"--config", "x.json"} << "en" << all;
    QTest::newRow("library text") << "render" << QStringList{"--text-from", "Sonnet 18"} << "en" << all;
    // The command reports these; the platform does not matter.
    QTest::newRow("unreadable text file")
        << "render" << QStringList{"--text-file", "/nonexistent"} << "en" << all;
    QTest::newRow("unknown option") << "render" << QStringList{"--colour", "red"} << "en" << all;
    QTest::newRow("help") << "render" << QStringList{"--help"} << "en" << all;
    // Commands other than render always get "offscreen".
    QTest::newRow("fonts") << "fonts" << QStringList{} << "en" << all;
    QTest::newRow("texts") << "texts" << QStringList{} << "en" << all;
}

void CommandPlatformTest::choice() {
    QFETCH(QString, command);
    QFETCH(QStringList, args);
    QFETCH(QString, language);
    QFETCH(QByteArray, platform);
    // The footer sans is read from the bundled resources and written out as "@face.ttf".
    QFile sans(":/fonts/FooterSans-Regular.ttf");
    QVERIFY(sans.open(QIODevice::ReadOnly));
    const QHash<QString, QByteArray> files{{"@latin", "The quick brown fox\njumps over the lazy dog.\n"},
                                           {"@chinese", "The fox \xe6\xb0\xb8\n"},
                                           {"@face.ttf", sans.readAll()}};
    // Iterates by reference so each token is replaced in place. mid(1) drops the "@", giving file
    // names such as "latin" or "face.ttf".
    for (QString& a : args) {
        if (!files.contains(a)) continue;
        const QString path = m_dir.filePath(a.mid(1));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(files.value(a));
        a = path;
    }
    // The interface language is passed too, since a zh_CN interface alone forces "offscreen".
    QCOMPARE(platformForCommand(command, args, language), platform);
}

COPYBOOK_TEST_MAIN(CommandPlatformTest)
#include "CommandPlatformTest.moc"
