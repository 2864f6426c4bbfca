#include "BenchMain.h"
#include "core/sheet/BookReducer.h"
#include "core/sheet/GlyphCache.h"
#include "core/sheet/LineFitter.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetPaginator.h"
#include "core/sheet/SheetRenderer.h"
#include "core/util/LayoutDevice.h"

#include <zlib.h>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <ctime>
#include <vector>

using namespace copybook;

// The footer an exported sheet gets: a QR code of the shipped store address.
const SheetFooter kFooter{QStringLiteral("https://copybook.example.org/app")};

namespace {

BookConfig sheetOf(int characters) {
    BookConfig c = BookConfig::makeDefault(true);
    QString text;
    while (text.size() < characters) text += defaultSampleText() + QLatin1Char(' ');
    return reduce(book_action::updateContent{text.left(characters)}, c);
}

// Milliseconds on `clock` (a CPU-time clock or the monotonic one).
double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace

// What the editor does on every change: one action through the reducer,
// the layout, then painting the visible 1024 x 768 viewport.
static void BM_EditLayoutPaintViewport(benchmark::State& state) {
    // One cache across the iterations, as the app keeps one across edits.
    GlyphCache glyphs;
    BookConfig config = sheetOf(2000);
    QImage viewport(1024, 768, QImage::Format_ARGB32_Premultiplied);
    useLayoutDpi(viewport);
    const QString colours[] = {QStringLiteral("FF0000"), QStringLiteral("0000FF")};
    int i = 0;
    const double scrolled = 1500;  // somewhere in the middle of the sheet
    for (auto _ : state) {
        config = reduce(book_action::lineColor{colours[i++ % 2]}, config);
        SheetRenderer renderer(config, ModeType::mh, false, 1024);
        renderer.setGlyphCache(&glyphs);
        QPainter painter(&viewport);
        painter.translate(0, -scrolled);
        renderer.paint(painter, QRectF(0, scrolled, 1024, 768));
        painter.end();
        benchmark::DoNotOptimize(viewport.constBits());
    }
}
BENCHMARK(BM_EditLayoutPaintViewport)->Unit(benchmark::kMillisecond);

// The two halves of the above, to see where the time goes.
static void BM_LayoutOnly(benchmark::State& state) {
    const BookConfig config = sheetOf(2000);
    for (auto _ : state) {
        SheetRenderer renderer(config, ModeType::mh, false, 1024);
        benchmark::DoNotOptimize(renderer.lineCount());
    }
}
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMillisecond);

// Paints the viewport of a laid-out sheet, with or without its text.
static void paintViewport(benchmark::State& state, bool withText) {
    // One cache across the iterations, as the app keeps one across edits.
    GlyphCache glyphs;
    const BookConfig config = sheetOf(2000);
    SheetRenderer renderer(config, ModeType::mh, false, 1024);
    renderer.setGlyphCache(&glyphs);
    renderer.setTextHidden(!withText);
    QImage viewport(1024, 768, QImage::Format_ARGB32_Premultiplied);
    useLayoutDpi(viewport);
    for (auto _ : state) {
        QPainter painter(&viewport);
        painter.translate(0, -1500);
        renderer.paint(painter, QRectF(0, 1500, 1024, 768));
        painter.end();
        benchmark::DoNotOptimize(viewport.constBits());
    }
}
static void BM_PaintViewportOnly(benchmark::State& state) { paintViewport(state, true); }
static void BM_PaintRowsOnly(benchmark::State& state) { paintViewport(state, false); }
BENCHMARK(BM_PaintViewportOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintRowsOnly)->Unit(benchmark::kMillisecond);

static void BM_PdfExport(benchmark::State& state) {
    const BookConfig config = sheetOf(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    for (auto _ : state) {
        SheetRenderer renderer(config, ModeType::mh, false, 1024);
        QString error;
        if (!SheetExporter(renderer, kFooter).writePdf(dir.filePath("s.pdf"), &error))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_PdfExport)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

static void BM_PngExport(benchmark::State& state) {
    // One cache across the iterations, as the app keeps one across edits.
    GlyphCache glyphs;
    const BookConfig config = sheetOf(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    for (auto _ : state) {
        SheetRenderer renderer(config, ModeType::mh, false, 1024);
        renderer.setGlyphCache(&glyphs);
        QString error;
        if (!SheetExporter(renderer, kFooter).writePng(dir.filePath("s.png"), 2, &error))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_PngExport)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// What a PNG beyond the pixel budget costs before it is refused: the layout
// and the check, nothing painted (half a million characters at scale 2
// would be 27 billion pixels, minutes of painting into gigabytes).
static void BM_PngRefusedBeyondBudget(benchmark::State& state) {
    // One cache across the iterations, as the app keeps one across edits.
    GlyphCache glyphs;
    const BookConfig config = sheetOf(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    for (auto _ : state) {
        SheetRenderer renderer(config, ModeType::mh, false, 1024);
        renderer.setGlyphCache(&glyphs);
        QString error;
        if (SheetExporter(renderer, kFooter).writePng(dir.filePath("s.png"), 2, &error))
            state.SkipWithError("written, not refused");
    }
}
BENCHMARK(BM_PngRefusedBeyondBudget)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The PNG export's CPU time, every thread's (the time is the process's CPU
// time over the export; wall_ms the wall time), and the file's size. Read
// against BM_PngFloorCpu of the same sheet.
static void BM_PngExportCpu(benchmark::State& state) {
    // One cache across the iterations, as the app keeps one across edits.
    GlyphCache glyphs;
    const BookConfig config = sheetOf(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.png"));
    double wall = 0;
    for (auto _ : state) {
        const double cpu0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID), wall0 = cpuMs(CLOCK_MONOTONIC);
        SheetRenderer renderer(config, ModeType::mh, false, 1024);
        renderer.setGlyphCache(&glyphs);
        QString error;
        if (!SheetExporter(renderer, kFooter).writePng(path, 2, &error)) state.SkipWithError("write failed");
        state.SetIterationTime((cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / 1e3);
        wall = cpuMs(CLOCK_MONOTONIC) - wall0;
    }
    state.counters["wall_ms"] = wall;
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_PngExportCpu)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The least a PNG of the same sheet costs on one thread: for each strip of
// its rows, filling the strip, converting it to RGB, the Adler-32 and zlib's
// fastest level. The sheet is painted into each strip so that zlib sees
// the real rows, outside the time (which is this thread's CPU time).
static void BM_PngFloorCpu(benchmark::State& state) {
    // One cache across the iterations, as the app keeps one across edits.
    GlyphCache glyphs;
    const BookConfig config = sheetOf(static_cast<int>(state.range(0)));
    SheetRenderer renderer(config, ModeType::mh, false, 1024);
    renderer.setGlyphCache(&glyphs);
    const SheetExporter exporter(renderer, kFooter);
    const double scale = 2;
    const int width = int(std::ceil(exporter.width() * scale));
    const int height = int(std::ceil(exporter.totalHeight() * scale));
    const int stripRows = std::max(16, (2 << 20) / (width * 4));
    QImage strip(width, stripRows, QImage::Format_RGBX8888);
    useLayoutDpi(strip);
    std::vector<unsigned char> rgb(size_t(1 + width * 3) * size_t(stripRows));
    std::vector<unsigned char> out(1 << 20);
    qint64 bytes = 0;
    for (auto _ : state) {
        double cpu = 0;
        z_stream z{};
        deflateInit2(&z, 1, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        unsigned long adler = adler32(0, nullptr, 0);
        bytes = 0;
        for (int y = 0; y < height; y += stripRows) {
            const int rows = std::min(stripRows, height - y);
            double t = cpuMs(CLOCK_THREAD_CPUTIME_ID);
            strip.fill(Qt::white);
            cpu += cpuMs(CLOCK_THREAD_CPUTIME_ID) - t;
            {
                QPainter painter(&strip);
                painter.scale(scale, scale);
                painter.translate(0, -y / scale);
                exporter.paint(painter, QRectF(0, y / scale, exporter.width(), rows / scale), true);
            }
            t = cpuMs(CLOCK_THREAD_CPUTIME_ID);
            unsigned char* o = rgb.data();
            for (int r = 0; r < rows; ++r) {
                const uchar* in = strip.constScanLine(r);
                *o++ = 0;
                for (int x = 0; x < width; ++x, in += 4, o += 3) {
                    o[0] = in[0];
                    o[1] = in[1];
                    o[2] = in[2];
                }
            }
            const uInt length = uInt(o - rgb.data());
            adler = adler32(adler, rgb.data(), length);
            z.next_in = rgb.data();
            z.avail_in = length;
            const int flush = y + rows >= height ? Z_FINISH : Z_NO_FLUSH;
            int status = Z_OK;
            do {
                z.next_out = out.data();
                z.avail_out = uInt(out.size());
                status = deflate(&z, flush);
                bytes += qint64(out.size() - z.avail_out);
            } while (z.avail_in > 0 || z.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
            cpu += cpuMs(CLOCK_THREAD_CPUTIME_ID) - t;
        }
        deflateEnd(&z);
        benchmark::DoNotOptimize(adler);
        state.SetIterationTime(cpu / 1e3);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_PngFloorCpu)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Fitting measures the face on every call: what the editor pays when it
// asks whether a sheet is still as last fitted.
static void BM_MeasureLineFit(benchmark::State& state) {
    const BookConfig config = sheetOf(2000);
    for (auto _ : state) benchmark::DoNotOptimize(measureLineFit(config).fontSize);
}
BENCHMARK(BM_MeasureLineFit)->Unit(benchmark::kMillisecond);

// A4 pages as the command line makes them (rows of 14 mm, fitted); its
// peer is BM_PdfExport/20000, the tall page.
static void BM_PaperPdfExport(benchmark::State& state) {
    BookConfig config = sheetOf(static_cast<int>(state.range(0)));
    config.rowHeight = SheetPaginator::pointsFromMillimetres(14);
    config = reduce(book_action::fitToLines{measureLineFit(config)}, config);
    const QPageSize a4(QPageSize::A4);
    const double margin = SheetPaginator::pointsFromMillimetres(12);
    QTemporaryDir dir;
    for (auto _ : state) {
        SheetRenderer renderer(config, ModeType::mh, false,
                               SheetPaginator::printableWidth(a4, false, margin));
        QString error;
        if (!SheetPaginator(renderer, a4, false, margin, kFooter).writePdf(dir.filePath("s.pdf"), &error))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_PaperPdfExport)->Arg(20000)->Unit(benchmark::kMillisecond);

// Text below full opacity goes through a layer; its peer is BM_PngExport/2000.
static void BM_TranslucentPngExport(benchmark::State& state) {
    // One cache across the iterations, as the app keeps one across edits.
    GlyphCache glyphs;
    BookConfig config = sheetOf(static_cast<int>(state.range(0)));
    config.textColorAlpha = 0.5;
    QTemporaryDir dir;
    for (auto _ : state) {
        SheetRenderer renderer(config, ModeType::mh, false, 1024);
        renderer.setGlyphCache(&glyphs);
        QString error;
        if (!SheetExporter(renderer, kFooter).writePng(dir.filePath("s.png"), 2, &error))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_TranslucentPngExport)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

COPYBOOK_BENCH_MAIN()
