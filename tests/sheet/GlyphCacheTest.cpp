#include "TestMain.h"

#include "core/model/BookConfig.h"
#include "core/sheet/GlyphCache.h"
#include "core/sheet/SheetFont.h"

#include <QRawFont>

#include <atomic>
#include <thread>
#include <vector>

using namespace copybook;

// The glyph cache is shared by every painter of the sheet: the preview on
// the main thread and the exports on their own. ThreadSanitizer runs this
// test too (scripts/test).
class GlyphCacheTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Threads asking for the same glyphs, one of them emptying the cache as
    // they go, each get the image one thread alone gets.
    void sameGlyphsFromManyThreads() {
        const QRawFont font = QRawFont::fromFont(textFontFor(QStringLiteral("Italic Four"), 48));
        QVERIFY(font.isValid());
        const QList<quint32> indexes = font.glyphIndexesForString(QStringLiteral("Aa Bb Qq"));
        QVERIFY(indexes.size() > 4);
        const GlyphStyle dotted{GlyphStyle::Kind::dotted, 2};
        GlyphCache cache;
        QList<QImage> expected;
        for (const quint32 index : indexes)
            expected.append(cache.glyph(font, index, 2, QPointF(0.25, 0.5), qRgb(20, 20, 20), dotted).image);
        cache.clear();

        std::atomic<int> mismatches{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                // Each thread its own copy of the face, as each painter has.
                const QRawFont mine = font;
                for (int round = 0; round < 20; ++round) {
                    if (t == 0 && round % 5 == 0) cache.clear();
                    for (qsizetype i = 0; i < indexes.size(); ++i) {
                        const QImage image =
                            cache.glyph(mine, indexes[i], 2, QPointF(0.25, 0.5), qRgb(20, 20, 20), dotted)
                                .image;
                        if (image != expected[i]) ++mismatches;
                    }
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        QCOMPARE(mismatches.load(), 0);
    }
};

COPYBOOK_TEST_MAIN(GlyphCacheTest)
#include "GlyphCacheTest.moc"
