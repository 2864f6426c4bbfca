#include "CommandRunner.h"
#include "TestMain.h"
#include "cli/TextsCommand.h"
#include "model/Content.h"
#include "model/JsonLoader.h"
#include "platform/AppPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

using namespace copybook;

namespace {

// In-process, in the test's own home.
CommandResult runTexts(const QStringList& args) { return runInProcess(&cli::runTexts, args); }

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
    void searchRanksLikeTheLibrary() {
        const CommandResult r = runTexts({QStringLiteral("--category"), QStringLiteral("poesy"), QStringLiteral("--search"),
                                   QStringLiteral("rose"), QStringLiteral("--json")});
        QCOMPARE(r.code, 0);
        const QList<Content> texts = jsonTexts(r.out);
        QVERIFY(texts.size() >= 2);
        // Titles containing "rose" come before texts that only mention it.
        QCOMPARE(texts.at(0).title, QStringLiteral("The Sick Rose"));
        QCOMPARE(texts.at(1).title, QStringLiteral("A Red, Red Rose"));
        for (qsizetype i = 2; i < texts.size(); ++i)
            QVERIFY2(!texts.at(i).title.contains(QStringLiteral("rose"), Qt::CaseInsensitive), qPrintable(texts.at(i).title));
        QVERIFY(r.err.isEmpty());
    }

    void defaultCategoryIsPoems() {
        const CommandResult r = runTexts({});
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 20);
        QVERIFY(lines.first().startsWith(QStringLiteral("The Tyger")));
        QVERIFY(lines.first().contains(QStringLiteral("William Blake")));
        QVERIFY(lines.first().contains(QStringLiteral("Tyger Tyger, burning bright")));
    }

    void likedReadsTheStore() {
        Content mine;
        mine.title = QStringLiteral("My line");
        mine.content = QStringLiteral("Practice makes perfect");
        mine.author = qtTrId("custom");
        const QJsonArray stored{mine.toJson()};
        // A new process on a home whose liked list is already on disk.
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("Documents"))));
        QFile f(home.filePath(QStringLiteral("Documents/hzcontent_list.dat")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(stored).toJson());
        f.close();
        const CommandResult r = runBinary(
            home.path(), {QStringLiteral("texts"), QStringLiteral("--category"), QStringLiteral("liked"), QStringLiteral("--json")});
        QCOMPARE(r.code, 0);
        QCOMPARE(jsonTexts(r.out), QList<Content>{mine});
    }

    void badInput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown category") << QStringList{QStringLiteral("--category"), QStringLiteral("songs")}
                                          << QStringLiteral("unknown --category \"songs\"");
        QTest::newRow("missing value") << QStringList{QStringLiteral("--search")} << QStringLiteral("search");
        QTest::newRow("stray argument") << QStringList{QStringLiteral("rose")} << QStringLiteral("unexpected argument");
    }
    void badInput() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const CommandResult r = runTexts(args);
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    // The real binary knows the command.
    void binary() {
        const QString binary = qEnvironmentVariable("COPYBOOK_BINARY");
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
