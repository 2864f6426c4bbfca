// Cost of making a present font usable: extracting its archive and
// registering its face, per font. Each iteration registers a distinct face
// (the same bytes would be recognised and not registered again).
#include "BenchMain.h"
#include "core/catalog/LanguageConvertor.h"
#include "core/catalog/SystemNameMap.h"
#include "core/fonts/FontRegistrar.h"
#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"
#include "fetch/FontArchive.h"
#include "fetch/NetworkFontFetch.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace copybook;

namespace {

// Both benchmarks copy this system font; if it cannot be opened, fontBytes returns an empty array.
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The suffix is the variant padded with zeros to twelve digits, so variant 7 appends
// "000000000007" and every variant differs in content.
QByteArray fontBytes(int variant) {
    QFile f(QString::fromLatin1(kFont));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Trailing bytes make each copy a different file the font database still reads.
    return f.readAll() + QByteArray::number(variant).rightJustified(12, '0');
}

// Writes the bytes as fontName in a scratch folder, then zips that one file with -j so no folder
// path is stored and -P so the archive has a password. It returns false if the write is short, if
// zip has not finished within 20 seconds, or if zip exits non-zero.
bool makeArchive(const QString& archive, const QString& fontName, const QByteArray& bytes) {
    QTemporaryDir stage;
    QFile f(stage.filePath(fontName));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
    f.close();
    QProcess zip;
    zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-j"), QStringLiteral("-P"),
                                      QStringLiteral("b3nc"), archive, f.fileName()});
    return zip.waitForFinished(20000) && zip.exitCode() == 0;
}

void BM_LoadFontWithPath(benchmark::State& state) {
    QTemporaryDir dir;
    int variant = 0;
    for (auto _ : state) {
        // Writing the file is left out of the timing, so only loadFontWithPath is measured; the
        // variant grows by one each time, so each path and each file's content is new.
        state.PauseTiming();
        const QString path = dir.filePath(QStringLiteral("f%1.ttf").arg(variant));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) state.SkipWithError("cannot write a font file");
        f.write(fontBytes(++variant));
        f.close();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LanguageConvertor::loadFontWithPath(path));
    }
}
BENCHMARK(BM_LoadFontWithPath)->Iterations(60)->Unit(benchmark::kMillisecond);

void BM_ExtractAndRegister(benchmark::State& state) {
    QTemporaryDir home;
    const AppPaths paths(home.path());
    paths.ensureFolders();
    AppSettings settings(paths);
    // This is the same password makeArchive gives the archives, so extraction can open them.
    settings.setOverride(QString::fromLatin1(settings_keys::archivePassword), QStringLiteral("b3nc"));
    SystemNameMap map;
    const NetworkFontFetch fetch(paths, settings);
    int variant = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HZFont font;
        font.systemName = QStringLiteral("Bench-1");
        font.name = QStringLiteral("Bench %1").arg(++variant);
        font.file = QStringLiteral("bench%1.zip").arg(variant);
        // Variants start above 1000, so these bytes differ from the 1 to 60 used by
        // BM_LoadFontWithPath earlier in the same process.
        if (!makeArchive(paths.documentPath(*font.file), *font.name + QStringLiteral(".ttf"),
                         fontBytes(1000 + variant)))
            state.SkipWithError("zip failed");
        state.ResumeTiming();
        const FontRegistration r = FontRegistrar::extractAndRegister(paths, settings, font, map, fetch);
        // An empty family in the result counts as a failed registration.
        if (!r.family) state.SkipWithError("registration failed");
    }
}
BENCHMARK(BM_ExtractAndRegister)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

COPYBOOK_BENCH_MAIN()
