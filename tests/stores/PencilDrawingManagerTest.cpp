/*
 * Tests PencilDrawingManager's saving and loading of drawings, one per file, and its handling of
 * the collection file it reads when it is built. Saves are asynchronous: each reports through a
 * callback, and the tests wait for it with QTRY_VERIFY, which runs the event loop, and check that
 * it arrived on the application thread. Loads are checked for which failures stay silent and which
 * log a warning. The construction-time load runs in the background and posts its results back.
 * Tests drive it with waitForBackgroundWork and sendPostedEvents, or with the thumbnailsChanged
 * signal. init gives every test a fresh, empty Documents folder.
 */
#include "TestMain.h"
#include "core/ink/DrawingFormat.h"
#include "core/stores/PencilDrawingManager.h"

#include <QCborMap>
#include <QDir>
#include <QFile>
#include <QThread>

using namespace copybook;

namespace {

// Builds a predictable drawing: stroke i has ten points 30 apart in x starting at offset, on the
// row y = 100 + 40i. Its tool cycles with i % 3, and its colour and width grow with i, so no two
// strokes are alike; drawingWith(2, 10) gives a second stroke from (10, 140) to (280, 140) with
// width 3.
Drawing drawingWith(int strokes, float offset) {
    Drawing d;
    for (int i = 0; i < strokes; ++i) {
        InkStroke s;
        s.ink = Ink{InkTool(i % 3), 0xFF102030u + QRgb(i), 2.0 + i};
        for (int j = 0; j < 10; ++j)
            s.points.append(InkPoint{offset + j * 30.f, 100.f + i * 40.f, 0.5f, j * 0.01f, 0, 0});
        d.strokes.append(s);
    }
    return d;
}

// On an open failure QVERIFY returns from this helper only, so the test carries on and fails later
// on what it reads back.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as an empty array, which never equals a real encoding.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Filled in only by the save callback; done is what the tests poll for.
struct SaveResult {
    bool done = false;
    bool ok = false;
    QString error;
    bool onMainThread = false;
};

}  // namespace

class PencilDrawingManagerTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;
    QString m_docs;

    // The callback holds result by reference, so each caller waits for done before result leaves
    // scope.
    void save(PencilDrawingManager& store, const QString& path, const Drawing& d, SaveResult& result) {
        store.saveDrawing(path, d, [&result](bool ok, const QString& error) {
            result = SaveResult{true, ok, error, QThread::currentThread() == qApp->thread()};
        });
    }

private Q_SLOTS:
    // Removing the root also removes the temporary directory itself; mkpath then recreates it
    // along with Documents.
    void init() {
        QDir(m_root.path()).removeRecursively();
        m_docs = m_root.path() + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(m_docs));
    }

    void saveAndLoad() {
        PencilDrawingManager store(m_docs, 1.0);
        const QString path = m_docs + QLatin1Char('/') + QStringLiteral("1765765700.25.lm");
        const Drawing first = drawingWith(3, 0);
        const Drawing second = drawingWith(5, 7);
        SaveResult r1, r2;
        // Both saves to the same path are queued before either finishes, so the check below covers
        // ordering between overlapping saves.
        save(store, path, first, r1);
        save(store, path, second, r2);
        QTRY_VERIFY(r1.done && r2.done);
        QVERIFY(r1.ok && r2.ok && r1.onMainThread && r2.onMainThread);
        const auto loaded = store.loadDrawing(path);
        QVERIFY(loaded);
        QVERIFY(*loaded == second);  // the later save wins
        // Only the target file may remain, so no intermediate file survives either save.
        QStringList leftovers = QDir(m_docs).entryList(QDir::Files);
        QCOMPARE(leftovers, QStringList{QStringLiteral("1765765700.25.lm")});
    }

    void saveIntoMissingFolderFails() {
        PencilDrawingManager store(m_docs, 1.0);
        SaveResult r;
        // The expected warning is registered before the save starts because it may be logged from
        // the background.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Could not save data model: .+")));
        save(store, m_docs + QStringLiteral("/no/such/folder/x.lm"), drawingWith(1, 0), r);
        QTRY_VERIFY(r.done);
        QVERIFY(!r.ok);
        QVERIFY(r.onMainThread);
        QVERIFY(r.error.contains(QStringLiteral("x.lm")));
    }

    void loadMissingIsSilent() {
        PencilDrawingManager store(m_docs, 1.0);
        // Any warning at all fails this test, so a file that does not exist must load as empty
        // without logging.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(!store.loadDrawing(m_docs + QStringLiteral("/absent.lm")));
    }

    void loadNonDrawingLogs() {
        PencilDrawingManager store(m_docs, 1.0);
        const QString path = m_docs + QStringLiteral("/junk.lm");
        writeBytes(path, "not a drawing at all");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Could not load data model: .+")));
        QVERIFY(!store.loadDrawing(path));
    }

    void noCollectionFileWritesNothing() {
        PencilDrawingManager store(m_docs, 1.0);
        store.waitForBackgroundWork();
        // What the load posted for the main thread has arrived.
        QCoreApplication::sendPostedEvents();
        QVERIFY(store.dataModel().drawings.isEmpty());
        QVERIFY(store.thumbnails().isEmpty());
        // With no collection file on disk, loading an empty model must not create one.
        QVERIFY(!QFile::exists(store.dataModelPath()));
    }

    void collectionLoadsWithThumbnails() {
        PencilDrawingModel model;
        model.drawings = {drawingWith(1, 0), drawingWith(2, 10), drawingWith(3, 20)};
        model.signature = drawingWith(1, 5);
        // Stored with a key this version does not know: still read, and the
        // file is written back in the current form once loaded.
        QCborMap map = QCborValue::fromCbor(model.encode()).toMap();
        // An extra top-level key, added beside the keys that encode() writes.
        map.insert(QStringLiteral("note"), QStringLiteral("from a later build"));
        const QString path = m_docs + QStringLiteral("/InkhavenMasterDraw.data");
        writeBytes(path, map.toCborValue().toCbor());

        PencilDrawingManager store(m_docs, 2.0);
        int thumbnailCalls = 0;
        // Connected before the event loop runs, so none of the three per-drawing thumbnail updates
        // is missed.
        connect(&store, &PencilDrawingManager::thumbnailsChanged, this, [&] { ++thumbnailCalls; });
        QTRY_COMPARE(thumbnailCalls, 3);
        QCOMPARE(store.dataModel(), model);
        QCOMPARE(store.thumbnails().size(), 3);
        for (const QImage& thumb : store.thumbnails()) {
            // At scale 2.0 a 192 by 256 thumbnail is 384 by 512 pixels.
            QCOMPARE(thumb.deviceIndependentSize(), QSizeF(192, 256));
            QCOMPARE(thumb.size(), QSize(384, 512));
        }
        // The strokes of drawing 2 are on its thumbnail.
        const QImage& t = store.thumbnails().at(2);
        // Drawing 2's first stroke runs from (20, 100) to (50, 100). With the 0.5 factor this test
        // assumes, pixel (25, 50) lies midway along that first segment.
        QVERIFY(qAlpha(t.pixel(int(20 * 0.5 + 30 * 0.5), int(100 * 0.5))) > 0);
        store.waitForBackgroundWork();
        // Once the write-back finishes, the file holds exactly the current encoding, so the extra
        // key is gone.
        QCOMPARE(readAll(path), model.encode());
    }

    void corruptCollectionIsSetAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a drawing, not a collection") << encodeDrawing(drawingWith(1, 0));
        // A drawing inside that declares 2 GiB of points in a few bytes.
        const QByteArray hostile = QByteArray::fromHex(
            "a366666f726d617470636f7079626f6f6b2e64726177696e676776657273696f6e01677374726f6b657381a166706f69"
            "6e7473"
            "5a7fffffff");
        QByteArray collection = PencilDrawingModel{{drawingWith(1, 0)}, {}}.encode();
        const QByteArray good = encodeDrawing(drawingWith(1, 0));
        // Without this check a replace() that matched nothing would leave a valid collection, and
        // the row would test nothing.
        QVERIFY(collection.contains(good));
        QTest::newRow("a drawing that declares 2 GiB") << collection.replace(good, hostile);
    }
    void corruptCollectionIsSetAside() {
        QFETCH(QByteArray, bytes);
        const QString path = m_docs + QStringLiteral("/InkhavenMasterDraw.data");
        writeBytes(path, bytes);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Could not load data model: .+")));
        // A corrupt collection logs twice: once for the failed load and once when the file is
        // renamed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^set aside .+")));
        PencilDrawingManager store(m_docs, 1.0);
        store.waitForBackgroundWork();
        // What the load posted for the main thread has arrived.
        QCoreApplication::sendPostedEvents();
        QVERIFY(store.dataModel().drawings.isEmpty());
        QVERIFY(!QFile::exists(path));
        // The file has been moved, not deleted: exactly one copy with the corrupt- suffix is left.
        QCOMPARE(QDir(m_docs).entryList({QStringLiteral("InkhavenMasterDraw.data.corrupt-*")}).size(), 1);
    }

    void collectionNeedsBothKeys() {
        // The collection has one drawing and an empty signature; with the signature key removed,
        // decode must fail and name that key.
        QCborMap map = QCborValue::fromCbor(PencilDrawingModel{{drawingWith(1, 0)}, {}}.encode()).toMap();
        map.remove(QStringLiteral("signature"));
        QString error;
        QVERIFY(!PencilDrawingModel::decode(map.toCborValue().toCbor(), &error));
        QVERIFY2(error.contains(QStringLiteral("signature")), qPrintable(error));
    }
};

COPYBOOK_TEST_MAIN(PencilDrawingManagerTest)
#include "PencilDrawingManagerTest.moc"
