// The on-screen sheet: an edit from a panel report to the repainted
// preview, and one frame of scrolling, each beside the core drawing the
// same thing alone (the baseline the widget must not fall far behind).
#include "editor/ContentPreviewView.h"
#include "editor/SheetEditHistory.h"
#include "model/BookConfig.h"
#include "services/Bootstrap.h"
#include "sheet/SheetRenderer.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace copybook;
using namespace copybook::ui;

namespace {

constexpr QSize kPreview(1194, 642);

BookConfig sheetOf2000Characters() {
    BookConfig config = BookConfig::makeDefault(true);
    QString text;
    while (text.size() < 2000) text += defaultSampleText() + QLatin1Char(' ');
    text.truncate(2000);
    config.text = text;
    config.subtextArray = splitIntoCharacters(text);
    config.fontSize = 40;
    return config;
}

void BM_EditToRepaintedPreview(benchmark::State& state) {
    ContentPreviewView view;
    view.resize(kPreview);
    view.show();
    BookConfig config = sheetOf2000Characters();
    view.setBookConfig(config);
    view.refresh();
    QImage frame(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    bool bigger = false;
    for (auto _ : state) {
        bigger = !bigger;
        config.fontSize = bigger ? 41 : 40;
        view.setBookConfig(config);
        view.refresh();
        view.viewport()->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_EditToRepaintedPreview)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_EditCoreAlone(benchmark::State& state) {
    BookConfig config = sheetOf2000Characters();
    QImage frame(kPreview, QImage::Format_ARGB32_Premultiplied);
    bool bigger = false;
    for (auto _ : state) {
        bigger = !bigger;
        config.fontSize = bigger ? 41 : 40;
        const SheetRenderer renderer(config, ModeType::mh, false, kPreview.width());
        QPainter p(&frame);
        renderer.paint(p, QRectF(QPointF(), QSizeF(kPreview)));
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_EditCoreAlone)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the undo history adds to each report of a ruler drag on a
// 2,000-character sheet: snapshots compared and folded into the drag's step.
void BM_EditRecordedInHistory(benchmark::State& state) {
    SheetEditHistory history;
    BookConfig before = sheetOf2000Characters();
    double size = 40;
    for (auto _ : state) {
        BookConfig after = before;
        size = size >= 300 ? 40 : size + 1;
        after.fontSize = size;
        history.record(before, after, book_action::textSize{size});
        before = after;
    }
    benchmark::DoNotOptimize(history.count());
}
BENCHMARK(BM_EditRecordedInHistory)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One frame of a finger scrolling at about 1000 points a second at 60 Hz:
// the window moves what it has, the preview paints the strip that came in.
void BM_ScrollFrame(benchmark::State& state) {
    const double dpr = state.range(0);
    ContentPreviewView view;
    view.resize(kPreview);
    view.show();
    view.setBookConfig(sheetOf2000Characters());
    view.refresh();
    QImage frame(QSize(kPreview.width() * dpr, 16 * dpr), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    QScrollBar* bar = view.verticalScrollBar();
    const int step = 16;
    for (auto _ : state) {
        int next = bar->value() + step;
        if (next > bar->maximum()) next = 0;
        bar->setValue(next);
        const QRegion strip(0, view.viewport()->height() - step, view.viewport()->width(), step);
        view.viewport()->render(&frame, QPoint(), strip);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_ScrollFrame)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ScrollFrameCoreAlone(benchmark::State& state) {
    const double dpr = state.range(0);
    const SheetRenderer renderer(sheetOf2000Characters(), ModeType::mh, false, kPreview.width());
    QImage frame(QSize(kPreview.width() * dpr, 16 * dpr), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    const double end = renderer.textContentHeight();
    double top = 0;
    for (auto _ : state) {
        top += 16;
        if (top + kPreview.height() > end) top = 0;
        QPainter p(&frame);
        p.translate(0, -(top + kPreview.height() - 16));
        renderer.paint(p, QRectF(0, top + kPreview.height() - 16, kPreview.width(), 16));
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_ScrollFrameCoreAlone)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    bootstrapCore(home.path(), QStringLiteral("en"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
