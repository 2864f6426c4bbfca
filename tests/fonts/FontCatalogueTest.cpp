#include "TestMain.h"
#include "catalog/FontLibraryViewModel.h"
#include "catalog/HZFontSection.h"
#include "catalog/SystemNameMap.h"
#include "platform/AppPaths.h"

using namespace copybook;

namespace {

HZFont font(const QString& systemName, const QString& name, const std::optional<QString>& file = {}) {
    HZFont f;
    f.systemName = systemName;
    f.name = name;
    f.identifier = QStringLiteral("1");
    f.file = file;
    return f;
}

QStringList names(const QList<HZFont>& fonts) {
    QStringList out;
    for (const HZFont& f : fonts) out << f.name.value_or(QStringLiteral("<none>"));
    return out;
}

}  // namespace

class FontCatalogueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyCatalogueHoldsExactlyTheBuiltIns() {
        SystemNameMap map;
        FontLibraryViewModel model(QByteArray("[]"), map);
        QCOMPARE(model.cache.size(), 80);
        QCOMPARE(model.cache.first(), HZFont::defaultFont());
        QCOMPARE(model.cache.last().name, QStringLiteral("Zapf Dingbats"));
        const auto handwriting = model.cacheDic.value(QStringLiteral("handwriting"));
        const auto classic = model.cacheDic.value(QStringLiteral("clasic"));
        QCOMPARE(handwriting.size(), 1);
        QCOMPARE(handwriting.first().systemName, QStringLiteral("Italic Four"));
        QCOMPARE(classic.size(), 79);
        QCOMPARE(classic.first().name, QStringLiteral("Snell Roundhand"));
        for (const HZFont& f : model.cache) {
            QCOMPARE(f.identifier, QStringLiteral("666"));
            QVERIFY(!f.file && !f.type && !f.isSimplified && !f.isTraditional);
        }
        QCOMPARE(map.size(), 80);
        QCOMPARE(map.value(QStringLiteral("PingFang")), QStringLiteral("PingFang TC"));
        QCOMPARE(map.value(QStringLiteral("Zapfino")), QStringLiteral("Zapfino"));
        QCOMPARE(map.value(HZFont::defaultFont().name.value()), QStringLiteral("Italic Four"));
    }

    void missingResourceGivesAnEmptyCatalogue() {
        SystemNameMap map;
        FontLibraryViewModel model(std::nullopt, map);
        QVERIFY(model.cache.isEmpty());
        QVERIFY(model.cacheDic.isEmpty());
        QCOMPARE(map.size(), 0);
    }

    void undecodableResourceGivesTheBuiltInsOnly() {
        SystemNameMap map;
        FontLibraryViewModel model(QByteArray(R"([{"systemName": 3}])"), map);
        QCOMPARE(model.cache.size(), 80);
    }

    void entriesAreClassifiedAndMapped() {
        SystemNameMap map;
        const QByteArray bytes = R"([
            {"systemName": "Snell Roundhand", "name": "Snell copy", "file": "a.zip"},
            {"systemName": "Quentin-2", "name": "Quentin", "file": "b.zip"},
            {"name": "No face", "file": "c.zip"},
            {"systemName": "No-name-1", "file": "d.zip"},
            {"systemName": "Caveat-Regular", "name": "Caveat", "file": "e.zip"}
        ])";
        FontLibraryViewModel model(bytes, map);
        QCOMPARE(model.cache.size(), 83);  // the two incomplete entries are skipped
        QCOMPARE(names(model.cache.mid(80)), (QStringList{"Snell copy", "Quentin", "Caveat"}));
        const auto handwriting = model.cacheDic.value(QStringLiteral("handwriting"));
        const auto classic = model.cacheDic.value(QStringLiteral("clasic"));
        QCOMPARE(names(handwriting.mid(1)), (QStringList{"Quentin", "Caveat"}));
        QCOMPARE(classic.last().name, QStringLiteral("Snell copy"));
        QCOMPARE(map.value(QStringLiteral("Snell copy")), QStringLiteral("Snell Roundhand"));
        QVERIFY(!map.value(QStringLiteral("Quentin")));
    }

    void shippedCatalogueLoads() {
        QFile resource(QStringLiteral(":/data/f"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        SystemNameMap map;
        const FontLibraryViewModel model(resource.readAll(), map);
        QVERIFY(model.cache.size() >= 80 + 25);
        const auto handwriting = model.cacheDic.value(QStringLiteral("handwriting"));
        for (const HZFont& f : model.cache.mid(80)) {
            QVERIFY2(f.file && isPlainFileName(*f.file), qPrintable(f.name.value_or(QString())));
            QVERIFY2(handwriting.contains(f), qPrintable(*f.name));
            const QString sample = QStringLiteral(":/images/samples/%1abC.png").arg(QString(*f.systemName).remove(QLatin1Char('0')));
            QVERIFY2(QFile::exists(sample), qPrintable(sample));
        }
        QCOMPARE(HZFontSection::all(model).list.size(), model.cache.size());
        QCOMPARE(HZFontSection::handwriting(model).list, handwriting);
        QCOMPARE(HZFontSection::classic(model).list.size(), 79);
        QVERIFY(HZFontSection::myCollection().list.isEmpty());
        QCOMPARE(HZFontSection::handwriting(model).title, qtTrId("hand_writing"));
    }

    void search_data() {
        QTest::addColumn<QList<HZFont>>("list");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("expected");
        const QList<HZFont> builtIns = FontLibraryViewModel::builtInFonts();
        QList<HZFont> mixed{font("a", "far-out-1"), font("b", "far-out-2x"), font("c", "far-out-2")};
        QList<HZFont> chinese{font("x", QStringLiteral("衡水体")), font("y", QStringLiteral("汉字练习")),
                              font("z", QStringLiteral("Latin"))};

        QTest::newRow("spaces only keep the list") << mixed << "   " << names(mixed);
        QTest::newRow("empty keeps the list") << mixed << "" << names(mixed);
        // "Geeza Pro" matches through its romanisation, which drops the space.
        QTest::newRow("capitals are lowered, never exact") << builtIns << "ZAP"
                                                           << QStringList{"Zapfino", "Geeza Pro", "Zapf Dingbats"};
        QTest::newRow("list order among partials") << builtIns << "zapf" << QStringList{"Zapfino", "Zapf Dingbats"};
        QTest::newRow("whole name first") << mixed << "far-out-2" << QStringList{"far-out-2", "far-out-2x"};
        QTest::newRow("spaces inside count") << builtIns << "new r" << QStringList{"Times New Roman"};
        QTest::newRow("pinyin of a Chinese name") << chinese << "hengs" << QStringList{QStringLiteral("衡水体")};
        QTest::newRow("traditional finds simplified") << chinese << QStringLiteral("漢字")
                                                      << QStringList{QStringLiteral("汉字练习")};
        QTest::newRow("no match") << builtIns << "qqqq" << QStringList{};
    }

    void search() {
        QFETCH(QList<HZFont>, list);
        QFETCH(QString, keyword);
        QFETCH(QStringList, expected);
        QCOMPARE(names(FontLibraryViewModel::searchFonts(list, keyword)), expected);
    }

    void presence() {
        QTemporaryDir home;
        AppPaths::setHome(home.path());
        HZFont builtIn = FontLibraryViewModel::builtInFonts().at(3);
        QVERIFY(FontLibraryViewModel::isDownloaded(builtIn));

        HZFont noFile = font("a", "A");
        QVERIFY(!FontLibraryViewModel::isDownloaded(noFile));  // no documents folder yet
        QVERIFY(AppPaths::ensureFolders());
        QVERIFY(FontLibraryViewModel::isDownloaded(noFile));

        HZFont withFile = font("a", "A", QStringLiteral("a.zip"));
        QVERIFY(!FontLibraryViewModel::isDownloaded(withFile));
        QFile f(AppPaths::documentPath(QStringLiteral("a.zip")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(FontLibraryViewModel::isDownloaded(withFile));

        // A name leaving the folder is never present, even when it exists.
        QVERIFY(!FontLibraryViewModel::isDownloaded(font("a", "A", QStringLiteral("../Documents/a.zip"))));
    }
};

COPYBOOK_TEST_MAIN(FontCatalogueTest)
#include "FontCatalogueTest.moc"
