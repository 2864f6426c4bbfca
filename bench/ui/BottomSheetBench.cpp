// The bottom sheet's per-frame cost and smoothness: one spring step alone,
// one step with the sheet's layout (the sheet carrying a size panel), the
// same geometry change on a plain widget as the floor it is read against,
// and a whole rise at the display's rate with its frames counted.
#include "core/services/Bootstrap.h"
#include "ui/bottomsheet/BottomSheetPresentationController.h"
#include "ui/bottomsheet/BottomSheetView.h"
#include "ui/bottomsheet/SpringAnimator.h"
#include "ui/panels/TextSizeViewController.h"
#include "ui/widgets/FrameTicker.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace copybook;
using namespace copybook::ui;

namespace {

constexpr QSize kWindow(1024, 768);

BottomSheetParameters panelSheet() {
    BottomSheetParameters p;
    p.contentHeights = {300};
    return p;
}

void BM_SpringStep(benchmark::State& state) {
    SpringAnimator spring;
    double sink = 0;
    spring.addAnimation([&](const QPointF& p) { sink += p.y(); });
    for (auto _ : state) {
        if (!spring.isRunning()) {
            spring.aim({0, 768}, {0, 448}, {});
            spring.startAnimation();
        }
        spring.step(1 / 60.0);
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_SpringStep);

// One frame as the ticker drives it: integrate, move the sheet and the
// panel in it, shade the dim view.
void BM_SpringStepWithSheetLayout(benchmark::State& state) {
    QWidget host;
    host.resize(kWindow);
    host.show();
    BottomSheetPresentationController sheet(panelSheet());
    BottomSheetView* view =
        sheet.present(new TextSizeViewController(90, {true, kWindow, nullptr}), &host, false);
    view->frameTicker()->stop();
    SpringAnimator& spring = view->springAnimator();
    spring.setRunningHook({});
    for (auto _ : state) {
        if (!spring.isRunning()) {
            view->animateTo(view->offset() > 600 ? 448 : 760);
        }
        spring.step(1 / 60.0);
    }
}
BENCHMARK(BM_SpringStepWithSheetLayout)->Unit(benchmark::kMicrosecond);

// The floor: the same per-frame geometry change on a plain widget with one child.
void BM_PlainWidgetMove(benchmark::State& state) {
    QWidget host;
    host.resize(kWindow);
    auto* moving = new QWidget(&host);
    auto* child = new QWidget(moving);
    host.show();
    int y = 448;
    for (auto _ : state) {
        y = y == 448 ? 449 : 448;
        moving->setGeometry(0, y, kWindow.width(), kWindow.height() - y);
        child->setGeometry(0, 20, kWindow.width(), 300);
    }
}
BENCHMARK(BM_PlainWidgetMove)->Unit(benchmark::kMicrosecond);

// A rise from below the window to the panel height at the screen's rate,
// with real frames: how many, and how many came later than 1.5 frames.
void BM_RiseFrames(benchmark::State& state) {
    for (auto _ : state) {
        QWidget host;
        host.resize(kWindow);
        host.show();
        BottomSheetPresentationController sheet(panelSheet());
        BottomSheetView* view =
            sheet.present(new TextSizeViewController(90, {true, kWindow, nullptr}), &host, true);
        FrameTicker* ticker = view->frameTicker();
        int late = 0;
        double worst = 0;
        QObject::connect(ticker, &FrameTicker::frame, ticker, [&](double dt) {
            worst = std::max(worst, dt);
            if (dt > 1.5 * ticker->frameInterval()) ++late;
        });
        QElapsedTimer clock;
        clock.start();
        while (view->springAnimator().isRunning() && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.counters["frames"] = ticker->framesTicked();
        state.counters["late_frames"] = late;
        state.counters["worst_dt_ms"] = worst * 1000;
        state.counters["settle_ms"] = double(clock.elapsed());
    }
}
BENCHMARK(BM_RiseFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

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
