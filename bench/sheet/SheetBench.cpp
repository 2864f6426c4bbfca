#include "BenchMain.h"
#include "sheet/BookReducer.h"
#include "sheet/LineFitter.h"
#include "sheet/SheetExporter.h"
#include "sheet/SheetPaginator.h"
#include "sheet/SheetRenderer.h"
#include "util/LayoutDevice.h"

#include <QPainter>
#include <QTemporaryDir>

using namespace copybook;

namespace {

BookConfig sheetOf(int characters) {
    BookConfig c = BookConfig::makeDefault(true);
    QString text;
    while (text.size() < characters) text += defaultSampleText() + QLatin1Char(' ');
    return reduce(book_action::updateContent{text.left(characters)}, c);
}

}  // namespace

// What the editor does on every change: one action through the reducer,
// the layout, then painting the visible 1024 x 768 viewport.
static void BM_EditLayoutPaintViewport(benchmark::State& state) {
    BookConfig config = sheetOf(2000);
    QImage viewport(1024, 768, QImage::Format_ARGB32_Premultiplied);
    useLayoutDpi(viewport);
    const QString colours[] = {QStringLiteral("FF0000"), QStringLiteral("0000FF")};
    int i = 0;
    const double scrolled = 1500;  // somewhere in the middle of the sheet
    for (auto _ : state) {
        config = reduce(book_action::lineColor{colours[i++ % 2]}, config);
        SheetRenderer renderer(config, ModeType::mh, false, 1024);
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
    const BookConfig config = sheetOf(2000);
    SheetRenderer renderer(config, ModeType::mh, false, 1024);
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
        if (!SheetExporter(renderer, true).writePdf(dir.filePath("s.pdf"), &error))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_PdfExport)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

static void BM_PngExport(benchmark::State& state) {
    const BookConfig config = sheetOf(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    for (auto _ : state) {
        SheetRenderer renderer(config, ModeType::mh, false, 1024);
        QString error;
        if (!SheetExporter(renderer, true).writePng(dir.filePath("s.png"), 2, &error))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_PngExport)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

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
        if (!SheetPaginator(renderer, a4, false, margin, true).writePdf(dir.filePath("s.pdf"), &error))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_PaperPdfExport)->Arg(20000)->Unit(benchmark::kMillisecond);

// Text below full opacity goes through a layer; its peer is BM_PngExport/2000.
static void BM_TranslucentPngExport(benchmark::State& state) {
    BookConfig config = sheetOf(static_cast<int>(state.range(0)));
    config.textColorAlpha = 0.5;
    QTemporaryDir dir;
    for (auto _ : state) {
        SheetRenderer renderer(config, ModeType::mh, false, 1024);
        QString error;
        if (!SheetExporter(renderer, true).writePng(dir.filePath("s.png"), 2, &error))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_TranslucentPngExport)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

COPYBOOK_BENCH_MAIN()
