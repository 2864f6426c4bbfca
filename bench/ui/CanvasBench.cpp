// The stylus canvas's costs: one stylus sample (append and repaint of its
// dirty rectangle) on a nearly empty and a full page, and opening a large
// draft (load, and load plus the first paint). Run at device pixel ratio 2.
#include "ink/DrawingFormat.h"
#include "practice/StylusCanvasView.h"
#include "services/Bootstrap.h"
#include "stores/PencilDrawingManager.h"
#include "util/AtomicFile.h"

#include <QBuffer>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointingDevice>
#include <QRandomGenerator>
#include <QTabletEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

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
            stroke.points.append({float(x0 + i * 0.6), float(y0 + 8 * std::sin(i * 0.3)), float(0.3 + 0.6 * (i % 10) / 10.0),
                                  float(i / 240.0), 0, 0});
        d.strokes.append(stroke);
    }
    return d;
}

const QPointingDevice* stylus() {
    static const auto* device = new QPointingDevice(
        QStringLiteral("bench stylus"), 43, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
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

// From the tablet event's arrival to the end of the paint that shows it.
void BM_StylusSample(benchmark::State& state) {
    StylusCanvasView canvas;
    canvas.resize(1152, 800);
    canvas.setContentHeight(3000);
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
        send(&canvas, QEvent::TabletMove, QPointF(x, 300 + 20 * std::sin(step * 0.2)), 0.3 + 0.5 * ((step % 7) / 7.0));
        canvas.repaint(canvas.lastDirtyRect());
        latencies.push_back(double(timer.nsecsElapsed()) / 1e6);
        ++step;
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies.empty() ? 0 : latencies[latencies.size() / 2];
    state.counters["dpr"] = canvas.devicePixelRatioF();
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
        StylusCanvasView canvas;
        canvas.resize(1152, 800);
        canvas.setContentHeight(3000);
        showExposed(canvas);
        canvas.setDrawing(*drawings.loadDrawing(path));
        canvas.repaint();
    }
}

// What saving a 10,000-stroke draft costs the main thread as the practice
// screen does it: handing the drawing to the store's queue (the file write
// runs there and is not waited for), then the preview image rendered,
// encoded and written.
void BM_SaveDraftMainThread(benchmark::State& state) {
    QTemporaryDir dir;
    PencilDrawingManager drawings(dir.path(), 2.0);
    const Drawing d = page(10000, 100, 20000);
    int n = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("%1.lm").arg(n++);
        drawings.saveDrawing(dir.filePath(name), d, [](bool, const QString&) {});
        const QImage preview = drawings.renderThumbnail(d);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        preview.save(&buffer, "PNG");
        writeFileAtomically(dir.filePath(name + QStringLiteral(".png")), png);
        state.PauseTiming();
        drawings.waitForBackgroundWork();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_SaveDraftMainThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StylusSample)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadDraft)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDraftFirstPaint)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QTemporaryDir home;
    copybook::bootstrapCore(home.path(), QStringLiteral("en"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
