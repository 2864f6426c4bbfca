/*
 * Times the ink path on one large synthetic drawing: encoding plus an atomic write, a load through
 * the store, a first load in a separate helper process, a thumbnail, a full-page render, and
 * encoding or decoding alone. The drawing is built once and shared by reference. The file
 * benchmarks first write it to bench.lm in the documents folder, so each load reads the same
 * bytes.
 */
#include "BenchMain.h"
#include "core/ink/DrawingFormat.h"
#include "core/ink/StrokeRenderer.h"
#include "core/platform/AppPaths.h"
#include "core/stores/PencilDrawingManager.h"
#include "core/util/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <cmath>

using namespace copybook;

namespace {

// 10,000 handwriting-like strokes of 100 points each over a 768 × 1024 page.
const Drawing& bigDrawing() {
    // The drawing is built on the first call only; seed 1 makes every run produce the same
    // strokes, so timings and file sizes can be compared.
    static const Drawing drawing = [] {
        QRandomGenerator rng(1);
        Drawing d;
        d.strokes.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            InkStroke s;
            // The tool cycles through three values with i % 3. The colour's alpha byte is forced
            // to FF with a random RGB below it, and the width falls between 2 and 8.
            s.ink = Ink{InkTool(i % 3), 0xFF000000u | rng.bounded(0xFFFFFFu), 2.0 + rng.bounded(6.0)};
            s.startTime = 1.7e9 + i;
            s.hasTilt = i % 2 == 0;
            double x = rng.bounded(740.0), y = rng.bounded(1000.0), angle = rng.bounded(6.28);
            s.points.reserve(100);
            for (int j = 0; j < 100; ++j) {
                // Each step turns by up to 0.3 radians either way and moves 0.4 units, so a
                // 100-point stroke spans at most 40 units from a start inside 740 × 1000.
                angle += rng.bounded(0.6) - 0.3;
                x += std::cos(angle) * 0.4;
                y += std::sin(angle) * 0.4;
                s.points.append(InkPoint{float(x), float(y), float(0.3 + 0.7 * rng.generateDouble()),
                                         j * 0.008f, float(rng.bounded(40.0)), float(rng.bounded(40.0))});
            }
            d.strokes.append(s);
        }
        return d;
    }();
    return drawing;
}

// Creates the documents folder if it is missing, so the atomic write has a directory to write
// into.
QString drawingPath() {
    QDir().mkpath(AppPaths().documents());
    return AppPaths().documentPath(QStringLiteral("bench.lm"));
}

// What the store's save job does: encode, then write atomically.
void BM_SaveDrawing(benchmark::State& state) {
    const Drawing& d = bigDrawing();
    const QString path = drawingPath();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray encoded = encodeDrawing(d);
        bytes = encoded.size();
        if (!writeFileAtomically(path, encoded)) state.SkipWithError("write failed");
    }
    // Reported in decimal megabytes; the size comes from the last iteration.
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_SaveDrawing)->Unit(benchmark::kMillisecond);

void BM_LoadDrawing(benchmark::State& state) {
    const QString path = drawingPath();
    writeFileAtomically(path, encodeDrawing(bigDrawing()));
    PencilDrawingManager store(AppPaths().documents(), 1.0);
    for (auto _ : state) {
        const auto d = store.loadDrawing(path);
        // Checking for all 10,000 strokes catches a load that returns a partial drawing.
        if (!d || d->strokes.size() != 10000) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_LoadDrawing)->Unit(benchmark::kMillisecond);

// The first load in a fresh process, as when the app opens a draft: the
// repeated load above runs on a heap that already held the drawing.
void BM_LoadDrawingFreshProcess(benchmark::State& state) {
    const QString path = drawingPath();
    writeFileAtomically(path, encodeDrawing(bigDrawing()));
    // The helper binary must sit in the same directory as this benchmark.
    const QString helper = QCoreApplication::applicationDirPath() + QStringLiteral("/load_drawing_once");
    for (auto _ : state) {
        QProcess child;
        child.start(helper, {path});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("load_drawing_once failed");
            return;
        }
        // The helper prints its own load time and the stroke count, such as "123.456 10000".
        // Timing is taken from that first field, so process start-up is not counted.
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() != 2 || fields[1] != "10000") {
            state.SkipWithError("load_drawing_once loaded the wrong drawing");
            return;
        }
        // SetIterationTime takes seconds: 123.456 ms becomes 0.123456.
        state.SetIterationTime(fields[0].toDouble() / 1e3);
    }
}
BENCHMARK(BM_LoadDrawingFreshProcess)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// A 192 × 256 thumbnail of the whole page; arg = screen scale.
void BM_Thumbnail(benchmark::State& state) {
    // The argument, 1 or 2, is passed to the store as its scale.
    PencilDrawingManager store(AppPaths().documents(), double(state.range(0)));
    const Drawing& d = bigDrawing();
    for (auto _ : state) {
        QImage image = store.renderThumbnail(d);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_Thumbnail)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same drawing on a full-size page, for comparison.
void BM_RenderPage(benchmark::State& state) {
    const Drawing& d = bigDrawing();
    for (auto _ : state) {
        QImage image = StrokeRenderer::image(d, QRectF(0, 0, 768, 1024), 1.0);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_RenderPage)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The two halves of a save and a load without the file.
void BM_EncodeOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(encodeDrawing(bigDrawing()));
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMillisecond);

void BM_DecodeOnly(benchmark::State& state) {
    // The bytes are encoded once before the loop, so only decodeDrawing is timed.
    const QByteArray bytes = encodeDrawing(bigDrawing());
    for (auto _ : state) benchmark::DoNotOptimize(decodeDrawing(bytes));
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);

}  // namespace

COPYBOOK_BENCH_MAIN()
