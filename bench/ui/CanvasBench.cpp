// The stylus canvas's costs: one stylus sample (append and repaint of its
// dirty rectangle) on a nearly empty and a full page, opening a large draft
// (load, and load plus the first paint) and saving it. Run at device pixel
// ratio 2. The sample and the open run side by side with NaiveCanvas, a
// simple drawing app's canvas, and the end of the run prints our cost ÷ its
// (medians when run with --benchmark_repetitions; add
// --benchmark_enable_random_interleaving=true to interleave them).
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointingDevice>
#include <QRandomGenerator>
#include <QTabletEvent>
#include <QTemporaryDir>
#include <QWindow>
#include "NaiveCanvas.h"
#include "PracticeFixture.h"
#include "core/ink/DrawingFormat.h"
#include "core/platform/HeapReuse.h"
#include "core/services/Bootstrap.h"
#include "core/stores/PencilDrawingManager.h"
#include "ui/practice/PencilKitViewController.h"
#include "ui/practice/SheetUnderlayView.h"
#include "ui/practice/StylusCanvasView.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <type_traits>

using namespace copybook;
using namespace copybook::ui;

namespace {

Drawing page(int strokes, int pointsPerStroke, double height = 1000) {
    QRandomGenerator rng(7);
    Drawing d;
    d.strokes.reserve(strokes);
    for (int s = 0; s < strokes; ++s) {
        InkStroke stroke;
        stroke.ink.width = 3;
        const double x0 = rng.bounded(700.0), y0 = rng.bounded(height);
        stroke.points.reserve(pointsPerStroke);
        for (int i = 0; i < pointsPerStroke; ++i)
            stroke.points.append({float(x0 + i * 0.6), float(y0 + 8 * std::sin(i * 0.3)),
                                  float(0.3 + 0.6 * (i % 10) / 10.0), float(i / 240.0), 0, 0});
        d.strokes.append(stroke);
    }
    return d;
}

const QPointingDevice* stylus() {
    static const auto* device =
        new QPointingDevice(QStringLiteral("bench stylus"), 43, QInputDevice::DeviceType::Stylus,
                            QPointingDevice::PointerType::Pen,
                            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    return device;
}

// Painting happens only once the window is on screen.
void showExposed(QWidget& w) {
    w.show();
    for (int i = 0; i < 200 && !(w.windowHandle() && w.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

void send(QWidget* w, QEvent::Type type, QPointF pos, double pressure) {
    QTabletEvent e(type, stylus(), pos, pos, pressure, 0, 0, 0, 0, 0, Qt::NoModifier,
                   type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton,
                   type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
    QApplication::sendEvent(w, &e);
}

// From the tablet event's arrival to the end of the paint that shows it:
// our canvas repaints the rectangle the sample dirtied, the peer all of
// itself, as each asks.
void repaintAfterSample(StylusCanvasView& canvas) { canvas.repaint(canvas.lastDirtyRect()); }
void repaintAfterSample(NaiveCanvas& canvas) { canvas.repaint(); }

template <class Canvas>
void BM_StylusSample(benchmark::State& state) {
    Canvas canvas;
    canvas.resize(1152, 800);
    if constexpr (std::is_same_v<Canvas, StylusCanvasView>) canvas.setContentHeight(3000);
    showExposed(canvas);
    canvas.setDrawing(page(int(state.range(0)), 60));
    canvas.repaint();  // the layer is built once, before the timing
    std::vector<double> latencies;
    int step = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        if (step % 200 == 0) {
            state.PauseTiming();
            if (step) send(&canvas, QEvent::TabletRelease, QPointF(100 + 200 * 4, 300), 0);
            canvas.repaint();
            send(&canvas, QEvent::TabletPress, QPointF(100, 300), 0.4);
            state.ResumeTiming();
        }
        timer.start();
        const double x = 100 + (step % 200) * 4;
        send(&canvas, QEvent::TabletMove, QPointF(x, 300 + 20 * std::sin(step * 0.2)),
             0.3 + 0.5 * ((step % 7) / 7.0));
        repaintAfterSample(canvas);
        latencies.push_back(double(timer.nsecsElapsed()) / 1e6);
        ++step;
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies.empty() ? 0 : latencies[latencies.size() / 2];
    state.counters["dpr"] = canvas.devicePixelRatioF();
}

// The pen lifted from a stroke on a canvas of `range(0)` strokes: the step
// into the history and the paint that shows the committed stroke. The
// stroke itself is drawn untimed and undone untimed, so every lift meets a
// canvas of the same size.
void BM_PenUp(benchmark::State& state) {
    StylusCanvasView canvas;
    canvas.resize(1152, 800);
    canvas.setContentHeight(3000);
    showExposed(canvas);
    canvas.setDrawing(page(int(state.range(0)), 60));
    canvas.repaint();
    for (auto _ : state) {
        state.PauseTiming();
        send(&canvas, QEvent::TabletPress, QPointF(100, 300), 0.4);
        for (int i = 1; i <= 8; ++i)
            send(&canvas, QEvent::TabletMove, QPointF(100 + 20 * i, 300 + 3 * i), 0.5);
        canvas.repaint(canvas.lastDirtyRect());
        state.ResumeTiming();
        send(&canvas, QEvent::TabletRelease, QPointF(280, 324), 0);
        canvas.repaint(canvas.lastDirtyRect());
        state.PauseTiming();
        canvas.undoStack().undo();
        canvas.repaint();
        state.ResumeTiming();
    }
    state.counters["strokes"] = double(canvas.drawing().strokes.size());
}

void BM_LoadDraft(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.lm"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(encodeDrawing(page(10000, 100)));
    }
    PencilDrawingManager drawings(dir.path(), 2.0);
    for (auto _ : state) benchmark::DoNotOptimize(drawings.loadDrawing(path));
}

// range(0): the height the strokes are spread over, in drawing points: one
// screenful (every stroke under the first paint) or a long practice.
template <class Canvas>
void BM_OpenDraftFirstPaint(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.lm"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(encodeDrawing(page(10000, 100, double(state.range(0)))));
    }
    PencilDrawingManager drawings(dir.path(), 2.0);
    for (auto _ : state) {
        Canvas canvas;
        canvas.resize(1152, 800);
        if constexpr (std::is_same_v<Canvas, StylusCanvasView>) canvas.setContentHeight(3000);
        showExposed(canvas);
        canvas.setDrawing(*drawings.loadDrawing(path));
        canvas.repaint();
    }
}

double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
double threadCpuMs() { return cpuMs(CLOCK_THREAD_CPUTIME_ID); }
double processCpuMs() { return cpuMs(CLOCK_PROCESS_CPUTIME_ID); }

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// One wheel step (60 points) through the dense draft and the paint that
// shows it, down the page and back up: the paint the window makes next,
// of what the step left to paint.
void BM_ScrollStep(benchmark::State& state) {
    StylusCanvasView canvas;
    canvas.resize(1152, 800);
    canvas.setContentHeight(3000);
    showExposed(canvas);
    canvas.setDrawing(page(10000, 100, 1000));
    canvas.repaint();
    PaintCounter counter;
    canvas.installEventFilter(&counter);
    double step = 60;
    const double cpu0 = processCpuMs();
    for (auto _ : state) {
        if (canvas.contentOffset() + step > 900 || canvas.contentOffset() + step < 0) step = -step;
        canvas.setContentOffset(canvas.contentOffset() + step);
        QCoreApplication::sendPostedEvents(&canvas, QEvent::UpdateRequest);
    }
    // The work of every thread a step takes, the strips' rendering included.
    state.counters["cpu_ms"] =
        (processCpuMs() - cpu0) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    canvas.removeEventFilter(&counter);
    if (counter.paints < int(state.iterations())) state.SkipWithError("a step was not painted");
    // What the outlines kept across scrolls cost.
    const StrokeLayer& layer = canvas.strokeLayer();
    state.counters["outlines_kept"] = double(layer.outlinesKept());
    state.counters["outline_bytes_per_stroke"] =
        layer.outlinesKept() ? double(layer.outlineBytes()) / double(layer.outlinesKept()) : 0;
}

// The same step as the practice screen has it: the canvas is see-through
// over the sheet's own view, which scrolls with it, so the window cannot
// move the pixels it painted and both views paint the whole area again.
void BM_ScrollStepOverSheet(benchmark::State& state) {
    QWidget screen;
    screen.resize(1152, 800);
    auto* sheet = new SheetUnderlayView(&screen);
    auto* canvas = new StylusCanvasView(&screen);
    sheet->setGeometry(screen.rect());
    canvas->setGeometry(screen.rect());
    BookConfig config;
    config.text = QStringLiteral("The quick brown fox jumps over the lazy dog. ").repeated(20);
    sheet->setSheet(config, ModeType::mh, false, 1152);
    QObject::connect(canvas, &StylusCanvasView::scrolled, sheet, &SheetUnderlayView::setContentOffset);
    canvas->setContentHeight(3000);
    showExposed(screen);
    canvas->setDrawing(page(10000, 100, 1000));
    screen.repaint();
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    double step = 60;
    for (auto _ : state) {
        if (canvas->contentOffset() + step > 900 || canvas->contentOffset() + step < 0) step = -step;
        canvas->setContentOffset(canvas->contentOffset() + step);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    canvas->removeEventFilter(&counter);
    if (counter.paints < int(state.iterations())) state.SkipWithError("a step was not painted");
}

// Saving a 10,000-stroke draft on the practice screen, from the save to the
// success message. The time is the main thread's CPU time over that span
// (it waits in its event loop meanwhile); wall_ms is the whole save.
void BM_SaveDraftMainThread(benchmark::State& state) {
    PracticeWorld world;
    BookConfig config;
    config.text = QStringLiteral("The quick brown fox jumps over the lazy dog");
    auto* screen = new PencilKitViewController(world.services, ModeType::mh, config);
    world.router.present(screen, true, true, false);
    for (int i = 0; i < 500 && !(screen->loaded() && screen->canvasView->isVisible()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    screen->canvasView->setDrawing(page(10000, 100, 20000));
    std::vector<double> walls;
    for (auto _ : state) {
        QEventLoop wait;
        bool done = false;
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = threadCpuMs();
        screen->saveDraft([&] {
            done = true;
            wait.quit();
        });
        if (!done) wait.exec();
        state.SetIterationTime((threadCpuMs() - cpu0) / 1e3);
        walls.push_back(double(wall.nsecsElapsed()) / 1e6);
    }
    std::sort(walls.begin(), walls.end());
    state.counters["wall_ms"] = walls.empty() ? 0 : walls[walls.size() / 2];
}

// Prints our figure ÷ the peer's for each pair once everything has run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text unless writing to a terminal.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.str();
            if (!median && m_medians.count(name)) continue;
            const auto counter = run.counters.find("median_ms");
            Figure& f = (median ? m_medians : m_singles)[name];
            f.ms = counter != run.counters.end() ? double(counter->second) : run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto figure = [this](const std::string& name) {
            if (m_medians.count(name)) return m_medians[name].ms;
            return m_singles.count(name) ? m_singles[name].ms : 0.0;
        };
        auto ratio = [&](const char* label, const std::string& ours, const std::string& theirs) {
            const double a = figure(ours), b = figure(theirs);
            if (a > 0 && b > 0) std::printf("%-48s %10.3g  (%.4g ÷ %.4g ms)\n", label, a / b, a, b);
        };
        std::printf("\nratios (medians of the sample latency; open: wall time)\n");
        ratio("sample, 10 strokes: canvas ÷ naive peer", "BM_StylusSample<StylusCanvasView>/10",
              "BM_StylusSample<NaiveCanvas>/10");
        ratio("sample, 10000 strokes: canvas ÷ naive peer", "BM_StylusSample<StylusCanvasView>/10000",
              "BM_StylusSample<NaiveCanvas>/10000/iterations:5");
        ratio("sample flatness: 10000 ÷ 10 strokes", "BM_StylusSample<StylusCanvasView>/10000",
              "BM_StylusSample<StylusCanvasView>/10");
        ratio("pen-up flatness: 10000 ÷ 10 strokes", "BM_PenUp/10000", "BM_PenUp/10");
        ratio("open, one screenful: canvas ÷ naive peer", "BM_OpenDraftFirstPaint<StylusCanvasView>/1000",
              "BM_OpenDraftFirstPaint<NaiveCanvas>/1000");
        ratio("open, long practice: canvas ÷ naive peer", "BM_OpenDraftFirstPaint<StylusCanvasView>/20000",
              "BM_OpenDraftFirstPaint<NaiveCanvas>/20000");
    }

private:
    struct Figure {
        double ms = 0;
    };
    std::map<std::string, Figure> m_medians, m_singles;
};

}  // namespace

BENCHMARK(BM_SaveDraftMainThread)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StylusSample<StylusCanvasView>)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
// The peer repaints every stroke per sample: a few samples tell its cost.
BENCHMARK(BM_StylusSample<NaiveCanvas>)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StylusSample<NaiveCanvas>)->Arg(10000)->Iterations(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PenUp)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStepOverSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDraft)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDraftFirstPaint<StylusCanvasView>)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDraftFirstPaint<NaiveCanvas>)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // As the app's main() does, so that loads and opens see its heap.
    copybook::keepFreedMemoryForReuse();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("COPYBOOK_HOME", QFile::encodeName(home.path()));
    copybook::bootstrapCore(QStringLiteral("en"));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
