/*
 * Tests LanguageConvertor's two conversions: traditional to simplified Chinese, and the pinyin
 * transcription used by search. Conversion must replace each UTF-16 unit with exactly one unit,
 * leave unlisted text alone, and return no value for empty or absent input. One const instance is
 * shared by the whole test, including the concurrent check, which calls it from many threads at
 * once.
 */
#include "TestMain.h"
#include "core/catalog/LanguageConvertor.h"

#include <QtConcurrent>

using copybook::LanguageConvertor;

class LanguageConvertorTest : public QObject {
    Q_OBJECT
    const LanguageConvertor m_convertor;

private Q_SLOTS:
    void simplified_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("body") << QStringLiteral("體") << QStringLiteral("体");
        // Two traditional characters map to the same simplified one. This row and the next expect
        // the same result for both.
        QTest::newRow("chong 1") << QStringLiteral("沖") << QStringLiteral("冲");
        QTest::newRow("chong 2") << QStringLiteral("衝") << QStringLiteral("冲");
        // Doubled traditional characters go to their first partner.
        QTest::newRow("ning") << QStringLiteral("寧") << QStringLiteral("宁");
        QTest::newRow("dian") << QStringLiteral("墊") << QStringLiteral("垫");
        QTest::newRow("gun") << QStringLiteral("滾") << QStringLiteral("滚");
        QTest::newRow("jiang") << QStringLiteral("絳") << QStringLiteral("绛");
        QTest::newRow("jiao") << QStringLiteral("僥") << QStringLiteral("侥");
        QTest::newRow("lan") << QStringLiteral("濫") << QStringLiteral("滥");
        QTest::newRow("long") << QStringLiteral("壟") << QStringLiteral("垄");
        QTest::newRow("xue") << QStringLiteral("謔") << QStringLiteral("谑");
        // A character that is identical in both scripts comes back unchanged.
        QTest::newRow("same both sides") << QStringLiteral("沈") << QStringLiteral("沈");
        QTest::newRow("list start") << QStringLiteral("錒皚藹礙愛噯嬡璦曖靄")
                                    << QStringLiteral("锕皑蔼碍爱嗳嫒瑷暧霭");
        QTest::newRow("mixed") << QStringLiteral("Rose 寧靜 rose") << QStringLiteral("Rose 宁静 rose");
        QTest::newRow("no listed character")
            << QStringLiteral("The Sun, 你好") << QStringLiteral("The Sun, 你好");
        // An emoji outside the basic plane is two UTF-16 units. Both pass through, so the size
        // check in simplified() still holds.
        QTest::newRow("outside basic plane")
            << QStringLiteral("a\U0001F600b") << QStringLiteral("a\U0001F600b");
    }
    void simplified() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const auto out = m_convertor.traditionalToSimplified(input);
        QVERIFY(out.has_value());
        QCOMPARE(*out, expected);
        QCOMPARE(out->size(), input.size());  // one unit for one unit
    }

    // Both an empty string and nullopt give no value rather than an empty string.
    void emptyGivesNothing() {
        QVERIFY(!m_convertor.traditionalToSimplified(QString()).has_value());
        QVERIFY(!m_convertor.traditionalToSimplified(std::nullopt).has_value());
    }

    // Chinese is transcribed without tones or spaces. Latin text keeps its case but loses spaces
    // and accents, so "Crème Brûlée" becomes "CremeBrulee".
    void pinyin_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default face") << QStringLiteral("衡水体") << QStringLiteral("hengshuiti");
        QTest::newRow("traditional") << QStringLiteral("寧靜") << QStringLiteral("ningjing");
        QTest::newRow("spaced latin") << QStringLiteral("Little Star") << QStringLiteral("LittleStar");
        QTest::newRow("accents") << QStringLiteral("Crème Brûlée") << QStringLiteral("CremeBrulee");
        QTest::newRow("single accent") << QStringLiteral("é") << QStringLiteral("e");
        QTest::newRow("empty") << QString() << QString();
    }
    void pinyin() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(m_convertor.getPinyin(input), expected);
    }

    // The transliterators are shared by every search; many threads at once must still get
    // the right answers.
    void concurrentUse() {
        QList<int> jobs(64);
        std::iota(jobs.begin(), jobs.end(), 0);
        const QList<bool> results = QtConcurrent::blockingMapped(jobs, [this](int i) {
            const LanguageConvertor& c = m_convertor;
            bool ok = true;
            for (int n = 0; n < 20; ++n) {
                // `ok &&` stops calling the convertor after the first wrong answer. One false
                // result is enough to fail the QVERIFY below.
                ok = ok && c.getPinyin(i % 2 ? QStringLiteral("衡水体") : QStringLiteral("Crème")) ==
                               (i % 2 ? QStringLiteral("hengshuiti") : QStringLiteral("Creme"));
                ok = ok && c.traditionalToSimplified(QStringLiteral("寧體")) == QStringLiteral("宁体");
            }
            return ok;
        });
        for (bool ok : results) QVERIFY(ok);
    }
};

COPYBOOK_TEST_MAIN(LanguageConvertorTest)
#include "LanguageConvertorTest.moc"
