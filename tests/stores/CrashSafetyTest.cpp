// Power cuts, simulated: a child process saves one store over and over and
// is killed with SIGKILL at a random moment. Afterwards the store's file
// must hold the last version the child saw confirmed or the one it was
// writing, never anything else, and opening the store again must leave no
// temporary file behind.
//
// The same executable is the child: COPYBOOK_CRASH_CHILD=<store> makes it
// save in a loop in the folder given by COPYBOOK_CRASH_HOME, printing
// "saved N" after each save is on disk. COPYBOOK_CRASH_KILLS sets the
// kills per store (300 unless set).
#include "ink/DrawingFormat.h"
#include "model/HZFont.h"
#include "model/JsonLoader.h"
#include "model/PencilDraft.h"
#include "model/TextLimits.h"
#include "platform/AppPaths.h"
#include "platform/Preferences.h"
#include "sheet/FontDetailViewModel.h"
#include "stores/LikeManager.h"
#include "stores/PencilDraftManager.h"
#include "stores/PencilDrawingManager.h"
#include "util/AtomicFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cstdio>

using namespace copybook;

namespace {

// Big enough that a kill often lands inside a write.
QString padding() { return QString(64 * 1024, QLatin1Char('p')); }

HZFont fontVersion(int v) {
    HZFont f;
    // Over a kilobyte an entry: every field as long as a font's may be.
    const int most = int(TextLimits::kMaxNameLength);
    f.name = QStringLiteral("v%1 ").arg(v).leftJustified(most, QLatin1Char('n'));
    f.systemName = QString(most, QLatin1Char('p'));
    f.identifier = QString(most, QLatin1Char('i'));
    f.type = QString(most, QLatin1Char('t'));
    f.file = QString(most, QLatin1Char('f'));
    return f;
}

BookConfig bookVersion(int v) {
    BookConfig c = BookConfig::makeDefault(true);
    c.text = QStringLiteral("v%1 ").arg(v) + padding();
    return c;
}

Drawing drawingVersion(int v) {
    Drawing d;
    InkStroke s;
    s.startTime = v;
    s.points = QList<InkPoint>(20'000, InkPoint{1, 2, 0.5f, 0, 0, 0});
    d.strokes.append(s);
    return d;
}

// The version a file holds: -1 when there is none, -2 when it is damaged.
int versionOf(const QString& store, const QString& docs) {
    auto read = [](const QString& path, bool* exists) {
        QFile f(path);
        *exists = f.exists();
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto number = [](const QString& text) {
        bool ok = false;
        const int v = text.section(QLatin1Char(' '), 0, 0).mid(1).toInt(&ok);
        return ok ? v : -2;
    };
    bool exists = false;
    if (store == QLatin1String("likes")) {
        const QByteArray bytes = read(docs + QStringLiteral("/hzfont_list.dat"), &exists);
        if (!exists) return -1;
        QString why;
        const auto list = decodeJsonArray<HZFont>(bytes, &why);
        return why.isEmpty() && !list.isEmpty() ? number(list.first().name.value_or(QString())) : -2;
    }
    if (store == QLatin1String("drafts")) {
        const QByteArray bytes = read(docs + QStringLiteral("/drafts.dat"), &exists);
        if (!exists) return -1;
        QString why;
        const auto list = decodeJsonArray<PencilDraft>(bytes, &why);
        return why.isEmpty() && !list.isEmpty() && list.first().title ? number(*list.first().title) : -2;
    }
    if (store == QLatin1String("bookstate")) {
        const QByteArray bytes = read(docs + QStringLiteral("/bookstate.conf"), &exists);
        if (!exists) return -1;
        const auto config = BookConfig::fromJson(QJsonDocument::fromJson(bytes).object());
        return config ? number(config->text) : -2;
    }
    if (store == QLatin1String("drawing")) {
        const QByteArray bytes = read(docs + QStringLiteral("/draft.lm"), &exists);
        if (!exists) return -1;
        const auto d = decodeDrawing(bytes);
        return d && d->strokes.size() == 1 ? int(d->strokes.first().startTime) : -2;
    }
    // The collection carries its version in the signature.
    const QByteArray bytes = read(docs + QStringLiteral("/InkhavenMasterDraw.data"), &exists);
    if (!exists) return -1;
    const auto model = PencilDrawingModel::decode(bytes);
    return model && model->signature.strokes.size() == 1 ? int(model->signature.strokes.first().startTime)
                                                         : -2;
}

void confirm(int v) {
    std::printf("saved %d\n", v);
    std::fflush(stdout);
}

// The child's loop: it never ends by itself.
[[noreturn]] void saveForever(const QString& store, const QString& home) {
    AppPaths::setHome(home);
    const QString docs = AppPaths::documents();
    QDir().mkpath(docs);
    int v = qMax(0, versionOf(store, docs));
    std::printf("open\n");
    std::fflush(stdout);
    if (store == QLatin1String("likes")) {
        LikeManager<HZFont> likes(QStringLiteral("hzfont"), docs);
        for (;;) {
            ++v;
            likes.add(fontVersion(v));  // newest first: the version is the first entry
            likes.waitUntilSaved();
            confirm(v);
        }
    }
    if (store == QLatin1String("drafts")) {
        // One draft, renamed to each new version: one save per version.
        PencilDraftManager drafts(docs);
        PencilDraft current;
        if (drafts.list().isEmpty()) {
            ++v;
            current.title = QStringLiteral("v%1").arg(v);
            current.book = bookVersion(v);
            drafts.addDraft(current);
            drafts.waitUntilSaved();
            confirm(v);
        } else {
            current = drafts.list().first();
        }
        for (;;) {
            ++v;
            const QString title = QStringLiteral("v%1").arg(v);
            drafts.renameDraft(current, title);
            current.title = title;
            drafts.waitUntilSaved();
            confirm(v);
        }
    }
    if (store == QLatin1String("bookstate")) {
        Preferences preferences(home + QStringLiteral("/preferences.ini"));
        FontDetailViewModel model(true, preferences, docs);
        for (;;) {
            ++v;
            model.saveState(bookVersion(v));
            model.operationQueue().waitUntilIdle();
            confirm(v);
        }
    }
    if (store == QLatin1String("drawing")) {
        PencilDrawingManager manager(docs, 1.0);
        for (;;) {
            ++v;
            bool done = false;
            manager.saveDrawing(docs + QStringLiteral("/draft.lm"), drawingVersion(v),
                                [&](bool ok, const QString&) { done = ok; });
            manager.waitForBackgroundWork();
            QCoreApplication::processEvents();
            if (!done) std::abort();
            confirm(v);
        }
    }
    // The store writes the collection back each time it opens one; a new
    // version is put in place (as the store writes it) before each opening.
    for (;;) {
        ++v;
        PencilDrawingModel model;
        for (int i = 0; i < 3; ++i) model.drawings.append(drawingVersion(i));
        model.signature = drawingVersion(v);
        if (!writeFileAtomically(docs + QStringLiteral("/InkhavenMasterDraw.data"), model.encode()))
            std::abort();
        confirm(v);
        {
            PencilDrawingManager manager(docs, 1.0);
            manager.waitForBackgroundWork();
            QCoreApplication::processEvents();
            manager.waitForBackgroundWork();
        }
        confirm(v);
    }
}

// Opens `store` on the home the way the app does at start.
void openStore(const QString& store, const QString& home) {
    AppPaths::setHome(home);
    const QString docs = AppPaths::documents();
    if (store == QLatin1String("likes")) {
        LikeManager<HZFont> likes(QStringLiteral("hzfont"), docs);
    } else if (store == QLatin1String("drafts")) {
        PencilDraftManager drafts(docs);
    } else if (store == QLatin1String("bookstate")) {
        Preferences preferences(home + QStringLiteral("/preferences.ini"));
        FontDetailViewModel model(true, preferences, docs);
        bool loaded = false;
        model.loadState([&](const BookConfig&) { loaded = true; });
        QTRY_VERIFY(loaded);
    } else {
        PencilDrawingManager manager(docs, 1.0);
        manager.waitForBackgroundWork();
        QTest::qWait(10);
        manager.waitForBackgroundWork();
    }
}

}  // namespace

class CrashSafetyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Leftovers planted by hand: each store removes the temporary files of
    // its own file and nothing else, whatever their size or age.
    void openRemovesItsOwnLeftovers_data() {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("liked list") << "likes" << QStringList{"hzfont_list.dat.Qx3rT9"};
        QTest::newRow("drafts.dat") << "drafts" << QStringList{"drafts.dat.abcdef", "drafts.dat.ABC123"};
        QTest::newRow("bookstate.conf") << "bookstate" << QStringList{"bookstate.conf.kLmNoP"};
        QTest::newRow("drawing files and collection")
            << "drawing" << QStringList{"InkhavenMasterDraw.data.aBcDeF", "1700000000.25.lm.GhIjKl"};
    }
    void openRemovesItsOwnLeftovers() {
        QFETCH(QString, store);
        QFETCH(QStringList, removed);
        const QStringList kept{"notes.txt.AbCd12",   "hzfont_list.dat.corrupt-20260101T000000",
                               "1.lm.png",           "drafts.dat.AbCd1",
                               "drafts.dat.AbCd123", "Other.data.Zz9Zz9",
                               "x.lm.GhIjKl.part"};
        QTemporaryDir home;
        const QString docs = home.path() + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(docs));
        for (const QString& name : removed + kept) {
            QFile f(docs + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(1000, 'x'));
        }
        openStore(store, home.path());
        QStringList expected = kept;
        expected.sort();
        QStringList present = QDir(docs).entryList(QDir::Files | QDir::Hidden);
        present.sort();
        QCOMPARE(present, expected);
    }

    void killedWhileSaving_data() {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QStringList>("files");  // all that may be in the folder
        QTest::newRow("liked list") << "likes" << QStringList{"hzfont_list.dat"};
        QTest::newRow("drafts.dat") << "drafts" << QStringList{"drafts.dat"};
        QTest::newRow("bookstate.conf") << "bookstate" << QStringList{"bookstate.conf"};
        QTest::newRow("drawing file") << "drawing" << QStringList{"draft.lm"};
        QTest::newRow("drawing collection") << "collection" << QStringList{"InkhavenMasterDraw.data"};
    }

    void killedWhileSaving() {
        QFETCH(QString, store);
        QFETCH(QStringList, files);
        const int kills = qEnvironmentVariableIsSet("COPYBOOK_CRASH_KILLS")
                              ? qEnvironmentVariableIntValue("COPYBOOK_CRASH_KILLS")
                              : 300;
        QTemporaryDir home;
        const QString docs = home.path() + QStringLiteral("/Documents");
        int confirmed = -1;  // nothing saved yet
        int caughtMidWrite = 0, corrupt = 0;
        // The kill lands anywhere in a window about three saves long
        // here (saves wait for the disk, so this differs a lot from machine
        // to machine): the first child is timed over two saves.
        qint64 windowUs = 0;
        for (int round = 0; round < kills; ++round) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("COPYBOOK_CRASH_CHILD"), store);
            env.insert(QStringLiteral("COPYBOOK_CRASH_HOME"), home.path());
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted());
            QByteArray output;
            QVERIFY2(child.waitForReadyRead(10000), "the child never opened its store");
            output += child.readAllStandardOutput();
            if (windowUs == 0) {
                QElapsedTimer clock;
                qint64 firstSaveUs = -1;
                while (output.count("saved ") < 2 && child.waitForReadyRead(10000)) {
                    output += child.readAllStandardOutput();
                    if (firstSaveUs < 0 && output.contains("saved ")) {
                        firstSaveUs = 0;
                        clock.start();
                    }
                }
                QVERIFY2(output.count("saved ") >= 2, "the child does not save");
                windowUs = std::clamp<qint64>(clock.nsecsElapsed() / 1000 * 3, 5000, 2'000'000);
            } else {
                QThread::usleep(QRandomGenerator::global()->bounded(windowUs));
            }
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            output += child.readAllStandardOutput();
            const QStringList lines = QString::fromLatin1(output).split(QLatin1Char('\n'));
            for (const QString& line : lines)
                if (line.startsWith(QLatin1String("saved "))) confirmed = line.mid(6).toInt();

            const int found = versionOf(store, docs);
            const QStringList present = QDir(docs).entryList(QDir::Files | QDir::Hidden);
            const bool leftover = present.size() > (found >= 0 ? 1 : 0);
            caughtMidWrite += leftover;
            const bool acceptable = found == confirmed || found == confirmed + 1 ||
                                    (confirmed < 0 && (found == -1 || found == 1));
            if (!acceptable) {
                ++corrupt;
                qWarning().noquote() << "round" << round << ": found version" << found << "after confirmed"
                                     << confirmed << "files" << present;
            }
            if (found >= 0) confirmed = found;  // a finished write is the next round's start
        }
        // Opening the store removes what the last kill left.
        openStore(store, home.path());
        const QStringList present = QDir(docs).entryList(QDir::Files | QDir::Hidden);
        qInfo().noquote() << store << ":" << kills << "kills within" << windowUs / 1000 << "ms of opening,"
                          << corrupt << "corrupt files," << caughtMidWrite
                          << "with a temporary file present; last confirmed version" << confirmed;
        QCOMPARE(corrupt, 0);
        for (const QString& name : present) QVERIFY2(files.contains(name), qPrintable(name));
        QVERIFY(confirmed > 0);
    }
};

int main(int argc, char** argv) {
    const QString childStore = qEnvironmentVariable("COPYBOOK_CRASH_CHILD");
    if (!childStore.isEmpty()) {
        QCoreApplication app(argc, argv);
        saveForever(childStore, qEnvironmentVariable("COPYBOOK_CRASH_HOME"));
    }
    QCoreApplication app(argc, argv);
    CrashSafetyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CrashSafetyTest.moc"
