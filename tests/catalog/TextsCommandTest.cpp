/*
 * Tests the "texts" command. Most calls run in-process through runTexts in the test's own home;
 * the binary is used for a prepared liked store and for the real-executable check. JSON output is
 * decoded back into Content lists to check categories, ranking and whole texts. Bad input must
 * exit with code 2, print nothing to stdout and write one error line.
 */
#include "CommandRunner.h"
#include "TestMain.h"
#include "app/cli/TextsCommand.h"
#include "core/model/Content.h"
#include "core/model/JsonLoader.h"
#include "core/platform/AppPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

using namespace copybook;

namespace {

// In-process, in the test's own home.
CommandResult runTexts(const QStringList& args) { return runInProcess(&cli::runTexts, args); }

// A decode error is only logged. The list is returned as is, so the comparison that follows
// reports the failure.
QList<Content> jsonTexts(const QString& out) {
    QString error;
    const QList<Content> list = decodeJsonArray<Content>(out.toUtf8(), &error);
    if (!error.isEmpty()) qWarning() << error;
    return list;
}

}  // namespace

class TextsCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // First of all: the liked store reads its file once, when first used.
    void likedReadsTheStore() {
        Content mine;
        mine.title = QStringLiteral("My line");
        mine.content = QStringLiteral("Practice makes perfect");
        // The author is whatever "custom" translates to in English. It must survive a write to
        // disk and a JSON round trip unchanged.
        mine.author = qtTrId("custom");
        const QJsonArray stored{mine.toJson()};
        // A new process on a home whose liked list is already on disk.
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("Documents"))));
        // Written where the store expects its liked list inside the home given to the binary.
        QFile f(home.filePath(QStringLiteral("Documents/hzcontent_list.dat")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(stored).toJson());
        f.close();
        const CommandResult r = runBinary(home.path(), {QStringLiteral("texts"), QStringLiteral("--category"),
                                                        QStringLiteral("liked"), QStringLiteral("--json")});
        QCOMPARE(r.code, 0);
        QCOMPARE(jsonTexts(r.out), QList<Content>{mine});
    }

    void searchRanksLikeTheLibrary() {
        const CommandResult r =
            runTexts({QStringLiteral("--category"), QStringLiteral("poesy"), QStringLiteral("--search"),
                      QStringLiteral("rose"), QStringLiteral("--json")});
        QCOMPARE(r.code, 0);
        const QList<Content> texts = jsonTexts(r.out);
        QVERIFY(texts.size() >= 2);
        // Titles containing "rose" come before texts that only mention it.
        QCOMPARE(texts.at(0).title, QStringLiteral("The Sick Rose"));
        QCOMPARE(texts.at(1).title, QStringLiteral("A Red, Red Rose"));
        // Every text after the first two must lack "rose" in its title. That confirms exactly two
        // title hits among the shipped poems.
        for (qsizetype i = 2; i < texts.size(); ++i)
            QVERIFY2(!texts.at(i).title.contains(QStringLiteral("rose"), Qt::CaseInsensitive),
                     qPrintable(texts.at(i).title));
        // A search that finds texts writes nothing to stderr.
        QVERIFY(r.err.isEmpty());
    }

    void everyCategoryByDefault() {
        const CommandResult r = runTexts({});
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A lower bound summed over categories, including the three built-in alphabet texts.
        QVERIFY(lines.size() >= 29 + 3 + 23);
        // Each line names its category; the categories come in the library's order.
        const auto firstOf = [&lines](const char* category) {
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (lines[i].startsWith(QLatin1String(category))) return i;
            return qsizetype(-1);
        };
        const qsizetype poems = firstOf("poesy");
        QVERIFY(poems >= 0 && poems < firstOf("alphabet") && firstOf("alphabet") < firstOf("lyric"));
        QVERIFY(lines[poems].contains(QStringLiteral("The Tyger")));
        QVERIFY(lines[poems].contains(QStringLiteral("William Blake")));
        QVERIFY(lines[poems].contains(QStringLiteral("Tyger Tyger, burning bright")));
        // In a fresh home the liked category is empty, so lyric is both the last category and the
        // last line.
        QVERIFY(lines.last().startsWith(QStringLiteral("lyric")));
        // One category: no category column.
        const CommandResult one = runTexts({QStringLiteral("--category"), QStringLiteral("POEMS")});
        QCOMPARE(one.code, 0);
        QVERIFY(one.out.startsWith(QStringLiteral("The Tyger")));
    }

    void searchEveryCategory_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("err");
        // With no --category, every category is searched and hits are listed in category order, so
        // the song comes after the poems.
        QTest::newRow("poem and song") << QStringList{QStringLiteral("--search"), QStringLiteral("lamb")}
                                       << QStringList{QStringLiteral("The Lamb"), QStringLiteral("The Tyger"),
                                                      QStringLiteral("Mary Had a Little Lamb")}
                                       << QString();
        // An empty result still exits with 0. The stderr message names the category searched, or
        // says "any category" when none was given.
        QTest::newRow("nothing anywhere")
            << QStringList{QStringLiteral("--search"), QStringLiteral("zebra")} << QStringList{}
            << QStringLiteral("copybook texts: no text matches \"zebra\" in any category\n");
        QTest::newRow("nothing in one")
            << QStringList{QStringLiteral("--search"), QStringLiteral("zebra"), QStringLiteral("--category"),
                           QStringLiteral("lyric")}
            << QStringList{} << QStringLiteral("copybook texts: no text matches \"zebra\" in lyric\n");
    }
    void searchEveryCategory() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, titles);
        QFETCH(QString, err);
        const CommandResult r = runTexts(args + QStringList{QStringLiteral("--json")});
        QCOMPARE(r.code, 0);
        QStringList got;
        for (const Content& c : jsonTexts(r.out)) got << c.title;
        QCOMPARE(got, titles);
        QCOMPARE(r.err, err);
    }

    // A keyword with a space matches as one phrase. --full prints a "Title (Author) [category]"
    // header, then the whole text with its stanza break kept.
    void fullShowsWholeTexts() {
        const CommandResult r =
            runTexts({QStringLiteral("--search"), QStringLiteral("the eagle"), QStringLiteral("--full")});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("The Eagle (Alfred, Lord Tennyson) [poesy]\n"
                                       "He clasps the crag with crooked hands;\n"
                                       "Close to the sun in lonely lands,\n"
                                       "Ring'd with the azure world, he stands.\n\n"
                                       "The wrinkled sea beneath him crawls;\n"
                                       "He watches from his mountain walls,\n"
                                       "And like a thunderbolt he falls.\n"));
    }

    void badInput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown category")
            << QStringList{QStringLiteral("--category"), QStringLiteral("tunes")}
            << QStringLiteral("unknown --category \"tunes\" (one of: liked, poesy, alphabet, lyric)");
        // The error only has to name the option whose value is missing.
        QTest::newRow("missing value") << QStringList{QStringLiteral("--search")} << QStringLiteral("search");
        QTest::newRow("stray argument")
            << QStringList{QStringLiteral("rose")} << QStringLiteral("unexpected argument");
    }
    void badInput() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const CommandResult r = runTexts(args);
        // Usage errors exit with 2 and leave stdout empty. Exactly one newline means a single
        // error line.
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    // The real binary knows the command.
    void binary() {
        const QString binary = qEnvironmentVariable("COPYBOOK_BINARY");
        // Skipped unless COPYBOOK_BINARY names an existing file. The run uses a fresh home of its
        // own.
        if (!QFile::exists(binary)) QSKIP("run under ctest to use the copybook binary");
        QTemporaryDir home;
        const CommandResult r = runBinary(home.path(), {"texts", "--category", "alphabet", "--json"});
        QCOMPARE(r.code, 0);
        const QList<Content> texts = jsonTexts(r.out);
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.at(0).content, QStringLiteral("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"));
    }
};

COPYBOOK_TEST_MAIN(TextsCommandTest)
#include "TextsCommandTest.moc"
