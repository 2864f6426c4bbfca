/*
 * Tests LikeManager, a list of liked items kept in `<prefix>_list.dat` inside a folder. It covers
 * newest-first order that survives a restart, membership that ignores the archive file, removal by
 * position, setting aside unreadable or oversized files as `.corrupt-*` copies, and the
 * listChanged signal. Each test starts from an empty folder that init() prepares. Writes happen in
 * the background, so a test calls waitUntilSaved() before it reads the file back.
 */
#include "TestMain.h"
#include "core/model/JsonLoader.h"
#include "core/model/TextLimits.h"
#include "core/stores/LikeManager.h"

#include <QDir>
#include <QFile>

using namespace copybook;

namespace {
// `file` is set only when an argument is given, so an empty argument leaves the HZFont default in
// place.
HZFont font(const QString& systemName, const QString& name, const QString& file = {}) {
    HZFont f;
    f.systemName = systemName;
    f.name = name;
    if (!file.isEmpty()) f.file = file;
    return f;
}

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// All tests share one temporary folder, and init() empties it before each test function.
class LikeManagerTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void init() {
        // Removing the folder and creating it again clears files from the previous test, including
        // any `.corrupt-*` copies.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void orderSurvivesRestart() {
        const HZFont a = font(QStringLiteral("FaceA"), QStringLiteral("A"));
        const HZFont b = font(QStringLiteral("FaceB"), QStringLiteral("B"));
        QString path;
        {
            LikeManager<HZFont> likes(QStringLiteral("hzfont"), m_dir.path());
            path = likes.path();
            // The file name is the prefix followed by "_list.dat".
            QCOMPARE(path, m_dir.path() + QStringLiteral("/hzfont_list.dat"));
            likes.add(a);
            likes.add(b);
            // add puts the new item at the front, so adding a and then b gives [b, a].
            QCOMPARE(likes.list(), (QList<HZFont>{b, a}));
            // Many changes in a row: the file ends with the last one.
            for (int i = 0; i < 30; ++i) likes.add(font(QStringLiteral("F%1").arg(i), QString::number(i)));
            // After the 30 adds the list is F29 … F0, b, a. F0 is then found at index 29, F1 at 28
            // and so on, so each remove returns 29 - i.
            for (int i = 0; i < 30; ++i)
                QCOMPARE(likes.remove(font(QStringLiteral("F%1").arg(i), QString::number(i))), 29 - i);
            // The file is read only after pending saves finish, and it must hold the final [b, a]
            // rather than any earlier state.
            likes.waitUntilSaved();
            QCOMPARE(decodeJsonArray<HZFont>(readAll(path)), (QList<HZFont>{b, a}));
        }
        // A second manager on the same folder loads the file in its constructor, and the order is
        // kept.
        LikeManager<HZFont> again(QStringLiteral("hzfont"), m_dir.path());
        QCOMPARE(again.list(), (QList<HZFont>{b, a}));
    }

    void membershipIgnoresArchive() {
        LikeManager<HZFont> likes(QStringLiteral("hzfont"), m_dir.path());
        likes.add(font(QStringLiteral("Face"), QStringLiteral("Name"), QStringLiteral("one.zip")));
        // Membership matches on system name and name: a different archive ("two.zip") still
        // counts, but a different name does not.
        QVERIFY(
            likes.contains(font(QStringLiteral("Face"), QStringLiteral("Name"), QStringLiteral("two.zip"))));
        QVERIFY(!likes.contains(font(QStringLiteral("Face"), QStringLiteral("Other"))));
        // No duplicate check in the store itself.
        likes.add(font(QStringLiteral("Face"), QStringLiteral("Name")));
        QCOMPARE(likes.list().size(), 2);
    }

    void removing() {
        LikeManager<Content> likes(QStringLiteral("hzcontent"), m_dir.path());
        Content c{QStringLiteral("Title"), QStringLiteral("Words"), QStringLiteral("Me"), {}, {}, {}};
        // remove returns -1 when nothing matches.
        QCOMPARE(likes.remove(c), qsizetype(-1));
        likes.waitUntilSaved();
        QVERIFY2(!QFile::exists(likes.path()), "removing nothing must write nothing");

        likes.add(c);
        // Only title and content match c. remove still finds c at index 0, so the match ignores
        // the author and style fields set here.
        Content sameText{c.title, c.content, {}, QStringLiteral("other style"), {}, {}};
        QCOMPARE(likes.remove(sameText), qsizetype(0));
        likes.waitUntilSaved();
        QJsonParseError err;
        // After the only item is removed, the file must be a valid, empty JSON array rather than
        // missing or blank.
        const QJsonDocument doc = QJsonDocument::fromJson(readAll(likes.path()), &err);
        QCOMPARE(err.error, QJsonParseError::NoError);
        QVERIFY(doc.isArray());
        QVERIFY(doc.array().isEmpty());
    }

    // Each row is written raw as the list file. Every row must load as an empty list and leave its
    // bytes in one side copy.
    void corruptFileIsSetAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("invalid json") << QByteArray("[{\"systemName\": ");
        QTest::newRow("not an array") << QByteArray("{}");
        QTest::newRow("wrong type") << QByteArray("[{\"name\": 12}]");
        QTest::newRow("empty file") << QByteArray("");
        // Decoded, but longer than a font's name may be: not loaded.
        QTest::newRow("name too long")
            << "[{\"name\": \"" + QByteArray(TextLimits::kMaxNameLength + 1, 'n') + "\"}]";
        // Larger than any list of fonts: set aside before it is read.
        // (An empty list, spread out: valid, but never read.)
        QTest::newRow("larger than a liked list")
            << "[" + QByteArray(likes::kMaxListFileBytes<HZFont>, ' ') + "]";
    }
    // The bytes are written straight to the list file, and then a manager is opened on them.
    void corruptFileIsSetAside() {
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.path() + QStringLiteral("/hzfont_list.dat");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        LikeManager<HZFont> likes(QStringLiteral("hzfont"), m_dir.path());
        // Anything unreadable loads as an empty list rather than failing.
        QVERIFY(likes.list().isEmpty());

        // Exactly one copy with a `.corrupt-` suffix must exist, and it must hold the original
        // bytes unchanged.
        const QStringList aside = QDir(m_dir.path()).entryList({QStringLiteral("hzfont_list.dat.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(m_dir.path() + QLatin1Char('/') + aside.first()), bytes);

        // The store keeps working afterwards: a new add writes a fresh file that decodes with no
        // error.
        const HZFont f = font(QStringLiteral("Face"), QStringLiteral("Name"));
        likes.add(f);
        likes.waitUntilSaved();
        QString error;
        QCOMPARE(decodeJsonArray<HZFont>(readAll(path), &error), QList<HZFont>{f});
        QVERIFY(error.isEmpty());
    }

    // Each real change is told once, at once, with the lock released (the
    // receiver reads the list); a failed remove tells nobody; a receiver
    // that is gone is not called.
    void listChangedOncePerChange() {
        // Each connection has a context object, so a slot runs only while its context is alive.
        LikeManager<HZFont> likes(QStringLiteral("hzfont"), m_dir.path());
        const HZFont a = font(QStringLiteral("FaceA"), QStringLiteral("A"));
        QList<qsizetype> seenSizes;
        QObject watcher;
        connect(&likes, &LikeManagerSignals::listChanged, &watcher,
                [&] { seenSizes << likes.list().size(); });
        int goneCalls = 0;
        // This context is deleted after the first change, and Qt drops connections to a destroyed
        // context, so goneCalls must stay at 1.
        auto* gone = new QObject;
        connect(&likes, &LikeManagerSignals::listChanged, gone, [&] { ++goneCalls; });

        likes.add(a);
        // The slot reads the list during the signal and sees size 1. The signal therefore comes
        // after the change, and list() can be called from the slot.
        QCOMPARE(seenSizes, (QList<qsizetype>{1}));
        QCOMPARE(goneCalls, 1);
        delete gone;

        // A remove that finds nothing returns -1 and emits nothing, so seenSizes is unchanged.
        QCOMPARE(likes.remove(font(QStringLiteral("FaceB"), QStringLiteral("B"))), qsizetype(-1));
        QCOMPARE(seenSizes, (QList<qsizetype>{1}));
        // Removing the only item returns its index 0, and the slot sees the list empty.
        QCOMPARE(likes.remove(a), qsizetype(0));
        QCOMPARE(seenSizes, (QList<qsizetype>{1, 0}));
        QCOMPARE(goneCalls, 1);
        likes.waitUntilSaved();
    }
};

COPYBOOK_TEST_MAIN(LikeManagerTest)
#include "LikeManagerTest.moc"
