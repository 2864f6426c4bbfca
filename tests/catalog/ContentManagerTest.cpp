/*
 * Tests ContentManager: how it ranks search hits, the built-in alphabet category, reading each
 * resource only once, reading the liked category fresh on every call, and the shipped poem and
 * song collections. FakeResources serves the "p" resource from a list or from raw bytes and counts
 * how often it is read, so each test controls what the manager decodes. Each test makes its own
 * LikeManager in the shared temporary folder and a ContentManager over it and the one convertor.
 * The manager is only queried after both are built.
 */
#include "TestMain.h"
#include "core/catalog/ContentManager.h"
#include "core/catalog/LanguageConvertor.h"
#include "core/model/JsonLoader.h"
#include "core/stores/LikeManager.h"

#include <QtConcurrent>
#include <atomic>

using namespace copybook;

namespace {
// Only title, content and author are set; every other field keeps its default. Search rows can
// therefore match only on these three.
Content text(const QString& title, const QString& content, std::optional<QString> author = std::nullopt) {
    Content c;
    c.title = title;
    c.content = content;
    c.author = std::move(author);
    return c;
}

// A catalogue whose "p" resource is the given list, counting reads.
struct FakeResources {
    QList<Content> poems;
    std::optional<QByteArray> raw;  // used instead of `poems` when set
    // Held by shared_ptr so the copy captured by the reader and the test's own handle count into
    // one atomic. It is atomic because resourceReadOnce reads from sixteen threads at once.
    std::shared_ptr<std::atomic<int>> reads = std::make_shared<std::atomic<int>>(0);

    // The lambda captures copies of `poems` and `raw` when reader() is called, so set them before
    // calling it. Any name other than "p" returns nullopt and is not counted; the lyric check in
    // resourceReadOnce expects that to be an empty category.
    ContentManager::ResourceReader reader() const {
        return [poems = poems, raw = raw, reads = reads](const QString& name) -> std::optional<QByteArray> {
            if (name != QLatin1String("p")) return std::nullopt;
            ++*reads;
            return raw ? *raw : encodeJsonArray(poems);
        };
    }
};

// Keeps order, so each QCOMPARE on its result also checks ranking.
QStringList titles(const QList<Content>& list) {
    QStringList out;
    for (const Content& c : list) out << c.title;
    return out;
}
}  // namespace

class ContentManagerTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The same convertor instance is passed to every manager the tests build.
    const LanguageConvertor m_convertor;

    // Nine texts chosen to fill each ranking group. "rose" is an exact title, "The Rose" a title
    // hit, "Garden" a content hit, "Mary Rosewood" an author hit. "Little Star" and the author 宁静
    // cover the transcription rows.
    QList<Content> library() const {
        return {
            text(QStringLiteral("The Rose"), QStringLiteral("A red flower"), QStringLiteral("Anon")),
            text(QStringLiteral("Garden"), QStringLiteral("where the rose grows,sunny and warm"),
                 QStringLiteral("Poet")),
            text(QStringLiteral("rose"), QStringLiteral("rose rose rose")),
            text(QStringLiteral("Sunrise"), QStringLiteral("morning light")),
            text(QStringLiteral("Evening"), QStringLiteral("dark"), QStringLiteral("Mary Rosewood")),
            text(QStringLiteral("The Sun"), QStringLiteral("bright")),
            text(QStringLiteral("Little Star"), QStringLiteral("twinkle twinkle")),
            text(QStringLiteral("Night"), QStringLiteral("stars"), QStringLiteral("宁静")),
            text(QStringLiteral("Untitled"), QStringLiteral("nothing here")),
        };
    }

private Q_SLOTS:
    // Ranking is traced for "Rose", which is lowered to "rose". The exact title "rose" comes
    // first, then the title hit "The Rose", the content hit "Garden" and the author hit "Evening".
    // The text "rose" also matches by content but is listed only once, in the first group it
    // reaches.
    void search_data() {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("expected");
        const QStringList all = titles(library());
        // Empty and blank keywords return the whole library in source order.
        QTest::newRow("empty") << QString() << all;
        QTest::newRow("spaces only") << QStringLiteral("   ") << all;
        // Exact (lower-case title equal to the lowered keyword), then title,
        // then content, then author; each group in source order.
        QTest::newRow("capitals lowered") << QStringLiteral("Rose")
                                          << QStringList{QStringLiteral("rose"), QStringLiteral("The Rose"),
                                                         QStringLiteral("Garden"), QStringLiteral("Evening")};
        // The space is part of the keyword. " sun" matches "The Sun" only: "Sunrise" has nothing
        // before "Sun", and Garden's "grows,sunny" has a comma, not a space, before "sunny".
        QTest::newRow("leading space kept")
            << QStringLiteral(" sun") << QStringList{QStringLiteral("The Sun")};
        // No title equals "sun", so the exact group is empty. Title hits follow in source order,
        // then the content hit.
        QTest::newRow("without space")
            << QStringLiteral("sun")
            << QStringList{QStringLiteral("Sunrise"), QStringLiteral("The Sun"), QStringLiteral("Garden")};
        // The keyword matches because the title's transcription drops the space ("LittleStar"),
        // and the match ignores case.
        QTest::newRow("title transcription")
            << QStringLiteral("littlestar") << QStringList{QStringLiteral("Little Star")};
        // Matches the pinyin of the author 宁静, not the characters themselves.
        QTest::newRow("author transcription")
            << QStringLiteral("ningjing") << QStringList{QStringLiteral("Night")};
        // The traditional keyword is converted to simplified before matching the author.
        QTest::newRow("traditional keyword")
            << QStringLiteral("寧靜") << QStringList{QStringLiteral("Night")};
        QTest::newRow("no match") << QStringLiteral("zebra") << QStringList{};
        QTest::newRow("style not searched") << QStringLiteral("ballad") << QStringList{};
    }
    void search() {
        QFETCH(QString, keyword);
        QFETCH(QStringList, expected);
        FakeResources res;
        res.poems = library();
        // Only the first text gets a style, so the "ballad" row can prove styles are not searched.
        res.poems[0].style = QStringLiteral("ballad");
        LikeManager<Content> liked(QStringLiteral("hzcontent"), m_dir.path());
        ContentManager manager(liked, m_convertor, res.reader());
        QCOMPARE(titles(manager.search(ContentType::poesy, keyword)), expected);
    }

    // With an empty resource, the three alphabet texts still appear, so they are built in rather
    // than read. Their titles come from the English texts loaded in main().
    void alphabet() {
        LikeManager<Content> liked(QStringLiteral("hzcontent"), m_dir.path());
        ContentManager manager(liked, m_convertor, FakeResources().reader());
        const QList<Content> list = manager.contents(ContentType::alphabet);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].content, QStringLiteral("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"));
        QCOMPARE(list[1].content, QStringLiteral("a b c d e f g h i j k l m n o p q r s t u v w x y z"));
        QCOMPARE(list[2].content.size(), 77);
        QCOMPARE(list[0].title, qtTrId("alphabet"));
        QCOMPARE(list[1].title, qtTrId("uppercase"));
        QCOMPARE(list[2].title, qtTrId("lowercase"));
        // Built-in texts carry no author, style, type or detail.
        for (const Content& c : list) QVERIFY(!c.author && !c.style && !c.type && !c.detail);
    }

    // Each resource is read once per manager, even when the first result was
    // empty or many threads ask at once.
    void resourceReadOnce_data() {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("roseMatches");
        // Matches the library above: nine texts, and four hits for "rose", as in the search rows.
        QTest::newRow("good") << encodeJsonArray(library()) << 9 << 4;
        // One bad element empties the whole list, not just that element. A missing content field
        // and an author that is not text both count as bad.
        QTest::newRow("element without content")
            << QByteArray(R"([{"title": "rose", "content": "b"}, {"title": "c"}])") << 0 << 0;
        QTest::newRow("malformed") << QByteArray("[{") << 0 << 0;
        QTest::newRow("non-text author")
            << QByteArray(R"([{"title": "rose", "content": "b", "author": 3}])") << 0 << 0;
    }
    void resourceReadOnce() {
        QFETCH(QByteArray, raw);
        FakeResources res;
        res.raw = raw;
        LikeManager<Content> liked(QStringLiteral("hzcontent"), m_dir.path());
        ContentManager manager(liked, m_convertor, res.reader());
        // Only the number of entries matters; the values are ignored.
        QList<int> jobs(16);
        const QList<qsizetype> sizes = QtConcurrent::blockingMapped(
            jobs, [&manager](int) { return manager.contents(ContentType::poesy).size(); });
        QFETCH(int, size);
        QFETCH(int, roseMatches);
        for (qsizetype s : sizes) QCOMPARE(s, qsizetype(size));
        // The search runs over the list read once, not a fresh read.
        QCOMPARE(manager.search(ContentType::poesy, QStringLiteral("rose")).size(), qsizetype(roseMatches));
        // A count of one after sixteen concurrent reads and a search means an empty result is
        // kept, not taken as "not loaded yet".
        QCOMPARE(res.reads->load(), 1);
        // A missing resource is an empty category too.
        QVERIFY(manager.contents(ContentType::lyric).isEmpty());
    }

    // The liked category is not cached. The first call returns nothing, and after two adds the
    // newest comes first.
    void likedIsReadAfresh() {
        LikeManager<Content> liked(QStringLiteral("hzcontent"), m_dir.path());
        ContentManager manager(liked, m_convertor, FakeResources().reader());
        QVERIFY(manager.contents(ContentType::liked).isEmpty());
        liked.add(text(QStringLiteral("Mine"), QStringLiteral("my words")));
        liked.add(text(QStringLiteral("Second"), QStringLiteral("more words")));
        QCOMPARE(titles(manager.contents(ContentType::liked)),
                 (QStringList{QStringLiteral("Second"), QStringLiteral("Mine")}));
        // "MY" matches the content "my words", not the title "Mine", and case is ignored.
        QCOMPARE(titles(manager.search(ContentType::liked, QStringLiteral("MY"))),
                 QStringList{QStringLiteral("Mine")});
        // Lets the store finish saving before it and the folder go out of scope.
        liked.waitUntilSaved();
    }

    // The shipped collections decode, and every text is usable on a sheet.
    void shippedResources_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("poems") << QStringLiteral("p") << 20;
        QTest::newRow("songs") << QStringLiteral("l") << 15;
    }
    // Decodes the bundled ":/data/" files directly and checks each text. It then compares with a
    // ContentManager built without a reader, which must return the same list, in the same order,
    // for that category.
    void shippedResources() {
        QFETCH(QString, name);
        QFETCH(int, atLeast);
        QFile file(QStringLiteral(":/data/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const QList<Content> list = decodeJsonArray<Content>(file.readAll(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(list.size() >= atLeast);
        QSet<QString> seen;
        for (const Content& c : list) {
            QVERIFY2(!c.title.isEmpty() && !c.content.isEmpty(), qPrintable(c.title));
            // Verse keeps its lines: no carriage returns, no stray spaces at a
            // line's ends, no more than one empty line between stanzas.
            QVERIFY2(c.content.contains(QLatin1Char('\n')), qPrintable(c.title));
            // Three newlines in a row would mean two empty lines between stanzas.
            QVERIFY2(!c.content.contains(QLatin1Char('\r')) && !c.content.contains(QStringLiteral("\n\n\n")),
                     qPrintable(c.title));
            // An empty stanza-break line passes, since it equals its own trim.
            for (const QString& line : c.content.split(QLatin1Char('\n')))
                QVERIFY2(line == line.trimmed(), qPrintable(c.title + QStringLiteral(": ") + line));
            QVERIFY2(c.style.has_value(), qPrintable(c.title));
            // Titles must be unique within a collection.
            QVERIFY2(!seen.contains(c.title), qPrintable(c.title));
            seen.insert(c.title);
        }
        LikeManager<Content> liked(QStringLiteral("hzcontent"), m_dir.path());
        ContentManager manager(liked, m_convertor);
        QCOMPARE(manager.contents(name == QLatin1String("p") ? ContentType::poesy : ContentType::lyric),
                 list);
    }

    // Lines stand as the editions print them, without the commas that were
    // once put where lines were joined.
    void versesAsPrinted_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("opening");
        QTest::newRow("The Lamb")
            << "p"
            << "The Lamb"
            << "Little Lamb who made thee\nDost thou know who made thee\nGave thee life & bid thee feed.\n";
        QTest::newRow("Sonnet 116")
            << "p"
            << "Sonnet 116"
            << "Let me not to the marriage of true minds\nAdmit impediments. Love is not love\n";
        // A stanza break is a single empty line, that is "\n\n".
        QTest::newRow("stanzas")
            << "p"
            << "The Sick Rose"
            << "O Rose thou art sick.\nThe invisible worm,\nThat flies in the night\nIn the howling "
               "storm:\n\nHas found out thy bed\n";
        QTest::newRow("a song") << "l"
                                << "Little Miss Muffet"
                                << "Little Miss Muffet\nSat on a tuffet,\n";
    }
    // Looks the title up in the decoded category and checks only its opening, so later lines may
    // change freely.
    void versesAsPrinted() {
        QFETCH(QString, resource);
        QFETCH(QString, title);
        QFETCH(QString, opening);
        LikeManager<Content> liked(QStringLiteral("hzcontent"), m_dir.path());
        ContentManager manager(liked, m_convertor);
        const QList<Content> list =
            manager.contents(resource == QLatin1String("p") ? ContentType::poesy : ContentType::lyric);
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const Content& c) { return c.title == title; });
        // Fails here, before dereferencing, if the title is missing.
        QVERIFY(it != list.end());
        QVERIFY2(it->content.startsWith(opening), qPrintable(it->content));
    }
};

COPYBOOK_TEST_MAIN(ContentManagerTest)
#include "ContentManagerTest.moc"
