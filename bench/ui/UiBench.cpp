// The font screens' figures: painting a full viewport of font cards while
// scrolling, and one search keystroke (the filter alone, and the filter
// with the list's update). A plain widget of the same size painted the same
// way is the floor the card figure is read against.
#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/HZFontSection.h"
#include "core/services/AppServices.h"
#include "core/services/Bootstrap.h"
#include "ui/fonts/FontOpener.h"
#include "ui/fonts/ListCardViewController.h"
#include "ui/fonts/SearchLibraryViewController.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/EasyImpact.h"
#include "ui/shell/Hud.h"
#include "ui/shell/Router.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>

using namespace copybook;
using namespace copybook::ui;

namespace {

constexpr QSize kViewport(1194, 834 - 90 - 50);

AppServices* g_core = nullptr;

// Counts the widgets painted, so a keystroke figure that painted nothing
// shows it.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

double threadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// One window's worth of shell services over the benchmark's home.
struct Screens {
    QWidget window;
    DeviceInfo device;
    Router router{device};
    AlertHelper alerts{router, device};
    EasyImpact impact;
    ScreenServices services;
    Screens() {
        window.resize(1194, 834);
        device.setWindow(&window);
        router.setWindow(&window);
        services.catalogue = &g_core->fontCatalogue();
        services.glyphCache = &g_core->glyphCache();
        services.likedFonts = &g_core->likedFonts();
        services.names = &g_core->systemNames();
        services.fontProvider = &g_core->fontProvider();
        services.paths = &g_core->paths();
        services.appSettings = &g_core->settings();
        services.preferences = &g_core->preferences();
        services.device = &device;
        services.router = &router;
        services.alerts = &alerts;
        services.impact = &impact;
        services.hud = new Hud(&window);
    }
};

// Paints the list as the screen does, one viewport per iteration, each a
// card further down, through all the catalogue's fonts and round again.
void BM_PaintFontCardViewport(benchmark::State& state) {
    Screens screens;
    ListCardViewController list(screens.services, g_core->fontCatalogue().cache, &screens.window);
    list.resize(kViewport);
    screens.window.show();
    QApplication::processEvents();
    QPixmap frame;
    QScrollBar* bar = list.scrollArea()->verticalScrollBar();
    const int step = 275;  // one card
    // Every card once, so the sample images are in memory as after a scroll.
    for (int y = 0; y <= bar->maximum(); y += step) {
        bar->setValue(y);
        frame = list.grab();
    }
    if (qEnvironmentVariableIsSet("COPYBOOK_BENCH_FRAME"))
        frame.save(qEnvironmentVariable("COPYBOOK_BENCH_FRAME"));
    int y = 0;
    for (auto _ : state) {
        y = y + step > bar->maximum() ? 0 : y + step;
        bar->setValue(y);
        frame = list.grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
    state.counters["fonts"] = double(list.data.size());
}

// The floor: a widget of the same size that only fills its background.
void BM_PaintPlainViewport(benchmark::State& state) {
    QWidget plain;
    plain.resize(kViewport);
    plain.setAutoFillBackground(true);
    plain.show();
    QApplication::processEvents();
    QPixmap frame;
    for (auto _ : state) {
        frame = plain.grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
}

// The filter a keystroke runs over the whole catalogue.
void BM_SearchFilter(benchmark::State& state) {
    const QList<HZFont> all = HZFontSection::all(g_core->fontCatalogue()).list;
    const QString queries[] = {QStringLiteral("p"), QStringLiteral("pa"), QStringLiteral("pac")};
    int i = 0;
    for (auto _ : state) {
        auto found = g_core->fontCatalogue().searchFonts(all, queries[i++ % 3]);
        benchmark::DoNotOptimize(found);
    }
}

// A keystroke in the search field: the filter and the list's update to the
// new result, before it is painted.
void BM_SearchKeystrokeUpdate(benchmark::State& state) {
    Screens screens;
    const FontLibraryViewModel& catalogue = g_core->fontCatalogue();
    FontOpener opener(screens.services);
    SearchLibraryViewController search(screens.services,
                                       {HZFontSection::all(catalogue), HZFontSection::handwriting(catalogue),
                                        HZFontSection::classic(catalogue)},
                                       &opener, &screens.window);
    search.resize(1194, 834);
    screens.window.show();
    const QString queries[] = {QStringLiteral("c"), QStringLiteral("ca"), QStringLiteral("cav"),
                               QStringLiteral("ca")};
    int i = 0;
    for (auto _ : state) search.textField->setText(queries[i++ % 4]);
}

// What a user waits for after a keystroke: the filter, the list's update,
// the layout it asks for and the repaint of the window that shows the new
// result (the whole window, painted into its backing store as on screen;
// QT_SCALE_FACTOR=2 runs it at device pixel ratio 2). Work the list defers past the first frame runs
// outside the timing, as it does after the frame.
void BM_SearchKeystroke(benchmark::State& state) {
    Screens screens;
    const FontLibraryViewModel& catalogue = g_core->fontCatalogue();
    FontOpener opener(screens.services);
    auto* search =
        new SearchLibraryViewController(screens.services,
                                        {HZFontSection::all(catalogue), HZFontSection::handwriting(catalogue),
                                         HZFontSection::classic(catalogue)},
                                        &opener, &screens.window);
    search->resize(1194, 834);
    screens.window.show();
    QApplication::processEvents();
    const QString queries[] = {QStringLiteral("c"), QStringLiteral("ca"), QStringLiteral("cav"),
                               QStringLiteral("ca"), QStringLiteral("")};
    int i = 0;
    // Where the time goes, in thread CPU time: the update, the layout, the paint.
    double update = 0, layout = 0, paint = 0;
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    int painted = 0;
    for (auto _ : state) {
        const double t0 = threadCpuUs();
        search->textField->setText(queries[i++ % 5]);
        const double t1 = threadCpuUs();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const double t2 = threadCpuUs();
        // The paint the keystroke asked for: what the update marked dirty,
        // painted into the window's backing store and flushed, as the
        // event loop does next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const double t3 = threadCpuUs();
        update += t1 - t0;
        layout += t2 - t1;
        paint += t3 - t2;
        painted += counter.paints;
        state.PauseTiming();
        QApplication::processEvents();
        counter.paints = 0;
        state.ResumeTiming();
    }
    qApp->removeEventFilter(&counter);
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["update_us"] = update / n;
    state.counters["layout_us"] = layout / n;
    state.counters["paint_us"] = paint / n;
    state.counters["widgets_painted"] = painted / n;
    state.counters["dpr"] = screens.window.devicePixelRatioF();
}

BENCHMARK(BM_PaintFontCardViewport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintPlainViewport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFilter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchKeystrokeUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("COPYBOOK_HOME", QFile::encodeName(home.path()));
    bootstrapCore(QStringLiteral("en"));
    AppServices core{AppPaths(home.path())};
    g_core = &core;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
