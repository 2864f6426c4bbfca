#include "TestMain.h"
#include "core/catalog/BuiltInFaces.h"
#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/HZFontSection.h"
#include "core/catalog/LanguageConvertor.h"
#include "core/catalog/StandInTable.h"
#include "core/catalog/SystemNameMap.h"
#include "core/model/BookConfig.h"
#include "core/platform/AppPaths.h"
#include "core/sheet/SheetFont.h"

#include <QFontDatabase>
#include <QRawFont>

using namespace copybook;

namespace {

// Builds a catalogue entry with a fixed identifier. The file is optional so that presence can be
// checked both with and without one.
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

// A machine on which every built-in face is installed.
const BuiltInFaces everyFace([](const QString&) { return true; });

// A family counts as installed only when it is in the list. The list is captured by value, so the
// returned object outlives the argument.
BuiltInFaces machineWith(const QStringList& families) {
    return BuiltInFaces([families](const QString& family) { return families.contains(family); });
}

// A family name without the foundry Qt adds where two foundries share it.
QString withoutFoundry(const QString& family) {
    // Removes a trailing bracketed part with its leading spaces and lowercases the rest, so "Foo
    // [Bar]" and "foo" compare equal.
    return QString(family).remove(QRegularExpression(QStringLiteral("\\s*\\[.*\\]$"))).toLower();
}

// A letter of the writing system each built-in face is made for; empty for
// picture faces, whose letters say little.
QString letterFor(const QString& systemName) {
    static const QHash<QString, QString> letters{
        {"Al Nile", "\u0627"},
        {"Damascus", "\u0627"},
        {"Farah", "\u0627"},
        {"Geeza Pro", "\u0627"},
        {"Mishafi", "\u0627"},
        {"Noto Nastaliq Urdu", "\u0627"},
        {"Arial Hebrew", "\u05D0"},
        {"Thonburi", "\u0E01"},
        {"Devanagari Sangam MN", "\u0915"},
        {"Kohinoor Devanagari", "\u0915"},
        {"Kohinoor Bangla", "\u0995"},
        {"Kohinoor Gujarati", "\u0A95"},
        {"Kohinoor Telugu", "\u0C15"},
        {"Mukta Mahee", "\u0A15"},
        {"Noto Sans Kannada", "\u0C95"},
        {"Noto Sans Oriya", "\u0B15"},
        {"Malayalam Sangam MN", "\u0D15"},
        {"Tamil Sangam MN", "\u0B95"},
        {"Sinhala Sangam MN", "\u0D9A"},
        {"Khmer Sangam MN", "\u1780"},
        {"Lao Sangam MN", "\u0E81"},
        {"Myanmar Sangam MN", "\u1000"},
        {"Noto Sans Myanmar", "\u1000"},
        {"Kailasa", "\u0F40"},
        {"Kefa", "\u1200"},
        {"Euphemia UCAS", "\u1401"},
        {"PingFang TC", "\u9AD4"},
        {"Hiragino Sans", "\u3042"},
        {"Hiragino Maru Gothic ProN", "\u3042"},
        {"Hiragino Mincho ProN", "\u3042"},
        {"Apple SD Gothic Neo", "\uD55C"},
        {"Symbol", ""},
        {"Zapf Dingbats", ""},
        {"Apple Symbols", ""},
        {"Apple Color Emoji", ""},
        {"Bodoni Ornaments", ""},
    };
    // Names absent from the table fall back to "g".
    return letters.value(systemName, QStringLiteral("g"));
}

}  // namespace

class FontCatalogueTest : public QObject {
    Q_OBJECT
    const LanguageConvertor m_convertor;

private Q_SLOTS:
    void emptyCatalogueHoldsExactlyTheBuiltIns() {
        SystemNameMap map;
        FontLibraryViewModel model(QByteArray("[]"), map, m_convertor, everyFace);
        // With every face installed, all 80 built-ins are offered, with the default font first.
        QCOMPARE(model.cache.size(), 80);
        QCOMPARE(model.cache.first(), HZFont::defaultFont());
        QCOMPARE(model.cache.last().name, QStringLiteral("Zapf Dingbats"));
        const auto handwriting = model.cacheDic.value(QStringLiteral("handwriting"));
        // The classic list is read under the key "clasic", as the model stores it.
        const auto classic = model.cacheDic.value(QStringLiteral("clasic"));
        // Handwriting holds only the default font, and classic holds the other 79: 1 + 79 = 80.
        QCOMPARE(handwriting.size(), 1);
        QCOMPARE(handwriting.first().systemName, QStringLiteral("Italic Four"));
        QCOMPARE(classic.size(), 79);
        QCOMPARE(classic.first().name, QStringLiteral("Snell Roundhand"));
        for (const HZFont& f : model.cache) {
            // Built-ins carry the identifier "666" and no file, type or script flags.
            // shippedCatalogueLoads counts built-ins by this identifier.
            QCOMPARE(f.identifier, QStringLiteral("666"));
            QVERIFY(!f.file && !f.type && !f.isSimplified && !f.isTraditional);
        }
        // Each built-in maps its display name to its system name, e.g. "PingFang" to "PingFang
        // TC".
        QCOMPARE(map.size(), 80);
        QCOMPARE(map.value(QStringLiteral("PingFang")), QStringLiteral("PingFang TC"));
        QCOMPARE(map.value(QStringLiteral("Zapfino")), QStringLiteral("Zapfino"));
        QCOMPARE(map.value(HZFont::defaultFont().name.value()), QStringLiteral("Italic Four"));
    }

    void missingResourceGivesAnEmptyCatalogue() {
        SystemNameMap map;
        // Having no bytes at all gives nothing, not even the built-ins, unlike undecodable bytes
        // below.
        FontLibraryViewModel model(std::nullopt, map, m_convertor);
        QVERIFY(model.cache.isEmpty());
        QVERIFY(model.cacheDic.isEmpty());
        QCOMPARE(map.size(), 0);
    }

    void undecodableResourceGivesTheBuiltInsOnly() {
        SystemNameMap map;
        // A systemName of the wrong type makes the whole array fail to decode, so no entry is
        // added and only the built-ins remain.
        FontLibraryViewModel model(QByteArray(R"([{"systemName": 3}])"), map, m_convertor, everyFace);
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
        FontLibraryViewModel model(bytes, map, m_convertor, everyFace);
        // 80 built-ins plus 3 complete entries gives 83.
        QCOMPARE(model.cache.size(), 83);  // the two incomplete entries are skipped
        QCOMPARE(names(model.cache.mid(80)), (QStringList{"Snell copy", "Quentin", "Caveat"}));
        const auto handwriting = model.cacheDic.value(QStringLiteral("handwriting"));
        const auto classic = model.cacheDic.value(QStringLiteral("clasic"));
        // mid(1) skips the default font at the head of handwriting.
        QCOMPARE(names(handwriting.mid(1)), (QStringList{"Quentin", "Caveat"}));
        QCOMPARE(classic.last().name, QStringLiteral("Snell copy"));
        // Here the entry whose systemName is a built-in's joins classic and is mapped, while the
        // other entries join handwriting and are not mapped.
        QCOMPARE(map.value(QStringLiteral("Snell copy")), QStringLiteral("Snell Roundhand"));
        QVERIFY(!map.value(QStringLiteral("Quentin")));
    }

    void shippedCatalogueLoads() {
        QFile resource(QStringLiteral(":/data/f"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        SystemNameMap map;
        const FontLibraryViewModel model(resource.readAll(), map, m_convertor);
        qsizetype builtIns = 0;
        // Built-ins lead the cache, so counting leading "666" identifiers gives their number.
        while (builtIns < model.cache.size() && model.cache.at(builtIns).identifier == QLatin1String("666"))
            ++builtIns;
        // The shipped catalogue must add at least 25 entries after the built-ins.
        QVERIFY(model.cache.size() >= builtIns + 25);
        const auto handwriting = model.cacheDic.value(QStringLiteral("handwriting"));
        for (const HZFont& f : model.cache.mid(builtIns)) {
            // Each catalogue entry must name a plain file name and appear in the handwriting list.
            QVERIFY2(f.file && isPlainFileName(*f.file), qPrintable(f.name.value_or(QString())));
            QVERIFY2(handwriting.contains(f), qPrintable(*f.name));
        }
        // Every font the lists show has its sample, the built-ins too.
        for (const HZFont& f : model.cache) {
            // A sample's name is the system name with every '0' removed, followed by "abC.png".
            const QString sample = QStringLiteral(":/images/samples/%1abC.png")
                                       .arg(QString(*f.systemName).remove(QLatin1Char('0')));
            QVERIFY2(QFile::exists(sample), qPrintable(sample));
        }
        QCOMPARE(HZFontSection::all(model).list.size(), model.cache.size());
        QCOMPARE(HZFontSection::handwriting(model).list, handwriting);
        // Classic holds every built-in except the default, which sits in handwriting.
        QCOMPARE(HZFontSection::classic(model).list.size(), builtIns - 1);
        QVERIFY(HZFontSection::myCollection().list.isEmpty());
        QCOMPARE(HZFontSection::handwriting(model).title, qtTrId("hand_writing"));
    }

    // Each built-in draws in a real face of its kind on this machine, or is
    // not offered at all; never the system font under another name.
    void builtInFontsDrawInARealFace_data() {
        QTest::addColumn<QString>("systemName");
        // There is one row per built-in, named by its system name.
        for (const HZFont& f : FontLibraryViewModel::builtInFonts())
            QTest::newRow(qPrintable(*f.systemName)) << *f.systemName;
    }
    void builtInFontsDrawInARealFace() {
        QFETCH(QString, systemName);
        // A default-built BuiltInFaces is passed no installed list, unlike machineWith.
        const BuiltInFaces faces;
        const auto face = faces.faceFor(systemName);
        QFile resource(QStringLiteral(":/data/f"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        SystemNameMap map;
        const FontLibraryViewModel catalogue(resource.readAll(), map, m_convertor, faces);
        bool offered = false;
        // A built-in counts as offered only when an entry with identifier "666" and this system
        // name survived into the catalogue.
        for (const HZFont& f : catalogue.cache)
            offered = offered || (f.identifier == QLatin1String("666") && f.systemName == systemName);
        // The bundled default face is reached through its own mapping.
        if (!QFontDatabase::hasFamily(systemName) && StandInTable::candidatesFor(systemName).isEmpty() &&
            systemName != QLatin1String("Italic Four")) {
            QVERIFY(!face);
            QVERIFY(!offered);
            return;
        }
        QVERIFY2(face, "no face and no stand-in installed: run scripts/setup");
        QVERIFY(offered);
        QVERIFY2(QFontDatabase::hasFamily(*face), qPrintable(*face));

        // The sheet's font asked for by the built-in name gets that face:
        // the same family and the same naming table (Type 1 faces have none).
        const QRawFont drawn = QRawFont::fromFont(textFontFor(systemName, 20));
        const QRawFont expected = QRawFont::fromFont(QFont(*face));
        QCOMPARE(withoutFoundry(drawn.familyName()), withoutFoundry(expected.familyName()));
        // The naming tables must match too, so that two faces sharing a family name are still told
        // apart.
        QCOMPARE(drawn.fontTable("name"), expected.fontTable("name"));
        const QString letter = letterFor(systemName);
        // Picture faces have an empty letter and skip the coverage check.
        if (!letter.isEmpty()) QVERIFY2(drawn.supportsCharacter(letter.toUcs4().first()), qPrintable(letter));
        const QStringList typewriters{"Courier", "Courier New", "Menlo", "American Typewriter"};
        // Typewriter built-ins must resolve to a fixed-pitch face.
        if (typewriters.contains(systemName)) QVERIFY(QFontDatabase::isFixedPitch(*face));
    }

    void faceResolution_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("systemName");
        QTest::addColumn<QString>("face");  // empty: none
        QTest::addColumn<bool>("standIn");
        QTest::newRow("own face before a stand-in") << QStringList{"Arial", "Liberation Sans"} << "Arial"
                                                    << "Arial" << false;
        // With both installed, Dancing Script is picked over Z003 for Snell Roundhand, so it ranks
        // first.
        QTest::newRow("most alike stand-in") << QStringList{"Z003", "Dancing Script"} << "Snell Roundhand"
                                             << "Dancing Script" << true;
        QTest::newRow("next stand-in when the first is missing") << QStringList{"Z003"} << "Snell Roundhand"
                                                                 << "Z003" << true;
        // Dancing Script is installed but not picked for Zapfino, so Zapfino resolves to nothing.
        QTest::newRow("no face, no stand-in") << QStringList{"Dancing Script"} << "Zapfino"
                                              << "" << false;
        QTest::newRow("no row: only its own face")
            << QStringList{"D050000L", "Noto Sans"} << "Bodoni Ornaments"
            << "" << false;
        QTest::newRow("unknown name") << QStringList{"Z003"} << "Comic Sans MS"
                                      << "" << false;
    }
    void faceResolution() {
        QFETCH(QStringList, installed);
        QFETCH(QString, systemName);
        QFETCH(QString, face);
        QFETCH(bool, standIn);
        const BuiltInFaces faces = machineWith(installed);
        QCOMPARE(faces.faceFor(systemName).value_or(QString()), face);
        // isStandIn is true only when the face picked is not the name's own family.
        QCOMPARE(faces.isStandIn(systemName), standIn);
    }

    void builtInWithoutAnyFaceIsLeftOut() {
        SystemNameMap map;
        // A machine with the default face, a script stand-in and Arial only.
        const BuiltInFaces faces = machineWith({"Italic Four", "Z003", "Arial"});
        // Leaving out a built-in is logged at info level with its name; QTest fails if the
        // expected message never arrives.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("Times New Roman.*left out")));
        FontLibraryViewModel model(
            QByteArray(R"([{"systemName": "Times New Roman", "name": "TNR copy", "file": "t.zip"}])"), map,
            m_convertor, faces);
        // Only built-ins with a face on this machine remain, in their catalogue order. The
        // catalogue entry is still added after them, although the built-in named by its systemName
        // was left out.
        QCOMPARE(names(model.cache), (QStringList{HZFont::defaultFont().name.value(), "Snell Roundhand",
                                                  "Zapfino", "Arial", "Savoye LET", "TNR copy"}));
        QCOMPARE(names(model.cacheDic.value(QStringLiteral("clasic"))),
                 (QStringList{"Snell Roundhand", "Zapfino", "Arial", "Savoye LET", "TNR copy"}));
        // The left-out built-in adds no map entry, while an offered one still maps its name.
        QVERIFY(!map.value(QStringLiteral("Times New Roman")));
        QCOMPARE(map.value(QStringLiteral("Zapfino")), QStringLiteral("Zapfino"));
    }

    void search_data() {
        QTest::addColumn<QList<HZFont>>("list");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("expected");
        const QList<HZFont> builtIns = FontLibraryViewModel::builtInFonts();
        // The names differ only by suffix, so the order of exact and partial matches can be
        // checked.
        QList<HZFont> mixed{font("a", "far-out-1"), font("b", "far-out-2x"), font("c", "far-out-2")};
        QList<HZFont> chinese{font("x", QStringLiteral("衡水体")), font("y", QStringLiteral("汉字练习")),
                              font("z", QStringLiteral("Latin"))};

        // A keyword that is blank once trimmed returns the list unchanged.
        QTest::newRow("spaces only keep the list") << mixed << "   " << names(mixed);
        QTest::newRow("empty keeps the list") << mixed << "" << names(mixed);
        // "Geeza Pro" matches through its romanisation, which drops the space.
        QTest::newRow("capitals are lowered, never exact")
            << builtIns << "ZAP" << QStringList{"Zapfino", "Geeza Pro", "Zapf Dingbats"};
        // Partial matches keep list order: Zapfino comes before Zapf Dingbats.
        QTest::newRow("list order among partials")
            << builtIns << "zapf" << QStringList{"Zapfino", "Zapf Dingbats"};
        // An exact match comes before partial ones: far-out-2 is last in the list yet first in the
        // result, and far-out-1 does not contain the keyword.
        QTest::newRow("whole name first") << mixed << "far-out-2" << QStringList{"far-out-2", "far-out-2x"};
        // The keyword's inner space is kept, so only "Times New Roman" matches.
        QTest::newRow("spaces inside count") << builtIns << "new r" << QStringList{"Times New Roman"};
        // A Chinese name is found by a Latin prefix of its romanisation.
        QTest::newRow("pinyin of a Chinese name")
            << chinese << "hengs" << QStringList{QStringLiteral("衡水体")};
        // Traditional characters in the keyword match their simplified form in a name.
        QTest::newRow("traditional finds simplified")
            << chinese << QStringLiteral("漢字") << QStringList{QStringLiteral("汉字练习")};
        QTest::newRow("no match") << builtIns << "qqqq" << QStringList{};
    }

    void search() {
        QFETCH(QList<HZFont>, list);
        QFETCH(QString, keyword);
        QFETCH(QStringList, expected);
        SystemNameMap map;
        // Search needs only the convertor, so the model is built without catalogue bytes.
        const FontLibraryViewModel model(std::nullopt, map, m_convertor);
        QCOMPARE(names(model.searchFonts(list, keyword)), expected);
    }

    void presence() {
        QTemporaryDir home;
        const AppPaths paths(home.path());
        // A built-in counts as downloaded with no file and no folders.
        HZFont builtIn = FontLibraryViewModel::builtInFonts().at(3);
        QVERIFY(FontLibraryViewModel::isDownloaded(paths, builtIn));

        HZFont noFile = font("a", "A");
        // An entry without a file counts as present only once the documents folder exists.
        QVERIFY(!FontLibraryViewModel::isDownloaded(paths, noFile));  // no documents folder yet
        QVERIFY(paths.ensureFolders());
        QVERIFY(FontLibraryViewModel::isDownloaded(paths, noFile));

        HZFont withFile = font("a", "A", QStringLiteral("a.zip"));
        QVERIFY(!FontLibraryViewModel::isDownloaded(paths, withFile));
        // An empty file under that name is enough; its contents are not checked.
        QFile f(paths.documentPath(QStringLiteral("a.zip")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(FontLibraryViewModel::isDownloaded(paths, withFile));

        // A name leaving the folder is never present, even when it exists.
        QVERIFY(
            !FontLibraryViewModel::isDownloaded(paths, font("a", "A", QStringLiteral("../Documents/a.zip"))));
    }
};

COPYBOOK_TEST_MAIN(FontCatalogueTest)
#include "FontCatalogueTest.moc"
