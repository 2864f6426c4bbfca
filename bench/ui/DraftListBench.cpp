// What opening the drafts tab costs with many saved drafts: from making the
// list screen in a shown window to its first painted frame (layout and the
// paint of every card in view included), and the memory that screen adds.
// Each draft has its preview image on disk, as after a practice save.
//
// Every run also times the same screen over 100 drafts in its own home, so
// "vs_100" reads the figure against a small list measured alongside it: a
// list that makes one card per draft shows it growing with the count, one
// that makes only the cards in view stays near 1. "cards" counts the cards
// made for the first frame, "rss_added_MiB" the resident memory the screen
// adds by then, "peak_rss_growth_MiB" how far it raised the process's peak.
// "store_load_ms" is the drafts store reading "drafts.dat" at start, which
// comes before the tab and is not part of its figure.
// QT_SCALE_FACTOR=2 runs it at device pixel ratio 2.
#include "core/model/JsonLoader.h"
#include "core/model/PencilDraft.h"
#include "core/services/AppServices.h"
#include "core/services/Bootstrap.h"
#include "core/stores/PencilDraftManager.h"
#include "ui/drafts/PencilDraftCell.h"
#include "ui/drafts/PencilDraftListViewController.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/Hud.h"
#include "ui/shell/Router.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <memory>

using namespace copybook;
using namespace copybook::ui;

namespace {

double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double rssMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024)
                             : 0;
}

// A draft preview as a practice save leaves it: 192 × 256 points at twice
// the pixels, white with a few strokes.
QByteArray previewPng() {
    QImage image(384, 512, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 3));
    for (int y = 40; y < 512; y += 60) p.drawLine(20, y, 360, y + 20);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A home whose "drafts.dat" lists `count` drafts, newest first, each with
// its preview file.
struct DraftHome {
    QTemporaryDir home;
    std::unique_ptr<AppServices> core;
    double storeLoadSeconds = 0;

    explicit DraftHome(int count) {
        const QString documents = home.path() + QStringLiteral("/Documents");
        QDir().mkpath(documents);
        const QByteArray png = previewPng();
        QList<PencilDraft> drafts;
        drafts.reserve(count);
        for (int i = 0; i < count; ++i) {
            PencilDraft d;
            const double t = 1765765700.5 - i * 60;
            d.title = QStringLiteral("Draft %1").arg(count - i);
            d.timestamp = t;
            d.fileName = PencilDraft::drawingFileName(t);
            d.imageFileName = PencilDraft::imageFileNameFor(*d.fileName);
            d.book = BookConfig{};
            QFile image(documents + QLatin1Char('/') + *d.imageFileName);
            if (image.open(QIODevice::WriteOnly)) image.write(png);
            drafts.append(d);
        }
        QFile list(documents + QStringLiteral("/drafts.dat"));
        if (list.open(QIODevice::WriteOnly)) list.write(encodeJsonArray(drafts));
        list.close();
        core = std::make_unique<AppServices>(AppPaths(home.path()));
        QElapsedTimer timer;
        timer.start();
        core->drafts();  // the store loads with the app, before the tab opens
        storeLoadSeconds = timer.nsecsElapsed() / 1e9;
    }
};

// The tab bar's window: 1194 × 834 points, a tablet lying down.
struct Window {
    QWidget window;
    DeviceInfo device;
    Router router{device};
    AlertHelper alerts{router, device};
    ScreenServices services;

    explicit Window(AppServices& core) {
        window.resize(1194, 834);
        device.setWindow(&window);
        router.setWindow(&window);
        services.drafts = &core.drafts();
        services.drawings = &core.drawings();
        services.preferences = &core.preferences();
        services.device = &device;
        services.router = &router;
        services.alerts = &alerts;
        services.hud = new Hud(&window);
        window.show();
        QApplication::processEvents();
    }
};

// Marks the first paint of any draft card.
class FirstCardPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<PencilDraftCell*>(watched)) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

struct FirstFrame {
    double seconds = 0;
    qsizetype cards = 0;
    double rssAdded = 0;
};

// Makes the list in the window and runs the event loop until its first
// frame is out: the event that painted a card has returned.
FirstFrame openList(Window& w) {
    FirstCardPaint watch;
    qApp->installEventFilter(&watch);
    const double before = rssMiB();
    QElapsedTimer timer;
    timer.start();
    auto* list = new PencilDraftListViewController(w.services, &w.window);
    list->setGeometry(w.window.rect());
    list->show();
    while (!watch.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    FirstFrame frame{timer.nsecsElapsed() / 1e9, qsizetype(list->findChildren<PencilDraftCell*>().size()),
                     std::max(0.0, rssMiB() - before)};
    qApp->removeEventFilter(&watch);
    // The preview images load in the background; they are not part of the
    // first frame, and the next run starts without them.
    QThreadPool::globalInstance()->waitForDone();
    QApplication::processEvents();
    delete list;
    QApplication::processEvents();
    return frame;
}

void BM_DraftListFirstFrame(benchmark::State& state) {
    const int count = int(state.range(0));
    DraftHome small(100), large(count);
    Window smallWindow(*small.core), largeWindow(*large.core);
    openList(largeWindow);  // fonts, styles and icons warmed up once

    double seconds = 0, baseline = 0, added = 0, peakGrowth = 0;
    qsizetype cards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        baseline += openList(smallWindow).seconds;
        const double peakBefore = peakRssMiB();
        state.ResumeTiming();
        const FirstFrame frame = openList(largeWindow);
        state.PauseTiming();
        seconds += frame.seconds;
        cards = frame.cards;
        added += frame.rssAdded;
        peakGrowth += peakRssMiB() - peakBefore;
        state.ResumeTiming();
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["first_frame_ms"] = seconds / n * 1000;
    state.counters["first_frame_100_ms"] = baseline / n * 1000;
    state.counters["vs_100"] = baseline > 0 ? seconds / baseline : 0;
    state.counters["cards"] = double(cards);
    state.counters["rss_added_MiB"] = added / n;
    state.counters["peak_rss_growth_MiB"] = peakGrowth / n;
    state.counters["store_load_ms"] = large.storeLoadSeconds * 1000;
    state.counters["dpr"] = largeWindow.window.devicePixelRatioF();
}
BENCHMARK(BM_DraftListFirstFrame)->Arg(2000)->Arg(8000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("COPYBOOK_HOME", QFile::encodeName(home.path()));
    bootstrapCore(QStringLiteral("en"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
