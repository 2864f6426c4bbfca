// Power cuts, simulated: a child process saves one store over and over and
// is killed with SIGKILL at a random moment. Afterwards the store's file
// must hold the last version the child saw confirmed or the one it was
// writing, never anything else, and opening the store again must leave no
// temporary file behind.
//
// The same executable is the child: COPYBOOK_CRASH_CHILD=<store> makes it
// save in a loop in the folder given by COPYBOOK_CRASH_HOME, printing
// "saved N" after each save is on disk. COPYBOOK_CRASH_KILLS sets the
// kills per store (190 unless set).
#include "core/ink/DrawingFormat.h"
#include "core/model/HZFont.h"
#include "core/model/JsonLoader.h"
#include "core/model/PencilDraft.h"
#include "core/model/TextLimits.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Preferences.h"
#include "core/platform/UsageEventLog.h"
#include "core/services/Leftovers.h"
#include "core/sheet/FontDetailViewModel.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetRenderer.h"
#include "core/stores/LikeManager.h"
#include "core/stores/PencilDraftManager.h"
#include "core/stores/PencilDrawingManager.h"
#include "core/util/AtomicFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cstdio>

using namespace copybook;

// The footer an exported sheet gets: a QR code of the shipped store address.
const SheetFooter kFooter{QStringLiteral("https://copybook.example.org/app")};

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

// The folder a store writes in, inside the home.
QString folderOf(const QString& store, const QString& home) {
    if (store == QLatin1String("preferences") || store == QLatin1String("events")) return home;
    if (store == QLatin1String("export")) return home + QStringLiteral("/tmp");
    return home + QStringLiteral("/Documents");
}

// A sheet exported as PDF carries its version in the document's title.
int pdfVersion(const QByteArray& bytes) {
    if (!bytes.startsWith("%PDF") || !bytes.trimmed().endsWith("%%EOF")) return -2;
    const qsizetype at = bytes.indexOf("/Title");
    const qsizetype open = at < 0 ? -1 : bytes.indexOf('(', at);
    const qsizetype close = open < 0 ? -1 : bytes.indexOf(')', open);
    if (close < 0) return -2;
    QByteArray title = bytes.mid(open + 1, close - open - 1);
    title.replace("\\", "").replace("\xfe\xff", "");
    title.removeIf([](char c) { return c == '\0' || (c & 0x80); });
    bool ok = false;
    const int v = title.mid(1).toInt(&ok);
    return ok && title.startsWith('v') ? v : -2;
}

// The version a file holds: -1 when there is none, -2 when it is damaged.
int versionOf(const QString& store, const QString& home) {
    const QString docs = folderOf(store, home);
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
    if (store == QLatin1String("preferences")) {
        const QString path = docs + QStringLiteral("/preferences.ini");
        const QByteArray bytes = read(path, &exists);
        if (!exists) return -1;
        const QSettings settings(path, QSettings::IniFormat);
        bool ok = false;
        const int v = settings.value(QStringLiteral("version")).toInt(&ok);
        const bool whole = settings.value(QStringLiteral("padding")).toString() == padding();
        return settings.status() == QSettings::NoError && ok && whole ? v : -2;
    }
    if (store == QLatin1String("events")) {
        const QByteArray bytes = read(docs + QStringLiteral("/events.jsonl"), &exists);
        if (!exists) return -1;
        // Every line whole, the last one the newest.
        const QList<QByteArray> lines = bytes.trimmed().split('\n');
        int v = -2;
        for (const QByteArray& line : lines) {
            const QJsonObject event = QJsonDocument::fromJson(line).object();
            if (event.isEmpty()) return -2;
            v = number(event.value(QStringLiteral("event")).toString());
        }
        return bytes.endsWith('\n') ? v : -2;
    }
    if (store == QLatin1String("export")) {
        const QByteArray bytes = read(docs + QStringLiteral("/Copybook.pdf"), &exists);
        return exists ? pdfVersion(bytes) : -1;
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
    const QString docs = AppPaths(home).documents();
    QDir().mkpath(folderOf(store, home));
    int v = qMax(0, versionOf(store, home));
    if (store == QLatin1String("export")) {
        // The first sheet painted loads the fonts; timed from "open", the
        // kills should land in saves, not in that.
        const SheetRenderer renderer(bookVersion(0), ModeType::mh, false, 700);
        QImage image(700, 200, QImage::Format_ARGB32);
        QPainter painter(&image);
        SheetExporter(renderer, kFooter).paint(painter, QRectF(0, 0, 700, 200), true);
    }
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
    if (store == QLatin1String("preferences")) {
        Preferences preferences(home + QStringLiteral("/preferences.ini"));
        preferences.setValue(QStringLiteral("padding"), padding());
        for (;;) {
            ++v;
            preferences.setValue(QStringLiteral("version"), v);
            if (!preferences.sync()) std::abort();
            confirm(v);
        }
    }
    if (store == QLatin1String("events")) {
        UsageEventLog events(home, 200);
        for (;;) {
            ++v;
            events.log(QStringLiteral("v%1").arg(v), {{QStringLiteral("padding"), QString(2048, 'p')}});
            confirm(v);
        }
    }
    if (store == QLatin1String("export")) {
        for (;;) {
            ++v;
            BookConfig config = bookVersion(v);
            config.text =
                QStringLiteral("v%1").arg(v) + QString(2000, QLatin1Char(' ')) + QStringLiteral("end");
            config.font.name = QStringLiteral("v%1").arg(v);
            const SheetRenderer renderer(config, ModeType::mh, false, 700);
            QString error;
            if (!SheetExporter(renderer, kFooter)
                     .writePdf(folderOf(store, home) + QStringLiteral("/Copybook.pdf"), &error))
                std::abort();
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
    const QString docs = AppPaths(home).documents();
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
    } else if (store == QLatin1String("preferences")) {
        Preferences preferences(home + QStringLiteral("/preferences.ini"));
    } else if (store == QLatin1String("events")) {
        UsageEventLog events(home);
    } else if (store == QLatin1String("export")) {
        // What the app does at start, before it exports anything.
        removeLeftoversOfEarlierRuns(home);
    } else {
        PencilDrawingManager manager(docs, 1.0);
        manager.waitForBackgroundWork();
        // The loaded collection reaches the main thread, which saves it again.
        QCoreApplication::sendPostedEvents();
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
        QTest::newRow("drawing files, previews and collection")
            << "drawing"
            << QStringList{"InkhavenMasterDraw.data.aBcDeF", "1700000000.25.lm.GhIjKl",
                           "1700000000.25.lm.png.Mn0pQr"};
        QTest::newRow("preferences.ini") << "preferences" << QStringList{"preferences.ini.Zy8XwV"};
        QTest::newRow("events.jsonl") << "events" << QStringList{"events.jsonl.uT7sR6"};
        QTest::newRow("exports") << "export"
                                 << QStringList{"Copybook.pdf.aB3dE5",
                                                "Full page 2026-12-17 101010.pdf.x0X0x0", "sheet.png.Kk2Ll3"};
    }
    void openRemovesItsOwnLeftovers() {
        QFETCH(QString, store);
        QFETCH(QStringList, removed);
        const QStringList kept{"notes.txt.AbCd12",   "hzfont_list.dat.corrupt-20260101T000000",
                               "1.lm.png",           "drafts.dat.AbCd1",
                               "drafts.dat.AbCd123", "Other.data.Zz9Zz9",
                               "x.lm.GhIjKl.part",   "preferences.ini.lock",
                               "Copybook.pdf",       "sheet.pdf.AbC"};
        QTemporaryDir home;
        const QString docs = folderOf(store, home.path());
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
        QTest::newRow("preferences.ini") << "preferences" << QStringList{"preferences.ini"};
        QTest::newRow("events.jsonl") << "events" << QStringList{"events.jsonl"};
        QTest::newRow("PDF export") << "export" << QStringList{"Copybook.pdf"};
    }

    void killedWhileSaving() {
        QFETCH(QString, store);
        QFETCH(QStringList, files);
        const int kills = qEnvironmentVariableIsSet("COPYBOOK_CRASH_KILLS")
                              ? qEnvironmentVariableIntValue("COPYBOOK_CRASH_KILLS")
                              : 190;
        // The kill times are random; the seed is printed so that a failing
        // run can be replayed with COPYBOOK_CRASH_SEED (the window they fall
        // in is still measured on the machine).
        quint32 seed = QRandomGenerator::system()->generate();
        if (qEnvironmentVariableIsSet("COPYBOOK_CRASH_SEED")) {
            bool ok = false;
            seed = qEnvironmentVariable("COPYBOOK_CRASH_SEED").toUInt(&ok);
            QVERIFY2(ok, "COPYBOOK_CRASH_SEED is not a whole number");
        }
        qInfo().noquote() << store << ": kill times seeded with" << seed;
        QRandomGenerator random(seed);
        QTemporaryDir home;
        const QString docs = folderOf(store, home.path());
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
                // Real time on purpose: the kill has to land at a random
                // moment of the child's own work.
                QThread::usleep(random.bounded(windowUs));
            }
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            output += child.readAllStandardOutput();
            const QStringList lines = QString::fromLatin1(output).split(QLatin1Char('\n'));
            for (const QString& line : lines)
                if (line.startsWith(QLatin1String("saved "))) confirmed = line.mid(6).toInt();

            const int found = versionOf(store, home.path());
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
    if (childStore == QLatin1String("export")) {
        // Painting a sheet needs fonts, so a GUI application (offscreen).
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        saveForever(childStore, qEnvironmentVariable("COPYBOOK_CRASH_HOME"));
    }
    if (!childStore.isEmpty()) {
        QCoreApplication app(argc, argv);
        saveForever(childStore, qEnvironmentVariable("COPYBOOK_CRASH_HOME"));
    }
    QCoreApplication app(argc, argv);
    CrashSafetyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CrashSafetyTest.moc"
