// The on-screen sheet: an edit from a panel report to the repainted
// preview, and one frame of scrolling, each beside the core drawing the
// same thing alone (the baseline the widget must not fall far behind).
//
// The preview is measured where the user sees it: in a window, under a bar,
// painted by the window's own repaint at the window's device pixel ratio.
// `--dpr=2` runs the whole program in a 2x window (QT_SCALE_FACTOR=2); the
// baselines then paint at the same ratio.
#include "core/model/BookConfig.h"
#include "core/platform/Preferences.h"
#include "core/services/Bootstrap.h"
#include "core/sheet/FontDetailViewModel.h"
#include "core/sheet/GlyphCache.h"
#include "core/sheet/SheetRenderer.h"
#include "ui/editor/ContentPreviewView.h"
#include "ui/editor/SheetEditHistory.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>
#include <cstring>

using namespace copybook;
using namespace copybook::ui;

namespace {

constexpr QSize kPreview(1194, 642);

BookConfig sheetOfCharacters(qsizetype characters, double fontSize = 40) {
    BookConfig config = BookConfig::makeDefault(true);
    QString text;
    while (text.size() < characters) text += defaultSampleText() + QLatin1Char(' ');
    text.truncate(characters);
    config.text = text;
    config.subtextArray = splitIntoCharacters(text);
    config.fontSize = fontSize;
    return config;
}

BookConfig sheetOf2000Characters(double fontSize = 40) { return sheetOfCharacters(2000, fontSize); }

// Counts the paint events a widget gets, so a benchmark can show that it
// measured painting and not an update that never came.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A window with a bar above the preview, shown, as the editor has it.
struct PreviewWindow {
    GlyphCache glyphs;
    QWidget window;
    ContentPreviewView* view;
    PaintCounter counter;
    explicit PreviewWindow(const BookConfig& config) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* bar = new QWidget;
        bar->setFixedHeight(124);
        layout->addWidget(bar);
        view = new ContentPreviewView;
        view->setGlyphCache(&glyphs);
        view->setFixedSize(kPreview);
        layout->addWidget(view);
        window.show();
        // Painting starts once the window is on screen.
        while (!window.windowHandle() || !window.windowHandle()->isExposed())
            QCoreApplication::processEvents();
        view->setBookConfig(config);
        view->refresh();
        flush();
        view->viewport()->installEventFilter(&counter);
    }
    // Paints what is waiting, through the window's backing store.
    void flush() { view->viewport()->repaint(); }
    double dpr() const { return window.devicePixelRatioF(); }
};

// An edit of the text size, 40 <-> 41 pt (or `base` <-> base + 1), until
// the window shows it.
void BM_EditToRepaintedPreview(benchmark::State& state) {
    const double base = state.range(0);
    BookConfig config = sheetOf2000Characters(base);
    PreviewWindow w(config);
    bool bigger = false;
    for (auto _ : state) {
        bigger = !bigger;
        config.fontSize = bigger ? base + 1 : base;
        w.view->setBookConfig(config);
        w.view->refresh();
        w.flush();
    }
    state.counters["dpr"] = w.dpr();
    state.counters["paints"] = benchmark::Counter(w.counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EditToRepaintedPreview)
    ->Arg(40)
    ->Arg(90)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_EditCoreAlone(benchmark::State& state) {
    const double base = state.range(0);
    const double dpr = qApp->devicePixelRatio();
    BookConfig config = sheetOf2000Characters(base);
    QImage frame(kPreview * dpr, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    GlyphCache glyphs;
    bool bigger = false;
    for (auto _ : state) {
        bigger = !bigger;
        config.fontSize = bigger ? base + 1 : base;
        SheetRenderer renderer(config, ModeType::mh, false, kPreview.width());
        renderer.setGlyphCache(&glyphs);
        QPainter p(&frame);
        renderer.paint(p, QRectF(QPointF(), QSizeF(kPreview)));
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["dpr"] = dpr;
}
BENCHMARK(BM_EditCoreAlone)
    ->Arg(40)
    ->Arg(90)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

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
        history.record(book_action::textSize{size}, before, after);
        before = after;
    }
    benchmark::DoNotOptimize(history.count());
}
BENCHMARK(BM_EditRecordedInHistory)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A report from the text size panel, as the editor takes it: the action
// through the view model (with the save of "bookstate.conf" it starts), the
// step in the undo history, and the preview given the new sheet until the
// window shows it. The save's own writing runs on the model's queue, which
// is waited for outside the timing now and then so saves cannot pile up.
void BM_PanelEdit(benchmark::State& state) {
    const qsizetype characters = state.range(0);
    QTemporaryDir home;
    Preferences preferences(home.filePath(QStringLiteral("preferences.ini")));
    FontDetailViewModel model(true, preferences, home.path());
    model.restore(sheetOfCharacters(characters));
    model.operationQueue().waitUntilIdle();
    SheetEditHistory history;
    QObject::connect(&model, &FontDetailViewModel::edited, &history, &SheetEditHistory::record);
    PreviewWindow w(model.bookConfig());
    double size = 40;
    int edits = 0;
    for (auto _ : state) {
        size = size >= 41 ? 40 : 41;
        model.apply(book_action::textSize{size});
        history.endGesture();
        w.view->setBookConfig(model.bookConfig());
        w.view->refresh();
        w.flush();
        if (++edits % 16 == 0) {
            state.PauseTiming();
            model.operationQueue().waitUntilIdle();
            state.ResumeTiming();
        }
    }
    model.operationQueue().waitUntilIdle();
    state.counters["dpr"] = w.dpr();
    state.counters["paints"] = benchmark::Counter(w.counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PanelEdit)
    ->Arg(2000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One frame of a finger scrolling at about 1000 points a second at 60 Hz:
// the window moves what it has, the preview paints the strip that came in.
void BM_ScrollFrame(benchmark::State& state) {
    PreviewWindow w(sheetOf2000Characters());
    QScrollBar* bar = w.view->verticalScrollBar();
    const int step = 16;
    for (auto _ : state) {
        int next = bar->value() + step;
        if (next > bar->maximum()) next = 0;
        bar->setValue(next);
        // The window's own update: the moved pixels stay, the strip is painted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    state.counters["dpr"] = w.dpr();
    state.counters["paints"] = benchmark::Counter(w.counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ScrollFrameCoreAlone(benchmark::State& state) {
    const double dpr = qApp->devicePixelRatio();
    GlyphCache glyphs;
    SheetRenderer renderer(sheetOf2000Characters(), ModeType::mh, false, kPreview.width());
    renderer.setGlyphCache(&glyphs);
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
    state.counters["dpr"] = dpr;
}
BENCHMARK(BM_ScrollFrameCoreAlone)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // --dpr=N: the whole run in an N x window, as a high-density screen has it.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dpr=", 6) == 0) {
            qputenv("QT_SCALE_FACTOR", argv[i] + 6);
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }
    }
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("COPYBOOK_HOME", QFile::encodeName(home.path()));
    bootstrapCore(QStringLiteral("en"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
