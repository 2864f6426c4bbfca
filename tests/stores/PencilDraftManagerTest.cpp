/*
 * Tests PencilDraftManager, the list of pencil drafts kept in drafts.dat inside a Documents
 * folder, next to each draft's drawing (.lm) and preview (.lm.png) files. It covers file names
 * derived from timestamps, saving and reloading the list, equality that leaves the sheet out, and
 * deleting and replacing files. It also covers refusing names that reach outside the folder,
 * saving a practice session through PencilDrawingManager, setting aside unreadable lists, rapid
 * changes during background saves, and the draftsChanged signal. init() gives each test a fresh
 * Documents folder under one temporary root.
 */
#include "TestMain.h"
#include "core/model/JsonLoader.h"
#include "core/model/TextLimits.h"
#include "core/stores/PencilDraftManager.h"
#include "core/stores/PencilDrawingManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <memory>

using namespace copybook;

namespace {

// The file names come from the timestamp, in the same form the fileNames test checks. For example,
// 7 gives "7.0.lm" and "7.0.lm.png".
PencilDraft draft(const QString& title, double timestamp, qint64 mode = 0) {
    PencilDraft d;
    d.title = title;
    d.timestamp = timestamp;
    d.fileName = PencilDraft::drawingFileName(timestamp);
    d.imageFileName = PencilDraft::imageFileNameFor(*d.fileName);
    d.mode = mode;
    return d;
}

BookConfig sheet(const QString& text) {
    BookConfig b = BookConfig::makeDefault(true);
    b.text = text;
    return b;
}

// Writes one byte so the file exists. A failing QVERIFY inside this void helper returns only from
// the helper, not from the test.
void touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a single pen stroke of ten points, spaced 30 apart horizontally at y 120.
Drawing oneStroke() {
    Drawing d;
    InkStroke s;
    s.ink = Ink{InkTool::pen, 0xFF102030u, 3};
    for (int j = 0; j < 10; ++j) s.points.append(InkPoint{100.f + j * 30.f, 120.f, 0.5f, j * 0.01f, 0, 0});
    d.strokes.append(s);
    return d;
}

// Builds a session on a one-character sheet in font "Kai". The saved draft's title is built from
// that font name and the mode, as saveWriting_data expects.
PencilDraftManager::Writing writing(ModeType mode, double timestamp) {
    PencilDraftManager::Writing w;
    w.drawing = oneStroke();
    w.book = sheet(QStringLiteral("永"));
    w.book.font.name = QStringLiteral("Kai");
    w.sheet.config = w.book;
    w.sheet.mode = mode;
    w.sheet.layoutWidth = 768;
    w.mode = mode;
    w.timestamp = timestamp;
    return w;
}

// Filled in by the save callback. `called` separates a real answer from a timeout, where save
// returns a default result with called still false.
struct SaveResult {
    bool called = false;
    std::optional<PencilDraft> saved;
    QString error;
};

// Saves and waits for the store's answer.
SaveResult save(PencilDraftManager& drafts, PencilDrawingManager& drawings,
                const PencilDraftManager::Writing& w) {
    // The result is shared, so the callback can still write to it if it runs after save has
    // returned on a timeout.
    auto result = std::make_shared<SaveResult>();
    drafts.saveWriting(drawings, w, [result](const std::optional<PencilDraft>& saved, const QString& error) {
        result->called = true;
        result->saved = saved;
        result->error = error;
    });
    // Spins the event loop for up to 20 seconds, waiting for the callback.
    if (!QTest::qWaitFor([&] { return result->called; }, 20000)) return {};
    return *result;
}

// A context object that counts its own calls, so a test can delete it and check that it is no
// longer reached.
class CountingObject : public QObject {
public:
    int calls = 0;
};

}  // namespace

class PencilDraftManagerTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;
    // The Documents folder under the root, rebuilt by init() before every test.
    QString m_docs;

    // Writes raw bytes as the list file without going through the store, so loading can be tested
    // on exactly these contents.
    void writeList(const QByteArray& bytes) {
        QFile f(m_docs + QStringLiteral("/drafts.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private Q_SLOTS:
    void init() {
        // Clearing the root and creating Documents again gives each test an empty store.
        QDir(m_root.path()).removeRecursively();
        m_docs = m_root.path() + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(m_docs));
    }

    // Names use the shortest text that reads back to the same double, with ".0" on whole seconds.
    // 0.1 + 0.2 is not exactly 0.3, so its name prints every digit.
    void fileNames_data() {
        QTest::addColumn<double>("timestamp");
        QTest::addColumn<QString>("expected");
        QTest::newRow("quarter second") << 1765765700.25 << QStringLiteral("1765765700.25.lm");
        QTest::newRow("whole second") << 1765765700.0 << QStringLiteral("1765765700.0.lm");
        QTest::newRow("shortest round trip") << 1765765700.123 << QStringLiteral("1765765700.123.lm");
        QTest::newRow("many digits") << 0.1 + 0.2 << QStringLiteral("0.30000000000000004.lm");
    }
    void fileNames() {
        QFETCH(double, timestamp);
        QFETCH(QString, expected);
        QCOMPARE(PencilDraft::drawingFileName(timestamp), expected);
        QCOMPARE(PencilDraft::imageFileNameFor(expected), expected + QStringLiteral(".png"));
    }

    void roundTripAndOrder() {
        PencilDraft withBook = draft(QStringLiteral("Italic Four Tracing"), 1765765700.25, 0);
        withBook.subtitle = QStringLiteral("kept");
        withBook.book = sheet(QStringLiteral("The quick brown fox"));
        {
            PencilDraftManager store(m_docs);
            store.addDraft(draft(QStringLiteral("one"), 1));
            store.addDraft(draft(QStringLiteral("two"), 2, 1));
            store.addDraft(draft(QStringLiteral("three"), 3));
            store.addDraft(withBook);
            // Added last, so it comes first: addDraft puts each new draft at the front.
            QCOMPARE(store.list().first(), withBook);
            store.waitUntilSaved();
            const QList<PencilDraft> onDisk = decodeJsonArray<PencilDraft>(readAll(store.listPath()));
            QCOMPARE(onDisk.size(), 4);
            QCOMPARE(onDisk.first(), withBook);
        }
        PencilDraftManager reloaded(m_docs);
        QCOMPARE(reloaded.list().size(), 4);
        QCOMPARE(reloaded.list().first(), withBook);
        QCOMPARE(reloaded.list().first().subtitle, withBook.subtitle);
        QVERIFY(reloaded.list().first().book.has_value());
        QCOMPARE(*reloaded.list().first().book, *withBook.book);
        // The order is withBook, three, two, one, so index 2 is "two", the one stored with mode 1.
        QCOMPARE(reloaded.list().at(2).mode, qint64(1));
        // Index 1 is "three", which was added without a book, so it reloads with none.
        QVERIFY(!reloaded.list().at(1).book.has_value());
    }

    // Equality leaves out the sheet: the first of two such drafts is hit.
    void equalityIgnoresBook() {
        PencilDraftManager store(m_docs);
        PencilDraft a = draft(QStringLiteral("same"), 5);
        // b is copied before the books are set, so a and b differ only in book.
        PencilDraft b = a;
        a.book = sheet(QStringLiteral("first"));
        b.book = sheet(QStringLiteral("second"));
        store.addDraft(b);
        store.addDraft(a);  // a is first in the list
        // Renaming through b hits index 0, which is a, because equality ignores the book.
        store.renameDraft(b, QStringLiteral("renamed"));
        QCOMPARE(store.list().at(0).title, QStringLiteral("renamed"));
        QCOMPARE(store.list().at(0).book->text, QStringLiteral("first"));
        QCOMPARE(store.list().at(1).title, QStringLiteral("same"));
        PencilDraft renamed = store.list().at(0);
        renamed.book.reset();
        // Deleting with the book cleared still matches the first entry, returns index 0, and
        // leaves b with "second".
        QCOMPARE(store.deleteDraft(renamed), qsizetype(0));
        QCOMPARE(store.list().size(), 1);
        QCOMPARE(store.list().at(0).book->text, QStringLiteral("second"));
        store.waitUntilSaved();
    }

    void deleteRemovesFiles() {
        PencilDraftManager store(m_docs);
        const PencilDraft d = draft(QStringLiteral("d"), 7);
        const PencilDraft other = draft(QStringLiteral("other"), 8);
        touch(m_docs + QLatin1Char('/') + *d.fileName);
        touch(m_docs + QLatin1Char('/') + *d.imageFileName);
        touch(m_docs + QLatin1Char('/') + *other.fileName);

        // A draft that is not in the list returns -1, and its files stay on disk.
        QCOMPARE(store.deleteDraft(d), qsizetype(-1));  // not in the list
        store.waitUntilSaved();
        QVERIFY(QFile::exists(m_docs + QLatin1Char('/') + *d.fileName));
        QVERIFY2(!QFile::exists(store.listPath()), "deleting nothing must write nothing");

        store.addDraft(d);
        store.addDraft(other);
        // d was added first and other second, so d sits at index 1.
        QCOMPARE(store.deleteDraft(d), qsizetype(1));
        // Deleting removes only this draft's drawing and preview; the other draft's file stays.
        QVERIFY(!QFile::exists(m_docs + QLatin1Char('/') + *d.fileName));
        QVERIFY(!QFile::exists(m_docs + QLatin1Char('/') + *d.imageFileName));
        QVERIFY(QFile::exists(m_docs + QLatin1Char('/') + *other.fileName));
        store.waitUntilSaved();
        QCOMPARE(decodeJsonArray<PencilDraft>(readAll(store.listPath())), QList<PencilDraft>{other});
    }

    // Each name points outside Documents. "ABSOLUTE" is replaced in the test by the victim's full
    // path.
    void hostileNamesDeleteNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("victim");  // relative to the root of the temporary folder
        QTest::newRow("parent") << QStringLiteral("../victim") << QStringLiteral("victim");
        QTest::newRow("nested parent") << QStringLiteral("sub/../../victim") << QStringLiteral("victim");
        QTest::newRow("absolute") << QStringLiteral("ABSOLUTE") << QStringLiteral("victim");
        QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("victim");
    }
    void hostileNamesDeleteNothing() {
        QFETCH(QString, name);
        QFETCH(QString, victim);
        const QString victimPath = m_root.path() + QLatin1Char('/') + victim;
        if (name == QLatin1String("ABSOLUTE")) name = victimPath;
        touch(victimPath);
        // A .png victim too, because the preview name is the drawing name with ".png" added.
        touch(victimPath + QStringLiteral(".png"));
        // sub exists, so "sub/../../victim" resolves through a real folder.
        QDir().mkpath(m_docs + QStringLiteral("/sub"));

        PencilDraft d = draft(QStringLiteral("hostile"), 9);
        d.fileName = name;
        d.imageFileName = name + QStringLiteral(".png");
        {
            // The hostile names reach the store only through a list written here as raw JSON.
            QJsonArray array{d.toJson()};
            writeList(QJsonDocument(array).toJson());
        }
        PencilDraftManager store(m_docs);
        QCOMPARE(store.list().size(), 1);
        // Using the hostile name as the new drawing name is refused.
        QVERIFY(!store.replaceDraftFiles(d, name, sheet(QStringLiteral("x"))).has_value());
        // A plain new name succeeds. Replacing drops the old files, and the victims outside
        // Documents must still exist afterwards.
        QVERIFY(store.replaceDraftFiles(d, QStringLiteral("new.lm"), sheet(QStringLiteral("x"))).has_value());
        QVERIFY(QFile::exists(victimPath));
        QVERIFY(QFile::exists(victimPath + QStringLiteral(".png")));

        // The same names reached through delete.
        d = store.list().first();
        store.deleteDraft(d);
        PencilDraft again = draft(QStringLiteral("hostile"), 9);
        again.fileName = name;
        again.imageFileName = name + QStringLiteral(".png");
        store.addDraft(again);
        QCOMPARE(store.deleteDraft(again), qsizetype(0));
        QVERIFY(QFile::exists(victimPath));
        QVERIFY(QFile::exists(victimPath + QStringLiteral(".png")));
        // sub must also survive, because one of the names walks through it.
        QVERIFY(QDir(m_docs + QStringLiteral("/sub")).exists());
        store.waitUntilSaved();
    }

    void replaceDraftFiles() {
        PencilDraft noBook = draft(QStringLiteral("no book"), 11.5, 1);
        noBook.subtitle = QStringLiteral("sub");
        PencilDraft hasBook = draft(QStringLiteral("has book"), 12);
        hasBook.book = sheet(QStringLiteral("own"));
        {
            QJsonArray array{noBook.toJson(), hasBook.toJson()};
            writeList(QJsonDocument(array).toJson());
        }
        for (const PencilDraft& d : {noBook, hasBook}) {
            touch(m_docs + QLatin1Char('/') + *d.fileName);
            touch(m_docs + QLatin1Char('/') + *d.imageFileName);
        }
        PencilDraftManager store(m_docs);
        QCOMPARE(store.list().size(), 2);
        // noBook is first in the written list and loads with no book.
        QVERIFY(!store.list().at(0).book);

        // A draft that is not in the list gives no result.
        QVERIFY(
            !store.replaceDraftFiles(draft(QStringLiteral("absent"), 1), QStringLiteral("a.lm"), sheet({})));

        const QString newName = PencilDraft::drawingFileName(20.25);
        // Title, subtitle, timestamp and mode are kept, and the new names are taken. book is
        // filled from the given sheet because this draft had none.
        const auto updated = store.replaceDraftFiles(noBook, newName, sheet(QStringLiteral("given")));
        QVERIFY(updated);
        QCOMPARE(updated->title, noBook.title);
        QCOMPARE(updated->subtitle, noBook.subtitle);
        QCOMPARE(updated->timestamp, noBook.timestamp);
        QCOMPARE(updated->mode, noBook.mode);
        QCOMPARE(updated->fileName, newName);
        QCOMPARE(updated->imageFileName, newName + QStringLiteral(".png"));
        QCOMPARE(updated->book->text, QStringLiteral("given"));
        QCOMPARE(store.list().at(0), *updated);
        // The old drawing and preview files are removed.
        QVERIFY(!QFile::exists(m_docs + QLatin1Char('/') + *noBook.fileName));
        QVERIFY(!QFile::exists(m_docs + QLatin1Char('/') + *noBook.imageFileName));

        const auto kept =
            store.replaceDraftFiles(hasBook, QStringLiteral("21.0.lm"), sheet(QStringLiteral("given")));
        QVERIFY(kept);
        QCOMPARE(kept->book->text, QStringLiteral("own"));
        store.waitUntilSaved();
        PencilDraftManager reloaded(m_docs);
        // Replacing keeps list positions: updated stays first and kept second, and both survive a
        // reload.
        QCOMPARE(reloaded.list(), (QList<PencilDraft>{*updated, *kept}));
    }

    // A practice session kept as a draft: the drawing and its preview on
    // disk, then a new entry named after the font and the mode; saving the
    // same draft again moves its entry to the new files.
    void saveWriting_data() {
        // Copying (lm) is stored as mode 1 and tracing (mh) as mode 0. The title is "Kai "
        // followed by the translated mode name.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("storedMode");
        QTest::newRow("copying") << int(ModeType::lm) << QStringLiteral("Kai ") + qtTrId("system_linmo")
                                 << qint64(1);
        QTest::newRow("tracing") << int(ModeType::mh) << QStringLiteral("Kai ") + qtTrId("system_miaohong")
                                 << qint64(0);
    }
    void saveWriting() {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(qint64, storedMode);
        PencilDraftManager drafts(m_docs);
        PencilDrawingManager drawings(m_docs, 1.0);
        PencilDraftManager::Writing w = writing(ModeType(mode), 30.5);
        const SaveResult first = save(drafts, drawings, w);
        QVERIFY(first.called);
        QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
        QVERIFY(first.saved);
        QCOMPARE(first.saved->title.value_or(QString()), title);
        QCOMPARE(first.saved->mode, storedMode);
        // The timestamp and the file name both come from the writing's timestamp, 30.5.
        QCOMPARE(first.saved->timestamp, 30.5);
        QCOMPARE(first.saved->fileName, PencilDraft::drawingFileName(30.5));
        QCOMPARE(first.saved->book->text, QStringLiteral("永"));
        QCOMPARE(drafts.list(), QList<PencilDraft>{*first.saved});
        // The drawing reads back with its single stroke, and the preview decodes as an image.
        const auto loaded = drawings.loadDrawing(drafts.pathOf(*first.saved->fileName));
        QVERIFY(loaded);
        QCOMPARE(loaded->strokes.size(), 1);
        const QImage preview(drafts.pathOf(*first.saved->imageFileName));
        QVERIFY(!preview.isNull());

        // Passing the saved draft makes the second save update that entry instead of adding a new
        // one.
        w.draft = first.saved;
        w.timestamp = 40.25;
        w.drawing.strokes.append(oneStroke().strokes);
        const SaveResult second = save(drafts, drawings, w);
        QVERIFY(second.called);
        QVERIFY(second.saved);
        QCOMPARE(second.saved->title.value_or(QString()), title);
        // The entry keeps its first timestamp, 30.5, while its files take names from the new one,
        // 40.25.
        QCOMPARE(second.saved->timestamp, 30.5);
        QCOMPARE(second.saved->fileName, PencilDraft::drawingFileName(40.25));
        QCOMPARE(drafts.list(), QList<PencilDraft>{*second.saved});
        // The first save's drawing and preview are removed.
        QVERIFY(!QFile::exists(drafts.pathOf(*first.saved->fileName)));
        QVERIFY(!QFile::exists(drafts.pathOf(*first.saved->imageFileName)));
        // The drawing now has two strokes: the original and the one appended.
        QCOMPARE(drawings.loadDrawing(drafts.pathOf(*second.saved->fileName))->strokes.size(), 2);
        QVERIFY(!QImage(drafts.pathOf(*second.saved->imageFileName)).isNull());

        drafts.waitUntilSaved();
        PencilDraftManager reloaded(m_docs);
        QCOMPARE(reloaded.list(), drafts.list());
    }

    // A drawing that cannot be written records nothing and says why.
    void saveWritingFails() {
        PencilDraftManager drafts(m_docs);
        PencilDrawingManager drawings(m_docs, 1.0);
        // A folder placed where the drawing file would go makes the write fail.
        const QString blocked = drafts.pathOf(PencilDraft::drawingFileName(50));
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));
        const SaveResult result = save(drafts, drawings, writing(ModeType::mh, 50));
        QVERIFY(result.called);
        // A failure gives no draft, a non-empty reason, and an unchanged list.
        QVERIFY(!result.saved);
        QVERIFY(!result.error.isEmpty());
        QVERIFY(drafts.list().isEmpty());
    }

    void pathOf_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inside");
        QTest::newRow("plain") << QStringLiteral("1.5.lm.png") << true;
        // An empty name, a parent reference, any slash or backslash, or a drive prefix all give an
        // empty path.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("parent") << QStringLiteral("..") << false;
        QTest::newRow("separator") << QStringLiteral("../drafts.dat") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
        QTest::newRow("drive") << QStringLiteral("C:x") << false;
    }
    void pathOf() {
        QFETCH(QString, name);
        QFETCH(bool, inside);
        PencilDraftManager drafts(m_docs);
        // Accepted names are joined to the folder with '/'; rejected names give an empty string.
        QCOMPARE(drafts.pathOf(name), inside ? m_docs + QLatin1Char('/') + name : QString());
    }

    void unreadableListIsSetAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        // One bad entry is enough to set aside the whole list, even when the other entries are
        // fine.
        QTest::newRow("missing mode") << QByteArray(R"([{"title": "a", "mode": 0}, {"title": "b"}])");
        QTest::newRow("fractional mode") << QByteArray(R"([{"mode": 0.5}])");
        QTest::newRow("bad book") << QByteArray(R"([{"mode": 0, "book": {"text": 1}}])");
        QTest::newRow("truncated") << QByteArray(R"([{"mode": 0)");
        // Whole and valid, but longer than a draft's title may be.
        QTest::newRow("title too long") << QByteArray("[{\"mode\": 0, \"title\": \"") +
                                               QByteArray(TextLimits::kMaxTitleLength + 1, 't') + "\"}]";
    }
    void unreadableListIsSetAside() {
        QFETCH(QByteArray, bytes);
        writeList(bytes);
        PencilDraftManager store(m_docs);
        QVERIFY(store.list().isEmpty());
        // Exactly one `.corrupt-` copy must exist, and it must hold the original bytes.
        const QStringList aside = QDir(m_docs).entryList({QStringLiteral("drafts.dat.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(m_docs + QLatin1Char('/') + aside.first()), bytes);
        store.addDraft(draft(QStringLiteral("new"), 1));
        store.waitUntilSaved();
        // The store still saves afterwards, writing a list of just the new draft.
        QCOMPARE(decodeJsonArray<PencilDraft>(readAll(store.listPath())).size(), 1);
    }

    // Changes in quick succession, some while the save of the one before
    // is being written and some just after it is on the disk: the file ends
    // with the last, and under ThreadSanitizer (scripts/test) no change
    // writes into a list a save is reading or has just let go of.
    void changesWhileSaving() {
        QList<PencilDraft> expected;
        {
            PencilDraftManager store(m_docs);
            // Told by the file's size alone: reading it would order the
            // save before the next change for ThreadSanitizer, as nothing
            // in the store does.
            const auto saved = [&] {
                // True when the file size equals the encoded size of the current list.
                return QFileInfo(store.listPath()).size() == encodeJsonArray(store.list()).size();
            };
            // On each pass the loop adds a draft. It renames when i % 3 == 0, deletes the last
            // draft when i % 4 == 0 and replaces files when i % 5 == 0, with waits for a save
            // between some steps.
            for (int i = 0; i < 24; ++i) {
                PencilDraft d = draft(QStringLiteral("d%1").arg(i), 1000 + i);
                d.book = sheet(QStringLiteral("text %1").arg(i));
                store.addDraft(d);
                if (i % 2 == 0) QVERIFY(QTest::qWaitFor(saved));
                if (i % 3 == 0) store.renameDraft(store.list().first(), QStringLiteral("r%1").arg(i));
                if (i % 2 == 1) QVERIFY(QTest::qWaitFor(saved));
                // Deletes run at i = 0, 4, 8, 12, 16 and 20, six in all, so 24 adds leave 18
                // drafts.
                if (i % 4 == 0) store.deleteDraft(store.list().last());
                if (i % 5 == 0) {
                    QVERIFY(QTest::qWaitFor(saved));
                    store.replaceDraftFiles(store.list().at(store.list().size() / 2),
                                            PencilDraft::drawingFileName(5000 + i),
                                            sheet(QStringLiteral("x")));
                }
            }
            expected = store.list();
        }
        QCOMPARE(expected.size(), 24 - 6);
        // A fresh store must load exactly the last list.
        QCOMPARE(PencilDraftManager(m_docs).list(), expected);
    }

    // Every change is told once, before the operation returns, and after
    // the list has changed; a receiver that is gone is not called; a
    // change that matches nothing tells nobody.
    void draftsChangedSignal() {
        PencilDraftManager store(m_docs);
        auto* gone = new CountingObject;
        CountingObject stays;
        QList<qsizetype> seenSizes;
        // gone is the context of this connection, so deleting gone drops the connection.
        connect(&store, &PencilDraftManager::draftsChanged, gone, [gone] { ++gone->calls; });
        connect(&store, &PencilDraftManager::draftsChanged, &stays, [&] {
            ++stays.calls;
            seenSizes << store.list().size();
        });

        store.addDraft(draft(QStringLiteral("a"), 1));
        QCOMPARE(gone->calls, 1);
        QCOMPARE(stays.calls, 1);
        QCOMPARE(seenSizes, QList<qsizetype>{1});

        delete gone;
        // draft("a", 1) equals the stored entry, so the rename applies and emits once.
        store.renameDraft(draft(QStringLiteral("a"), 1), QStringLiteral("b"));
        QCOMPARE(stays.calls, 2);

        // Drafts that match nothing: the rename and the delete emit nothing, and the delete
        // returns -1.
        store.renameDraft(draft(QStringLiteral("zzz"), 1), QStringLiteral("c"));
        QCOMPARE(store.deleteDraft(draft(QStringLiteral("zzz"), 1)), qsizetype(-1));
        QCOMPARE(stays.calls, 2);

        // The stored draft is now titled "b", so this matches at index 0, and the slot sees size
        // 0.
        QCOMPARE(store.deleteDraft(draft(QStringLiteral("b"), 1)), qsizetype(0));
        QCOMPARE(stays.calls, 3);
        QCOMPARE(seenSizes.last(), qsizetype(0));
        store.waitUntilSaved();
    }
};

COPYBOOK_TEST_MAIN(PencilDraftManagerTest)
#include "PencilDraftManagerTest.moc"
