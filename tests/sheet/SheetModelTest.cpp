#include "TestMain.h"
#include "platform/AppPaths.h"
#include "platform/Preferences.h"
#include "sheet/BookReducer.h"
#include "sheet/FontDetailViewModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace copybook;
namespace a = copybook::book_action;

Q_DECLARE_METATYPE(copybook::BookActionType)

namespace {
HZFont fontNamed(const QString& name) {
    HZFont f;
    f.systemName = name;
    f.name = name;
    return f;
}

QByteArray readState() {
    QFile f(FontDetailViewModel::stateFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class SheetModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QDir(AppPaths::home()).removeRecursively(); Preferences::reset(); AppPaths::ensureFolders(); }
    void reducer_data();
    void reducer();
    void reducerRowHeight();
    void lineBreaksStartRows();
    void offsetsFollowTheFont();
    void unchangedActionsDoNotSave();
    void twoQuickSavesLandInOrder();
    void loadFallsBackToDefault_data();
    void loadFallsBackToDefault();
    void loadRestoresAndFillsType();
};

void SheetModelTest::reducer_data() {
    QTest::addColumn<BookActionType>("action");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");
    // A removed break between two visible characters leaves one space.
    QTest::newRow("updateContent breaks become spaces")
        << BookActionType(a::updateContent{"a\nb\tc\rd"}) << "text" << QVariant("a b c d");
    QTest::newRow("words of a list stay apart")
        << BookActionType(a::updateContent{"My name\nis Sam\r\n\r\nand I\t\tam six"}) << "text"
        << QVariant("My name is Sam and I am six");
    QTest::newRow("break beside a space adds none")
        << BookActionType(a::updateContent{"a \nb\n c"}) << "text" << QVariant("a b c");
    QTest::newRow("breaks at the ends go") << BookActionType(a::updateContent{"\n\tab\r\n"}) << "text" << QVariant("ab");
    QTest::newRow("updateContent keeps spaces")
        << BookActionType(a::updateContent{" a  b "}) << "text" << QVariant(" a  b ");
    QTest::newRow("only breaks") << BookActionType(a::updateContent{"\n\r\t\n"}) << "text" << QVariant("");
    QTest::newRow("textSize") << BookActionType(a::textSize{40}) << "fontSize" << QVariant(40.0);
    QTest::newRow("lineType") << BookActionType(a::lineType{LineType::liuxian}) << "lineType" << QVariant(7);
    QTest::newRow("textColor hex") << BookActionType(a::textColor{"123456", 0.4}) << "textColorHex" << QVariant("123456");
    QTest::newRow("textColor opacity") << BookActionType(a::textColor{"123456", 0.4}) << "textColorAlpha" << QVariant(0.4);
    QTest::newRow("lineColor") << BookActionType(a::lineColor{"00FF00"}) << "lineColorHex" << QVariant("00FF00");
    QTest::newRow("backgroundColor") << BookActionType(a::backgroundColor{"EEEEEE"}) << "backgroundColorHex" << QVariant("EEEEEE");
    QTest::newRow("textAdjust x") << BookActionType(a::textAdjust{QPointF(3, -2)}) << "horizontalOffsetX" << QVariant(3.0);
    QTest::newRow("textAdjust y") << BookActionType(a::textAdjust{QPointF(3, -2)}) << "verticalOffsetY" << QVariant(-2.0);
    QTest::newRow("unclamped size") << BookActionType(a::textSize{-5}) << "fontSize" << QVariant(-5.0);
}

void SheetModelTest::reducer() {
    QFETCH(BookActionType, action);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    const BookConfig before = BookConfig::makeDefault(true);
    const BookConfig after = reduce(action, before);
    const QJsonObject json = after.toJson();
    QCOMPARE(json.value(field).toVariant(), expected);
    // Fields the action does not name stay as they were.
    QJsonObject rest = json, restBefore = before.toJson();
    for (const char* k : {"text", "subtextArray", "fontSize", "lineType", "textColorHex", "textColorAlpha", "lineColorHex",
                          "backgroundColorHex", "horizontalOffsetX", "verticalOffsetY"}) {
        // Actions that set two fields at once.
        const QStringList pair = {field, field == "text" ? "subtextArray"
                                         : field.startsWith("textColor") ? (field == "textColorHex" ? "textColorAlpha" : "textColorHex")
                                         : field == "horizontalOffsetX" ? "verticalOffsetY"
                                         : field == "verticalOffsetY" ? "horizontalOffsetX" : ""};
        if (pair.contains(QLatin1String(k))) continue;
        QCOMPARE(rest.value(k), restBefore.value(k));
    }
    QCOMPARE(after.unsymbolSubtextArray, before.unsymbolSubtextArray);
    QCOMPARE(after.rowHeight, before.rowHeight);
    QCOMPARE(after.subtextArray, splitIntoCharacters(after.text));

    // The actions without a control leave the configuration alone.
    for (const BookActionType& none : {BookActionType(a::loadBook{"x"}), BookActionType(a::lineCount{3}),
                                       BookActionType(a::fontWeight{9}), BookActionType(a::unsymbol{true})}) {
        const BookConfig same = reduce(none, after);
        QCOMPARE(same.toJson(), after.toJson());
    }
}

void SheetModelTest::reducerRowHeight() {
    BookConfig c = BookConfig::makeDefault(true);
    const BookConfig sized = reduce(a::textSize{40}, c);
    QVERIFY(!sized.rowHeight);
    const BookConfig fitted = reduce(a::rowHeight{40}, c);
    QCOMPARE(fitted.fontSize, 40.0);
    QVERIFY(fitted.rowHeight);
    QCOMPARE(*fitted.rowHeight, measuredLineHeight(textFontFor(c.font.systemName, 40)));
    c.rowHeight = 10;
    QCOMPARE(*reduce(a::textSize{70}, c).rowHeight, 10.0);
}

void SheetModelTest::lineBreaksStartRows() {
    BookConfig c = reduce(a::keepLineBreaks{true}, BookConfig::makeDefault(true));
    QVERIFY(c.keepLineBreaks);
    QVERIFY(!(c == BookConfig::makeDefault(true)));  // a change the model saves
    // Every kind of break stays as one line feed; a tab still becomes a space.
    c = reduce(a::updateContent{"one\r\ntwo\rthree\n\nfour\tfive"}, c);
    QCOMPARE(c.text, QString("one\ntwo\nthree\n\nfour five"));
    QCOMPARE(c.subtextArray, splitIntoCharacters(c.text));
    QCOMPARE(c.toJson().value("keepLineBreaks"), QJsonValue(true));
    QCOMPARE(*BookConfig::fromJson(c.toJson()), c);
    // Turning it off leaves a text without breaks, as if typed that way.
    c = reduce(a::keepLineBreaks{false}, c);
    QCOMPARE(c.text, QString("one two three four five"));
    QCOMPARE(c.subtextArray, splitIntoCharacters(c.text));
    QVERIFY(!c.toJson().contains("keepLineBreaks"));
}

void SheetModelTest::offsetsFollowTheFont() {
    BookConfig c = BookConfig::makeDefault(true);
    c = reduce(a::font{fontNamed("First")}, c);
    c = reduce(a::textAdjust{QPointF(3, -2)}, c);
    QCOMPARE(Preferences::value("First_x").toDouble(), 3.0);
    c = reduce(a::font{fontNamed("Second")}, c);
    QCOMPARE(c.horizontalOffsetX, 0.0);
    QCOMPARE(c.verticalOffsetY, 0.0);
    c = reduce(a::font{fontNamed("First")}, c);
    QCOMPARE(c.horizontalOffsetX, 3.0);
    QCOMPARE(c.verticalOffsetY, -2.0);
    // Offsets come back at single precision.
    c = reduce(a::textAdjust{QPointF(0.1, 0)}, c);
    c = reduce(a::font{fontNamed("First")}, c);
    QCOMPARE(c.horizontalOffsetX, double(0.1f));
    // A font without a name keeps nothing and gets no offsets.
    HZFont unnamed;
    unnamed.systemName = QStringLiteral("First");
    c = reduce(a::font{unnamed}, c);
    QCOMPARE(c.horizontalOffsetX, 0.0);
}

void SheetModelTest::unchangedActionsDoNotSave() {
    FontDetailViewModel model(true);
    QVERIFY(!model.apply(a::lineColor{model.bookConfig().lineColorHex}));
    QVERIFY(!model.apply(a::fontWeight{4}));
    model.operationQueue().waitUntilIdle();
    QVERIFY(!QFile::exists(FontDetailViewModel::stateFilePath()));
    QVERIFY(model.apply(a::lineColor{"0000FF"}));
    model.operationQueue().waitUntilIdle();
    QVERIFY(readState().contains("0000FF"));
}

void SheetModelTest::twoQuickSavesLandInOrder() {
    FontDetailViewModel model(true);
    for (int i = 0; i < 50; ++i) model.apply(a::updateContent{QStringLiteral("text %1").arg(i)});
    model.apply(a::updateContent{QStringLiteral("first")});
    model.apply(a::updateContent{QStringLiteral("second")});
    model.operationQueue().waitUntilIdle();
    const auto doc = QJsonDocument::fromJson(readState());
    QCOMPARE(doc.object().value("text").toString(), QString("second"));
    QVERIFY(readState().contains("\n    \""));  // pretty-printed
}

void SheetModelTest::loadFallsBackToDefault_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("logs");
    const QByteArray full = QJsonDocument(BookConfig::makeDefault(true).toJson()).toJson();
    // Null is a stored value like any other: no warning, nothing moved.
    QTest::newRow("JSON null") << QByteArray("null") << false;
    QTest::newRow("JSON null, pretty") << QByteArray("null\n") << false;
    QTest::newRow("truncated") << full.left(full.size() / 2) << true;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("lineType 10") << QByteArray(full).replace("\"lineType\": 1", "\"lineType\": 10") << true;
}

void SheetModelTest::loadFallsBackToDefault() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, logs);
    {
        QFile f(FontDetailViewModel::stateFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    FontDetailViewModel model(true);
    model.apply(a::updateContent{"changed before the load"}, false);
    if (logs) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot decode"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("set aside"));
    } else {
        QTest::failOnWarning(QRegularExpression("."));
    }
    std::optional<BookConfig> loaded;
    model.loadState([&](const BookConfig& c) { loaded = c; });
    QTRY_VERIFY(loaded.has_value());
    BookConfig expected = BookConfig::makeDefault(true);
    QCOMPARE(loaded->text, expected.text);
    QCOMPARE(model.bookConfig().text, expected.text);
    QCOMPARE(loaded->font.type, std::optional<QString>("clasic"));
    model.operationQueue().waitUntilIdle();
    const QFileInfo state(FontDetailViewModel::stateFilePath());
    const QStringList setAside =
        state.dir().entryList({state.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files);
    if (logs) {
        // An unreadable file is moved aside whole, so the next save cannot
        // destroy what the user had.
        QCOMPARE(setAside.size(), 1);
        QFile kept(state.dir().filePath(setAside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), contents);
        QVERIFY(!state.exists());
    } else {
        // Loading writes nothing back.
        QVERIFY(setAside.isEmpty());
        QCOMPARE(readState(), contents);
    }
}

void SheetModelTest::loadRestoresAndFillsType() {
    {
        FontDetailViewModel writer(false);
        writer.apply(a::updateContent{"kept"});
        writer.apply(a::lineType{LineType::dangxian});
    }  // the queue drains before the model goes
    FontDetailViewModel model(true);
    bool onMainThread = false;
    std::optional<BookConfig> loaded;
    model.loadState([&](const BookConfig& c) {
        onMainThread = QThread::currentThread() == qApp->thread();
        loaded = c;
    });
    QTRY_VERIFY(loaded.has_value());
    QVERIFY(onMainThread);
    QCOMPARE(loaded->text, QString("kept"));
    QCOMPARE(loaded->lineType, LineType::dangxian);
    QCOMPARE(loaded->fontSize, 56.0);  // stored by the phone-sized writer
    QCOMPARE(loaded->font.type, std::optional<QString>("clasic"));
}

COPYBOOK_TEST_MAIN(SheetModelTest)
#include "SheetModelTest.moc"
