/*
 * Times ContentManager::search over 1,000 generated poems, which reach the manager from memory as
 * JSON. The keywords are a common word, a mixed-case phrase with a leading space, a word not in
 * the vocabulary, and a keyword in Chinese characters. Each case reports how many items its last
 * search matched.
 */
#include "BenchMain.h"
#include "core/catalog/ContentManager.h"
#include "core/catalog/LanguageConvertor.h"
#include "core/model/JsonLoader.h"
#include "core/stores/LikeManager.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace copybook;

namespace {

// 1,000 poem-sized texts of ordinary English words.
QList<Content> library() {
    // "zebra" is not in this list, so the no_match case searches text that cannot contain it.
    static const QStringList words = QStringLiteral(
                                         "the a of and to in is you that it he was for on are as with his "
                                         "they I at be this have from or one had by "
                                         "word but not what all were we when your can said there use an each "
                                         "which she do how their if will up other "
                                         "about out many then them these so some her would make like him "
                                         "into time has look two more write go see "
                                         "number no way could people my than first water been call who oil "
                                         "its now find long down day did get come "
                                         "made may part sun moon star night light morning garden river field "
                                         "flower tree bird song heart love")
                                         .split(QLatin1Char(' '));
    // The fixed seed 42 gives an identical library on every run.
    QRandomGenerator rng(42);
    auto phrase = [&](int n) {
        QStringList out;
        for (int i = 0; i < n; ++i) out << words.at(rng.bounded(int(words.size())));
        return out.join(QLatin1Char(' '));
    };
    QList<Content> list;
    for (int i = 0; i < 1000; ++i) {
        Content c;
        c.title = phrase(1 + rng.bounded(4));
        // The title's first letter is capitalised, so the mixed-case keyword meets real capitals.
        c.title[0] = c.title[0].toUpper();
        c.content = phrase(60 + rng.bounded(60));
        // rng.bounded(4) is non-zero three times in four, so about 750 items have an author and
        // the rest have none.
        if (rng.bounded(4) != 0) c.author = phrase(2);
        c.style = QStringLiteral("lyric");
        list.append(c);
    }
    return list;
}

void BM_Search(benchmark::State& state, const char* keyword) {
    const QByteArray bytes = encodeJsonArray(library());
    QTemporaryDir folder;
    LikeManager<Content> liked(QStringLiteral("hzcontent"), folder.path());
    const LanguageConvertor convertor;
    ContentManager manager(liked, convertor,
                           [bytes](const QString&) { return std::optional<QByteArray>(bytes); });
    const QString k = QString::fromUtf8(keyword);
    // Calling it before the loop keeps the first decode out of the timed iterations.
    manager.contents(ContentType::poesy);  // decoded once per process, as in the app
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<Content> result = manager.search(ContentType::poesy, k);
        found = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["matches"] = double(found);
}

BENCHMARK_CAPTURE(BM_Search, common_word, "love")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, capitals_and_space, " Morning L")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, no_match, "zebra")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, traditional_keyword, "寧靜")->Unit(benchmark::kMicrosecond);

}  // namespace

COPYBOOK_BENCH_MAIN()
