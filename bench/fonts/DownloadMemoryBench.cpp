// What a font server that never stops sending costs: one download of an
// endless reply (no length) until the size cap ends it, at the shipped cap
// (64 MiB) and at 1 GiB. "peak_rss_MiB" is the process's peak resident
// memory after the run and "rss_growth_MiB" how far the download raised it
// over the peak before; with the bounded read buffer it stays flat however
// much arrives. "MiB/s" is the transfer rate to the disk.
#include "../../tests/fonts/TestHttpServer.h"
#include "BenchMain.h"
#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"
#include "fetch/FontDownloader.h"

#include <sys/resource.h>
#include <QCoreApplication>
#include <QElapsedTimer>

using namespace copybook;

namespace {

double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_EndlessBody(benchmark::State& state) {
    const qint64 cap = state.range(0) * 1024 * 1024;
    TestHttpServer server;
    server.route("/en/endless.zip", {200, {}, TestHttpServer::Mode::Endless, {}});
    const AppPaths paths;
    AppSettings settings(paths);
    settings.setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
    settings.setOverride(QString::fromLatin1(settings_keys::maxArchiveBytes), QString::number(cap));
    HZFont font;
    font.name = QStringLiteral("Endless");
    font.file = QStringLiteral("endless.zip");
    const double before = peakRssMiB();
    double seconds = 0;
    for (auto _ : state) {
        FontDownloader downloader(paths, settings);
        bool finished = false;
        std::optional<DownloadError> error;
        QElapsedTimer timer;
        timer.start();
        downloader.downloadFont(font, [&](bool, double, bool done, const std::optional<DownloadError>& e) {
            if (!done) return;
            finished = true;
            error = e;
        });
        while (!finished) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        seconds += timer.nsecsElapsed() / 1e9;
        if (!error || error->kind != DownloadError::Kind::TooLarge)
            state.SkipWithError("the cap did not stop it");
    }
    state.counters["peak_rss_MiB"] = peakRssMiB();
    state.counters["rss_growth_MiB"] = peakRssMiB() - before;
    state.counters["MiB/s"] = double(cap) / (1024 * 1024) * double(state.iterations()) / seconds;
}
BENCHMARK(BM_EndlessBody)->Arg(64)->Arg(1024)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

COPYBOOK_BENCH_MAIN()
