/*
 * Unit tests for the data model, run with Qt Test, covering colour parsing, the JSON encoding of
 * fonts and book configurations, equality rules, the line-type and mode tables, grapheme
 * splitting, row height, font fallback and translation switching. Most slots start from
 * BookConfig::makeDefault or a freshly built font, change one thing and check the result, so they
 * share no state. The exception is translations, which installs a language and leaves English
 * installed when it ends. The data-driven slots pair a _data function, which adds columns and
 * rows, with a slot of the same name that fetches one row each time it runs.
 */
#include "TestMain.h"

#include <functional>
#include "core/catalog/HZFontSection.h"
#include "core/model/BookConfig.h"
#include "core/model/Color.h"
#include "core/model/Content.h"
#include "core/model/HZFont.h"
#include "core/model/ModeType.h"
#include "core/model/PencilDraft.h"
#include "core/model/TextLimits.h"
#include "core/platform/Localization.h"
#include "core/sheet/SheetFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QJsonDocument>
#include <QTextBoundaryFinder>

using namespace copybook;

// Qt Test runs these private slots in the order they are declared, and runs each _data slot's
// partner once for every row it adds.
class ModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colorFromHex_data();
    void colorFromHex();
    void opacityReplaces();
    void fontJson();
    void fontEquality();
    void configRoundTrip();
    void configDecodeErrors_data();
    void configDecodeErrors();
    void configEquality();
    void lengthsAreBounded_data();
    void lengthsAreBounded();
    void lineTypeTable();
    void modeRawValues();
    void graphemes_data();
    void graphemes();
    void quickSplitFollowsGraphemeRules();
    void effectiveRowHeight();
    void translations();
};

// Only the 3- and 6-digit forms should parse, with or without a leading hash and in either case.
// Each short digit is doubled, so F4C gives FF, 44, CC. Any other length, a non-hex character, a
// sign or a leading space should give the failure value.
void ModelTest::colorFromHex_data() {
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QColor>("expected");
    const QColor red(255, 0, 0);
    // The failure value is white with alpha zero, so its rgba() is 0x00FFFFFF, and a transparent
    // black result would not match it.
    const QColor none = QColor::fromRgbF(1, 1, 1, 0);
    QTest::newRow("six digits") << "FF0000" << red;
    QTest::newRow("with hash") << "#FF0000" << red;
    QTest::newRow("lower case") << "ff0000" << red;
    QTest::newRow("short form") << "F4C" << QColor(0xFF, 0x44, 0xCC);
    QTest::newRow("short with hash") << "#f4c" << QColor(0xFF, 0x44, 0xCC);
    // Eight digits are refused rather than read as a colour with alpha, and four digits are
    // refused too.
    QTest::newRow("eight digits") << "FF000080" << none;
    QTest::newRow("four digits") << "FF00" << none;
    QTest::newRow("five digits") << "FF000" << none;
    QTest::newRow("seven digits") << "FF00000" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("only hash") << "#" << none;
    QTest::newRow("letter outside A-F") << "FG0000" << none;
    QTest::newRow("sign is not a digit") << "+F0000" << none;
    QTest::newRow("space") << " F0000" << none;
}

void ModelTest::colorFromHex() {
    QFETCH(QString, hex);
    QFETCH(QColor, expected);
    const QColor c = copybook::colorFromHex(hex);
    // The test compares rgba() rather than the QColor objects, so only the 32-bit value counts and
    // not the colour spec that either side was built with.
    QCOMPARE(c.rgba(), expected.rgba());
}

// withOpacity is expected to replace alpha rather than scale it. The fallback's zero alpha becomes
// 1.0, giving opaque white, and 0.5 followed by 0.8 ends at 0.8, not 0.4.
void ModelTest::opacityReplaces() {
    const QColor fallback = copybook::colorFromHex(QStringLiteral("nope"));
    QCOMPARE(withOpacity(fallback, 1.0).rgba(), QColor(255, 255, 255).rgba());
    QVERIFY(qAbs(withOpacity(copybook::colorFromHex("000000"), 0.3).alphaF() - 0.3) < 1e-3);
    QVERIFY(qAbs(withOpacity(withOpacity(QColor(Qt::red), 0.5), 0.8).alphaF() - 0.8) < 1e-3);
}

// With the other fields unset, only name and systemName are written, so keys(), which QJsonObject
// returns sorted, is exactly those two. Decoding gives back an equal font with no file.
void ModelTest::fontJson() {
    HZFont f;
    f.systemName = QStringLiteral("Pacifico");
    f.name = QStringLiteral("Pacifico");
    const QJsonObject o = f.toJson();
    QCOMPARE(o.keys(), (QStringList{"name", "systemName"}));
    auto back = HZFont::fromJson(o);
    QVERIFY(back);
    QCOMPARE(*back, f);
    QVERIFY(!back->file);

    // A null optional field should decode as unset and an unknown key should be ignored. A wrong
    // type on a known key fails instead, with an error that names that key.
    auto withNull =
        HZFont::fromJson(QJsonObject{{"name", "x"}, {"isSimplified", QJsonValue::Null}, {"other", 3}});
    QVERIFY(withNull);
    QVERIFY(!withNull->isSimplified);

    QString error;
    QVERIFY(!HZFont::fromJson(QJsonObject{{"isSimplified", "yes"}}, &error));
    QVERIFY2(error.contains("isSimplified"), qPrintable(error));
}

// Equality ignores file and identifier. It does tell a name that was never set from one set to an
// empty string, so whether a name is present counts, not only its text.
void ModelTest::fontEquality() {
    HZFont a;
    a.systemName = QStringLiteral("S");
    a.name = QStringLiteral("N");
    HZFont b = a;
    b.file = QStringLiteral("other.zip");
    b.identifier = QStringLiteral("1");
    QVERIFY(a == b);
    HZFont noName;
    noName.systemName = QStringLiteral("S");
    HZFont emptyName = noName;
    emptyName.name = QString();
    QVERIFY(!(noName == emptyName));

    // The default font has fixed systemName, name and identifier values, and no type, no file and
    // no script flag.
    const HZFont d = HZFont::defaultFont();
    QCOMPARE(d.systemName, QString("Italic Four"));
    QCOMPARE(d.name, QString("Italic Four"));  // the English text of "hengshuiti"
    QCOMPARE(d.identifier, QString("666"));
    QVERIFY(!d.type && !d.file && !d.isSimplified && !d.isTraditional);
}

void ModelTest::configRoundTrip() {
    // makeDefault(true) is expected to give 208-element text and subtext arrays, with the unsymbol
    // array equal to the plain one and a font size of 90. makeDefault(false) gives 56.
    const BookConfig d = BookConfig::makeDefault(true);
    QCOMPARE(d.text.size(), 208);
    QCOMPARE(d.subtextArray.size(), 208);
    QCOMPARE(d.unsymbolSubtextArray, d.subtextArray);
    QCOMPARE(d.fontSize, 90.0);
    QCOMPARE(BookConfig::makeDefault(false).fontSize, 56.0);
    // When unset, rowHeight and fontWeight are left out of the JSON entirely, and lineType is
    // stored as its raw integer.
    const QJsonObject o = d.toJson();
    QVERIFY(!o.contains("rowHeight"));
    QVERIFY(!o.contains("fontWeight"));
    QCOMPARE(o.value("lineType").toInt(), 1);
    // Through text, as the stored file does.
    const QByteArray bytes = QJsonDocument(o).toJson(QJsonDocument::Indented);
    // Decoding from the indented bytes, not the object, shows that numbers and arrays survive a
    // trip through text.
    auto back = BookConfig::fromJson(QJsonDocument::fromJson(bytes).object());
    QVERIFY(back);
    QCOMPARE(*back, d);
    QCOMPARE(back->subtextArray, d.subtextArray);

    // Giving every optional field a value shows that each one is written when present and read
    // back with that value, including a line type other than the default.
    BookConfig full = d;
    full.rowHeight = 41.5;
    full.fontWeight = 2;
    full.lineType = LineType::esGexianShadow;
    auto fullBack = BookConfig::fromJson(full.toJson());
    QVERIFY(fullBack);
    QCOMPARE(fullBack->rowHeight, std::optional<double>(41.5));
    QCOMPARE(fullBack->fontWeight, std::optional<double>(2));
    QCOMPARE(fullBack->lineType, LineType::esGexianShadow);

    // A worksheet's keys come back as they went; a plain sheet writes none.
    for (const char* key : {"fill", "repeat", "practiceRows", "traceStyle", "header", "title", "footer",
                            "lines", "patternLineColorHex", "slantAngle"})
        QVERIFY2(!o.contains(key), key);
    // Each worksheet field is set away from its default so that the whole-struct comparison after
    // decoding covers them all. Enums are written as words, for example page and name-date.
    BookConfig sheet = d;
    sheet.worksheet.fill = Worksheet::Fill::page;
    sheet.worksheet.repeat = 3;
    sheet.worksheet.practiceRows = 2;
    sheet.worksheet.traceStyle = Worksheet::TraceStyle::dotted;
    sheet.worksheet.header = Worksheet::Header::nameDate;
    sheet.worksheet.title = QStringLiteral("Week 3");
    sheet.worksheet.footer = Worksheet::Footer::none;
    sheet.worksheet.lines = Worksheet::Lines::print;
    sheet.worksheet.patternLineColorHex = QStringLiteral("888888");
    sheet.worksheet.slantAngle = 62.5;
    const QJsonObject sheetJson = sheet.toJson();
    QCOMPARE(sheetJson.value("fill").toString(), QStringLiteral("page"));
    QCOMPARE(sheetJson.value("header").toString(), QStringLiteral("name-date"));
    auto sheetBack = BookConfig::fromJson(sheetJson);
    QVERIFY(sheetBack);
    QCOMPARE(sheetBack->worksheet, sheet.worksheet);
    QVERIFY(!(*sheetBack == d));
    // slantAuto takes precedence over the numeric angle. It is stored as the string auto, and
    // decoding turns that back into the flag.
    sheet.worksheet.slantAuto = true;
    QCOMPARE(sheet.toJson().value("slantAngle").toString(), QStringLiteral("auto"));
    QVERIFY(BookConfig::fromJson(sheet.toJson())->worksheet.slantAuto);

    // Stored values are taken as they are, not recomputed from the text.
    QJsonObject odd = o;
    // A stored subtextArray is kept even when it no longer matches the text, and a null rowHeight
    // reads as absent rather than as an error.
    odd.insert("subtextArray", QJsonArray{"x"});
    odd.insert("rowHeight", QJsonValue::Null);
    auto oddBack = BookConfig::fromJson(odd);
    QVERIFY(oddBack);
    QCOMPARE(oddBack->subtextArray, QStringList{"x"});
    QVERIFY(!oddBack->rowHeight);
}

// Each row breaks one key of the default JSON, either by removing it or by giving it a bad value,
// and names a fragment the error message must contain. That fragment is usually the key; for
// out-of-range line types it is the offending number. Refused values include lineType 10 and -1,
// repeat 0, 99 practice rows, a slant of 10 and a 300-character title.
void ModelTest::configDecodeErrors_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");  // Undefined removes the key
    QTest::addColumn<QString>("messagePart");
    QTest::newRow("missing unsymbolSubtextArray")
        << "unsymbolSubtextArray" << QJsonValue(QJsonValue::Undefined) << "unsymbolSubtextArray";
    // The key is expected in quotes, so another key that merely contains "text", such as
    // subtextArray, cannot satisfy the check.
    QTest::newRow("missing text") << "text" << QJsonValue(QJsonValue::Undefined) << "\"text\"";
    QTest::newRow("lineType 10") << "lineType" << QJsonValue(10) << "10";
    QTest::newRow("lineType -1") << "lineType" << QJsonValue(-1) << "-1";
    QTest::newRow("lineType fraction") << "lineType" << QJsonValue(1.5) << "lineType";
    QTest::newRow("lineType string") << "lineType" << QJsonValue("1") << "lineType";
    QTest::newRow("fontSize string") << "fontSize" << QJsonValue("90") << "fontSize";
    QTest::newRow("null required") << "textColorHex" << QJsonValue(QJsonValue::Null) << "textColorHex";
    QTest::newRow("array of numbers") << "subtextArray" << QJsonValue(QJsonArray{1, 2}) << "subtextArray";
    QTest::newRow("font not object") << "font" << QJsonValue("Italic Four") << "font";
    QTest::newRow("bad nested font") << "font" << QJsonValue(QJsonObject{{"name", 3}}) << "name";
    QTest::newRow("rowHeight string") << "rowHeight" << QJsonValue("40") << "rowHeight";
    QTest::newRow("unknown fill") << "fill" << QJsonValue("column") << "fill";
    QTest::newRow("repeat 0") << "repeat" << QJsonValue(0) << "repeat";
    QTest::newRow("repeat fraction") << "repeat" << QJsonValue(2.5) << "repeat";
    QTest::newRow("practice rows too many") << "practiceRows" << QJsonValue(99) << "practiceRows";
    QTest::newRow("unknown trace style") << "traceStyle" << QJsonValue("wavy") << "traceStyle";
    QTest::newRow("slant too flat") << "slantAngle" << QJsonValue(10) << "slantAngle";
    QTest::newRow("slant word") << "slantAngle" << QJsonValue("steep") << "slantAngle";
    QTest::newRow("title too long") << "title" << QJsonValue(QString(300, QLatin1Char('x'))) << "title";
}

void ModelTest::configDecodeErrors() {
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, messagePart);
    QJsonObject o = BookConfig::makeDefault(true).toJson();
    // An Undefined value in the row is the signal to delete the key rather than insert it.
    if (value.isUndefined())
        o.remove(key);
    else
        o.insert(key, value);
    QString error;
    QVERIFY(!BookConfig::fromJson(o, &error));
    QVERIFY2(error.contains(messagePart), qPrintable(error));

    // For every row, this also checks that 9 is still accepted as lineType and maps to
    // esGexianShadow, the last type.
    QJsonObject nine = BookConfig::makeDefault(true).toJson();
    nine.insert("lineType", 9);
    QCOMPARE(BookConfig::fromJson(nine)->lineType, LineType::esGexianShadow);
}

// Every stored text or name decodes up to its bound and is refused past
// it, so an over-long value from a file is never loaded.
using LengthDecoder = std::function<bool(qsizetype, QString*)>;
// Registering the std::function alias lets QTest hold a decoder as a data column. Each decoder
// puts n characters into one field of an otherwise valid object and returns whether decoding
// succeeded.
Q_DECLARE_METATYPE(LengthDecoder)

void ModelTest::lengthsAreBounded_data() {
    // Each row pairs a decoder with the bound it must enforce and the key its error must quote.
    // Font names, font files, system names and content titles use the name limit, texts use the
    // text limit and draft titles use the title limit.
    QTest::addColumn<LengthDecoder>("decode");
    QTest::addColumn<qlonglong>("limit");
    QTest::addColumn<QString>("key");
    // Every 'a' is a single UTF-16 unit, so the length in units, characters and graphemes is the
    // same n.
    auto text = [](qsizetype n) { return QString(n, QLatin1Char('a')); };
    QTest::newRow("sheet text") << LengthDecoder([=](qsizetype n, QString* error) {
        QJsonObject o = BookConfig::makeDefault(true).toJson();
        o.insert("text", text(n));
        return BookConfig::fromJson(o, error).has_value();
    }) << qlonglong(TextLimits::kMaxTextLength)
                                << "text";
    QTest::newRow("font name") << LengthDecoder([=](qsizetype n, QString* error) {
        return HZFont::fromJson(QJsonObject{{"name", text(n)}}, error).has_value();
    }) << qlonglong(TextLimits::kMaxNameLength)
                               << "name";
    QTest::newRow("font file") << LengthDecoder([=](qsizetype n, QString* error) {
        return HZFont::fromJson(QJsonObject{{"name", "x"}, {"file", text(n)}}, error).has_value();
    }) << qlonglong(TextLimits::kMaxNameLength)
                               << "file";
    // A font nested in a sheet is bounded like a standalone font, and the error still quotes the
    // inner key systemName.
    QTest::newRow("font inside a sheet") << LengthDecoder([=](qsizetype n, QString* error) {
        QJsonObject o = BookConfig::makeDefault(true).toJson();
        o.insert("font", QJsonObject{{"systemName", text(n)}});
        return BookConfig::fromJson(o, error).has_value();
    }) << qlonglong(TextLimits::kMaxNameLength)
                                         << "systemName";
    QTest::newRow("liked text") << LengthDecoder([=](qsizetype n, QString* error) {
        return Content::fromJson(QJsonObject{{"title", "t"}, {"content", text(n)}}, error).has_value();
    }) << qlonglong(TextLimits::kMaxTextLength)
                                << "content";
    QTest::newRow("liked text's name") << LengthDecoder([=](qsizetype n, QString* error) {
        return Content::fromJson(QJsonObject{{"title", text(n)}, {"content", "c"}}, error).has_value();
    }) << qlonglong(TextLimits::kMaxNameLength)
                                       << "title";
    QTest::newRow("draft title") << LengthDecoder([=](qsizetype n, QString* error) {
        return PencilDraft::fromJson(QJsonObject{{"mode", 0}, {"title", text(n)}}, error).has_value();
    }) << qlonglong(TextLimits::kMaxTitleLength)
                                 << "title";
}

// Exactly the limit must decode and one more must fail. For a limit N, N characters load, and N+1
// are refused with both the quoted key and N in the message.
void ModelTest::lengthsAreBounded() {
    QFETCH(LengthDecoder, decode);
    QFETCH(qlonglong, limit);
    QFETCH(QString, key);
    QString error;
    QVERIFY2(decode(limit, &error), qPrintable(error));
    QVERIFY(!decode(limit + 1, &error));
    QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(key)) && error.contains(QString::number(limit)),
             qPrintable(error));
}

void ModelTest::configEquality() {
    // Derived subtext arrays, font weight and the font's file, identifier and type all play no
    // part in equality, so changing all of them together still compares equal.
    const BookConfig a = BookConfig::makeDefault(true);
    BookConfig b = a;
    b.subtextArray = QStringList{"z"};
    b.unsymbolSubtextArray.clear();
    b.fontWeight = 3;
    b.font.file = QStringLiteral("x.zip");
    b.font.identifier = QStringLiteral("9");
    b.font.type = QStringLiteral("clasic");
    QVERIFY(a == b);

    // Every field that is drawn or stored as the sheet counts: changing any
    // one of them alone makes the configurations differ.
    const QList<QPair<const char*, std::function<void(BookConfig&)>>> changes = {
        {"text", [](BookConfig& c) { c.text += QLatin1Char('!'); }},
        {"lineType", [](BookConfig& c) { c.lineType = LineType::liuxian; }},
        {"fontSize", [](BookConfig& c) { c.fontSize += 1; }},
        {"font.systemName", [](BookConfig& c) { c.font.systemName = QStringLiteral("Other"); }},
        {"font.name", [](BookConfig& c) { c.font.name = QStringLiteral("Other"); }},
        {"rowHeight present", [](BookConfig& c) { c.rowHeight = 40; }},
        {"textColorHex", [](BookConfig& c) { c.textColorHex = QStringLiteral("111111"); }},
        {"textColorAlpha", [](BookConfig& c) { c.textColorAlpha = 0.5; }},
        {"lineColorHex", [](BookConfig& c) { c.lineColorHex = QStringLiteral("00FF00"); }},
        {"gridColorAlpha", [](BookConfig& c) { c.gridColorAlpha = 0.5; }},
        {"backgroundColorHex", [](BookConfig& c) { c.backgroundColorHex = QStringLiteral("EEEEEE"); }},
        {"backgroundColorAlpha", [](BookConfig& c) { c.backgroundColorAlpha = 0.5; }},
        {"horizontalOffsetX", [](BookConfig& c) { c.horizontalOffsetX = 2; }},
        {"verticalOffsetY", [](BookConfig& c) { c.verticalOffsetY = 2; }},
        {"keepLineBreaks", [](BookConfig& c) { c.keepLineBreaks = true; }},
    };
    // Each change is applied to a fresh copy of a and checked in both directions, so an operator
    // that compared one side's fields only would still fail.
    for (const auto& [field, change] : changes) {
        b = a;
        change(b);
        QVERIFY2(!(a == b), field);
        QVERIFY2(!(b == a), field);
    }
    // Two present row heights compare by value.
    BookConfig r40 = a, r41 = a;
    r40.rowHeight = 40;
    r41.rowHeight = 41;
    QVERIFY(!(r40 == r41));
    r41.rowHeight = 40;
    QVERIFY(r40 == r41);
}

// The rows are in raw order, so the counter supplies each type's expected raw value from 0 to 9.
// Each type must also round-trip through its case name and map to its fixed title key and image
// name.
void ModelTest::lineTypeTable() {
    struct Row {
        LineType t;
        const char* key;
        const char* image;
    };
    const Row rows[] = {
        {LineType::none, "blank", "line_none"},
        {LineType::sixian, "four_line", "line_sixian"},
        {LineType::sixianXu, "fourline_dash", "line_sixianXu"},
        {LineType::sanxian, "three_line", "line_sanxian"},
        {LineType::dangxian, "single_line", "line_dangxian"},
        {LineType::xuxiangezi, "zimuxian", "line_xuxiangezi"},
        {LineType::liuxianShadow, "es_six_line_asi", "line_liuxianShadow"},
        {LineType::liuxian, "es_six", "line_liuxian"},
        {LineType::esGexian, "es_es_line", "line_esGexian"},
        {LineType::esGexianShadow, "es_es_line_asi", "line_esGexianShadow"},
    };
    int raw = 0;
    for (const Row& r : rows) {
        QCOMPARE(rawValue(r.t), raw);
        QCOMPARE(lineTypeFromRaw(raw), std::optional<LineType>(r.t));
        QCOMPARE(QString(titleKey(r.t)), QString(r.key));
        QCOMPARE(imageName(r.t), QString(r.image));
        QCOMPARE(lineTypeFromCaseName(caseName(r.t)), std::optional<LineType>(r.t));
        QVERIFY(qtTrId(titleKey(r.t)) != QString(r.key));  // every title has a text
        ++raw;
    }
    // Raw values just outside 0 to 9 are refused.
    QVERIFY(!lineTypeFromRaw(10));
    QVERIFY(!lineTypeFromRaw(-1));
    // The picker order is not the raw order: dangxian comes second and xuxiangezi tenth.
    QCOMPARE(kLineTypePickerOrder[1], LineType::dangxian);
    QCOMPARE(kLineTypePickerOrder[9], LineType::xuxiangezi);
}

void ModelTest::modeRawValues() {
    // Only 0 and 1 are accepted as mode raw values.
    QCOMPARE(modeTypeFromRaw(0), std::optional<ModeType>(ModeType::mh));
    QCOMPARE(modeTypeFromRaw(1), std::optional<ModeType>(ModeType::lm));
    QVERIFY(!modeTypeFromRaw(2));
}

// The expected splits follow grapheme clusters. A letter keeps its combining accent, and the
// multi-code-point sequences in the emoji and flag rows each stay one element. CR LF is one
// element, while a lone LF is its own.
void ModelTest::graphemes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("ascii") << "ab c" << QStringList{"a", "b", " ", "c"};
    QTest::newRow("combining accent") << QString("e\u0301x") << QStringList{QString("e\u0301"), "x"};
    QTest::newRow("emoji family")
        << QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7!")
        << QStringList{
               QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"),
               "!"};
    QTest::newRow("flag") << QString::fromUtf8("\xF0\x9F\x87\xAC\xF0\x9F\x87\xA7")
                          << QStringList{QString::fromUtf8("\xF0\x9F\x87\xAC\xF0\x9F\x87\xA7")};
    QTest::newRow("CR LF is one") << QString("a\r\nb\n") << QStringList{"a", "\r\n", "b", "\n"};
    // Repeating U+00E9 around a tab keeps non-ASCII text on the quicker path that applies below
    // U+0300.
    QTest::newRow("Latin-1 repeated")
        << QString("\u00e9t\u00e9\t\u00e9") << QStringList{"\u00e9", "t", "\u00e9", "\t", "\u00e9"};
}

// Texts below U+0300 take a quicker path than the grapheme rules; it must
// split them as the rules do.
void ModelTest::quickSplitFollowsGraphemeRules() {
    // The test builds every code unit below U+0300 in order, with CR directly before LF. One
    // variant joins two copies with a CR LF, and another drops CR so that LF stands alone.
    QString all;
    for (char16_t u = 0; u < 0x300; ++u) all += QChar(u);
    for (const QString& text :
         {all, all + QStringLiteral("\r\n") + all, QString(all).remove(QLatin1Char('\r'))}) {
        QStringList rules;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        qsizetype start = 0;
        // toNextBoundary returns -1 once the last boundary is passed. Each step cuts out the text
        // between two consecutive boundaries, which gives the reference split.
        while (finder.toNextBoundary() != -1) {
            rules << text.mid(start, finder.position() - start);
            start = finder.position();
        }
        QCOMPARE(splitIntoCharacters(text), rules);
    }
}

void ModelTest::graphemes() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(splitIntoCharacters(text), expected);
}

// An explicit rowHeight is returned as is, even when the font size is far larger. Without one, the
// height should grow close to proportionally: going from 40 to 80 must give more than 1.9 times
// the height.
void ModelTest::effectiveRowHeight() {
    BookConfig c = BookConfig::makeDefault(true);
    c.rowHeight = 40;
    c.fontSize = 200;
    QCOMPARE(copybook::effectiveRowHeight(c), 40.0);
    c.rowHeight.reset();
    c.fontSize = 40;
    const double small = copybook::effectiveRowHeight(c);
    c.fontSize = 80;
    const double large = copybook::effectiveRowHeight(c);
    QVERIFY(small > 20);
    QVERIFY(large > small * 1.9);
    // The default face resolves to the bundled font, not the system font.
    QVERIFY(QFontInfo(textFont(c)).family() !=
            QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
    // An unknown face falls back to the system font of the same size.
    c.font.systemName = QStringLiteral("No Such Face 12345");
    QCOMPARE(QFontInfo(textFont(c)).family(),
             QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
}

// installTranslations changes what qtTrId returns, and with it every name built from it. Values
// fetched after each call therefore reflect the language just installed, and the test ends with
// English installed.
void ModelTest::translations() {
    installTranslations(QStringLiteral("zh_CN"));
    QCOMPARE(HZFont::defaultFont().name, QString::fromUtf8("\xE8\xA1\xA1\xE6\xB0\xB4\xE4\xBD\x93"));
    QCOMPARE(qtTrId("app_name"), QString::fromUtf8("\xE5\xAD\x97\xE5\xB8\x96"));
    // The tab title is captured under the first language so the test can show that it changes
    // after the switch.
    const QString chineseTab = HZFontSection::myCollection().title;
    installTranslations(QStringLiteral("en"));
    QCOMPARE(HZFont::defaultFont().name, QString("Italic Four"));
    QCOMPARE(qtTrId("app_name"), QString("Copybook"));
    // A font tab's title follows the language too.
    QVERIFY(HZFontSection::myCollection().title != chineseTab);
    QCOMPARE(HZFontSection::myCollection().title, qtTrId("my_collection"));
    // The face is the same whatever the language calls it.
    QCOMPARE(HZFont::defaultFont().systemName, QString("Italic Four"));
}

COPYBOOK_TEST_MAIN(ModelTest)
#include "ModelTest.moc"
