/*
 * Tests for the sheet configuration, in two layers. The first is the pure function `reduce`, which
 * turns a book action and a `BookConfig` into a new `BookConfig`. The second is
 * `FontDetailViewModel`, which wraps the reducer and adds per-font offsets kept in `Preferences`,
 * saves to `bookstate.conf` through its operation queue, loads with a fallback to the default, and
 * emits `bookConfigChanged` and `edited`. Saves are asynchronous, so tests call
 * `operationQueue().waitUntilIdle()` before reading the file, and `loadState` completions are
 * awaited with `QTRY_VERIFY`. `init` gives every test function an empty home folder and a fresh
 * `Preferences`.
 */
#include "TestMain.h"
#include "core/model/TextLimits.h"
#include "core/platform/AppPaths.h"
#include "core/platform/Preferences.h"
#include "core/sheet/BookReducer.h"
#include "core/sheet/FontDetailViewModel.h"
#include "core/sheet/FontOffsetMemory.h"
#include "core/sheet/PunctuationPreference.h"
#include "core/sheet/SheetFont.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace copybook;
namespace a = copybook::book_action;

// Registers `BookActionType` with the meta-type system so that it can serve as a `QTest` data
// column and be read with `QFETCH`.
Q_DECLARE_METATYPE(copybook::BookActionType)

namespace {
// Sets both `name` and `systemName`: the model keys remembered offsets by `name`, as the
// unnamed-font case in `offsetsFollowTheFont` shows.
HZFont fontNamed(const QString& name) {
    HZFont f;
    f.systemName = name;
    f.name = name;
    return f;
}

// The file the model saves the sheet to, inside the wiped documents folder.
QString statePath() { return AppPaths().documentPath(QStringLiteral("bookstate.conf")); }

// Returns an empty array when the file cannot be opened, so a missing file and an empty one read
// the same; tests that must tell them apart use `QFile::exists`.
QByteArray readState() {
    QFile f(statePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// Holds the `Preferences` shared by the models a test creates; each model takes it by reference,
// so each model must be destroyed before `init` resets it.
class SheetModelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Preferences> m_preferences;

    // Tablet-sized by default; a phone-sized model (`false`) stores a different default font size,
    // which `loadRestoresAndFillsType` reads back as 56.
    std::unique_ptr<FontDetailViewModel> makeModel(bool isTablet = true) {
        return std::make_unique<FontDetailViewModel>(isTablet, *m_preferences, AppPaths().documents());
    }

private Q_SLOTS:
    // Runs before each test function. The old `Preferences` is released before its folder is
    // removed and rebuilt, so every test starts with no preferences file and no saved sheet.
    void init() {
        m_preferences.reset();
        QDir(AppPaths().home()).removeRecursively();
        AppPaths().ensureFolders();
        m_preferences = std::make_unique<Preferences>(AppPaths().home() + QStringLiteral("/preferences.ini"));
    }
    void reducer_data();
    void reducer();
    void reducerRowHeight();
    void lineBreaksStartRows();
    void offsetsFollowTheFont();
    void restoreSavesButRemembersNothing();
    void unchangedActionsDoNotSave();
    void punctuationIsTheUsersNotTheSheets();
    void twoQuickSavesLandInOrder();
    void loadFallsBackToDefault_data();
    void loadFallsBackToDefault();
    void loadRestoresAndFillsType();
    void configChangedOncePerChange();
    void editsAnnounceTheirActionAndTheSheetBefore();
};

// Each row names an action, the JSON field of the reduced default sheet it should set, and the
// value that field should hold.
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
    // In "a \nb\n c" each break sits beside an existing space, so it is dropped rather than turned
    // into a second space: "a b c".
    QTest::newRow("break beside a space adds none")
        << BookActionType(a::updateContent{"a \nb\n c"}) << "text" << QVariant("a b c");
    // Breaks at the start or end are removed outright rather than turned into spaces.
    QTest::newRow("breaks at the ends go")
        << BookActionType(a::updateContent{"\n\tab\r\n"}) << "text" << QVariant("ab");
    QTest::newRow("updateContent keeps spaces")
        << BookActionType(a::updateContent{" a  b "}) << "text" << QVariant(" a  b ");
    // A text made only of breaks reduces to the empty string.
    QTest::newRow("only breaks") << BookActionType(a::updateContent{"\n\r\t\n"}) << "text" << QVariant("");
    QTest::newRow("textSize") << BookActionType(a::textSize{40}) << "fontSize" << QVariant(40.0);
    // The test expects the JSON to hold `liuxian` as the integer 7.
    QTest::newRow("lineType") << BookActionType(a::lineType{LineType::liuxian}) << "lineType" << QVariant(7);
    QTest::newRow("textColor hex") << BookActionType(a::textColor{"123456", 0.4}) << "textColorHex"
                                   << QVariant("123456");
    QTest::newRow("textColor opacity")
        << BookActionType(a::textColor{"123456", 0.4}) << "textColorAlpha" << QVariant(0.4);
    QTest::newRow("lineColor") << BookActionType(a::lineColor{"00FF00"}) << "lineColorHex"
                               << QVariant("00FF00");
    QTest::newRow("backgroundColor") << BookActionType(a::backgroundColor{"EEEEEE"}) << "backgroundColorHex"
                                     << QVariant("EEEEEE");
    QTest::newRow("textAdjust x") << BookActionType(a::textAdjust{QPointF(3, -2)}) << "horizontalOffsetX"
                                  << QVariant(3.0);
    QTest::newRow("textAdjust y") << BookActionType(a::textAdjust{QPointF(3, -2)}) << "verticalOffsetY"
                                  << QVariant(-2.0);
    // The reducer does not clamp values: a size of -5 is stored as -5.
    QTest::newRow("unclamped size") << BookActionType(a::textSize{-5}) << "fontSize" << QVariant(-5.0);
}

// Checks the one field the action names, then checks that every other listed field compares equal
// to the default's JSON.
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
    // Some actions set two fields together, so each named field's partner is also skipped. `text`
    // changes `subtextArray`, `textColor` sets both hex and alpha, and `textAdjust` sets both X
    // and Y. A field with no partner pairs with "", which matches no key.
    for (const char* k : {"text", "subtextArray", "fontSize", "lineType", "textColorHex", "textColorAlpha",
                          "lineColorHex", "backgroundColorHex", "horizontalOffsetX", "verticalOffsetY"}) {
        // Actions that set two fields at once.
        const QStringList pair = {field, field == "text" ? "subtextArray"
                                         : field.startsWith("textColor")
                                             ? (field == "textColorHex" ? "textColorAlpha" : "textColorHex")
                                         : field == "horizontalOffsetX" ? "verticalOffsetY"
                                         : field == "verticalOffsetY"   ? "horizontalOffsetX"
                                                                        : ""};
        if (pair.contains(QLatin1String(k))) continue;
        QCOMPARE(rest.value(k), restBefore.value(k));
    }
    // These two fields are not in the JSON list above, so they are compared directly.
    QCOMPARE(after.unsymbolSubtextArray, before.unsymbolSubtextArray);
    QCOMPARE(after.rowHeight, before.rowHeight);
    // After any action, `subtextArray` is exactly the character split of `text`.
    QCOMPARE(after.subtextArray, splitIntoCharacters(after.text));

    // The actions without a control leave the configuration alone.
    for (const BookActionType& none : {BookActionType(a::loadBook{"x"}), BookActionType(a::lineCount{3}),
                                       BookActionType(a::fontWeight{9}), BookActionType(a::unsymbol{true})}) {
        // `loadBook`, `lineCount`, `fontWeight` and `unsymbol` leave the serialised sheet
        // identical.
        const BookConfig same = reduce(none, after);
        QCOMPARE(same.toJson(), after.toJson());
    }
}

// With `rowHeight` unset, `textSize` leaves it unset. `rowHeight{40}` instead sets the font size
// to 40 and the row height to the measured line height of the sheet's font at 40.
void SheetModelTest::reducerRowHeight() {
    BookConfig c = BookConfig::makeDefault(true);
    const BookConfig sized = reduce(a::textSize{40}, c);
    QVERIFY(!sized.rowHeight);
    const BookConfig fitted = reduce(a::rowHeight{40}, c);
    QCOMPARE(fitted.fontSize, 40.0);
    QVERIFY(fitted.rowHeight);
    QCOMPARE(*fitted.rowHeight, measuredLineHeight(textFontFor(c.font.systemName, 40)));
    // Once a row height is set, a later `textSize` keeps it: the size goes to 70, but the row
    // height stays 10.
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
    // `keepLineBreaks` survives a JSON round trip unchanged.
    QCOMPARE(*BookConfig::fromJson(c.toJson()), c);
    // Turning it off leaves a text without breaks, as if typed that way.
    c = reduce(a::keepLineBreaks{false}, c);
    // Turning it off collapses breaks as `updateContent` would. The double break between "three"
    // and "four" becomes one space.
    QCOMPARE(c.text, QString("one two three four five"));
    QCOMPARE(c.subtextArray, splitIntoCharacters(c.text));
    // The key is written only when true.
    QVERIFY(!c.toJson().contains("keepLineBreaks"));
}

// Traces offsets per font: "Second" is given (5, 6). "First" starts at (0, 0) and is then given
// (3, -2), which goes to preferences. Switching back and forth brings each font's own pair back.
void SheetModelTest::offsetsFollowTheFont() {
    auto owner = makeModel();
    FontDetailViewModel& model = *owner;
    Preferences* p = m_preferences.get();
    model.apply(a::font{fontNamed("Second")});
    model.apply(a::textAdjust{QPointF(5, 6)});
    model.apply(a::font{fontNamed("First")});
    QCOMPARE(model.bookConfig().horizontalOffsetX, 0.0);  // nothing remembered yet
    QCOMPARE(model.bookConfig().verticalOffsetY, 0.0);
    model.apply(a::textAdjust{QPointF(3, -2)});
    QCOMPARE(p->value(offsetKeyX("First")).toDouble(), 3.0);
    QCOMPARE(p->value(offsetKeyY("First")).toDouble(), -2.0);
    model.apply(a::font{fontNamed("Second")});
    QCOMPARE(model.bookConfig().horizontalOffsetX, 5.0);
    QCOMPARE(model.bookConfig().verticalOffsetY, 6.0);
    model.apply(a::font{fontNamed("First")});
    QCOMPARE(model.bookConfig().horizontalOffsetX, 3.0);
    QCOMPARE(model.bookConfig().verticalOffsetY, -2.0);

    // The reducer alone neither reads nor writes them.
    QSignalSpy written(p, &Preferences::changed);
    // The reducer zeroes offsets on a font change. The model is what fills them from preferences.
    BookConfig pure = reduce(a::font{fontNamed("Second")}, model.bookConfig());
    QCOMPARE(pure.horizontalOffsetX, 0.0);
    QCOMPARE(pure.verticalOffsetY, 0.0);
    pure = reduce(a::textAdjust{QPointF(9, 9)}, pure);
    QCOMPARE(pure.horizontalOffsetX, 9.0);
    // No preference was written, and "Second" still holds the 5 the model stored.
    QCOMPARE(written.count(), 0);
    QCOMPARE(p->value(offsetKeyX("Second")).toDouble(), 5.0);

    // Offsets come back at single precision.
    model.apply(a::textAdjust{QPointF(0.1, 0)});
    model.apply(a::font{fontNamed("Second")});
    model.apply(a::font{fontNamed("First")});
    // 0.1 comes back as `double(0.1f)`, not as 0.1, so the stored value has passed through a
    // float.
    QCOMPARE(model.bookConfig().horizontalOffsetX, double(0.1f));
    // A font without a name keeps nothing and gets no offsets.
    HZFont unnamed;
    // The `systemName` matches a font with remembered offsets, but the empty `name` means none are
    // applied and none are written.
    unnamed.systemName = QStringLiteral("First");
    model.apply(a::font{unnamed});
    QCOMPARE(model.bookConfig().horizontalOffsetX, 0.0);
    written.clear();
    model.apply(a::textAdjust{QPointF(4, 4)});
    QCOMPARE(written.count(), 0);
}

// `restore` replaces the whole sheet, including an offset of 40 that was never stored for "First".
// It announces the change once and saves the sheet file, but leaves the per-font preference at 3.
void SheetModelTest::restoreSavesButRemembersNothing() {
    auto owner = makeModel();
    FontDetailViewModel& model = *owner;
    model.apply(a::font{fontNamed("First")});
    model.apply(a::textAdjust{QPointF(3, -2)});
    BookConfig earlier = model.bookConfig();
    earlier.horizontalOffsetX = 40;
    earlier.lineColorHex = QStringLiteral("00FF00");
    QSignalSpy announced(&model, &FontDetailViewModel::bookConfigChanged);
    QSignalSpy written(m_preferences.get(), &Preferences::changed);
    QVERIFY(model.restore(earlier));
    QCOMPARE(model.bookConfig(), earlier);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(written.count(), 0);
    QCOMPARE(m_preferences->value(offsetKeyX("First")).toDouble(), 3.0);
    model.operationQueue().waitUntilIdle();
    QCOMPARE(*BookConfig::fromJson(QJsonDocument::fromJson(readState()).object()), earlier);
    // Putting back what is there already is no change.
    QVERIFY(!model.restore(earlier));
    QCOMPARE(announced.count(), 1);
}

void SheetModelTest::unchangedActionsDoNotSave() {
    auto owner = makeModel();
    FontDetailViewModel& model = *owner;
    // `apply` returns `false` for a value equal to the current one and for an action the reducer
    // ignores. Neither writes the state file.
    QVERIFY(!model.apply(a::lineColor{model.bookConfig().lineColorHex}));
    QVERIFY(!model.apply(a::fontWeight{4}));
    model.operationQueue().waitUntilIdle();
    QVERIFY(!QFile::exists(statePath()));
    QVERIFY(model.apply(a::lineColor{"0000FF"}));
    model.operationQueue().waitUntilIdle();
    QVERIFY(readState().contains("0000FF"));
}

// The choice outlives the sheet and every editor: it is kept in the
// preferences, where the practice screen and the command line read it too.
void SheetModelTest::punctuationIsTheUsersNotTheSheets() {
    auto owner = makeModel();
    QVERIFY(!owner->dePunctuation());
    const BookConfig before = owner->bookConfig();
    // The flag goes to preferences only: the sheet compares equal to before.
    owner->setDePunctuation(true);
    QVERIFY(owner->dePunctuation());
    QCOMPARE(owner->bookConfig(), before);  // the sheet itself is unchanged
    QVERIFY(dePunctuationPreference(*m_preferences));
    // A new model reads the stored choice.
    QVERIFY(makeModel()->dePunctuation());
    // Changing the preference directly shows in the existing model's getter, so the getter
    // reflects the preference rather than a copy taken at construction.
    setDePunctuationPreference(*m_preferences, false);
    QVERIFY(!owner->dePunctuation());
}

void SheetModelTest::twoQuickSavesLandInOrder() {
    auto owner = makeModel();
    FontDetailViewModel& model = *owner;
    // 52 saves are queued back to back. After the queue is idle the file holds "second", so no
    // earlier save landed after a later one.
    for (int i = 0; i < 50; ++i) model.apply(a::updateContent{QStringLiteral("text %1").arg(i)});
    model.apply(a::updateContent{QStringLiteral("first")});
    model.apply(a::updateContent{QStringLiteral("second")});
    model.operationQueue().waitUntilIdle();
    const auto doc = QJsonDocument::fromJson(readState());
    QCOMPARE(doc.object().value("text").toString(), QString("second"));
    // The saved JSON is indented, so a line starts with four spaces and a quote.
    QVERIFY(readState().contains("\n    \""));  // pretty-printed
}

// Each row is the raw content of the state file, and whether loading it should warn and set the
// file aside.
void SheetModelTest::loadFallsBackToDefault_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("logs");
    const QByteArray full = QJsonDocument(BookConfig::makeDefault(true).toJson()).toJson();
    // Null is a stored value like any other: no warning, nothing moved.
    QTest::newRow("JSON null") << QByteArray("null") << false;
    QTest::newRow("JSON null, pretty") << QByteArray("null\n") << false;
    QTest::newRow("truncated") << full.left(full.size() / 2) << true;
    QTest::newRow("empty file") << QByteArray() << true;
    // Only alters the file if the default's `lineType` is written as `"lineType": 1` in the
    // indented output, as produced above.
    QTest::newRow("lineType 10") << QByteArray(full).replace("\"lineType\": 1", "\"lineType\": 10") << true;
    QJsonObject tooLong = BookConfig::makeDefault(true).toJson();
    // One character past the text limit makes otherwise valid JSON unacceptable.
    tooLong.insert("text", QString(TextLimits::kMaxTextLength + 1, QLatin1Char('a')));
    QTest::newRow("text too long") << QJsonDocument(tooLong).toJson() << true;
    // Pads valid JSON with trailing spaces to one byte over the stored-sheet limit, so size alone
    // is what rejects it.
    QTest::newRow("larger than a stored sheet")
        << full + QByteArray(TextLimits::kMaxStoredSheetBytes + 1 - full.size(), ' ') << true;
}

void SheetModelTest::loadFallsBackToDefault() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, logs);
    {
        QFile f(statePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    auto owner = makeModel();
    FontDetailViewModel& model = *owner;
    // An edit applied without saving. The load must still end with the default text, not this one.
    model.apply(a::updateContent{"changed before the load"}, false);
    if (logs) {
        // Each expected warning must actually be emitted, or the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot decode"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("set aside"));
    } else {
        // Any warning at all fails the rows that store a plain null.
        QTest::failOnWarning(QRegularExpression("."));
    }
    std::optional<BookConfig> loaded;
    model.loadState([&](const BookConfig& c) { loaded = c; });
    // The completion arrives asynchronously; `QTRY_VERIFY` spins the event loop until it has run.
    QTRY_VERIFY(loaded.has_value());
    BookConfig expected = BookConfig::makeDefault(true);
    QCOMPARE(loaded->text, expected.text);
    QCOMPARE(model.bookConfig().text, expected.text);
    // Even the default sheet comes back with the font type filled in as "clasic".
    QCOMPARE(loaded->font.type, std::optional<QString>("clasic"));
    model.operationQueue().waitUntilIdle();
    const QFileInfo state(statePath());
    // A file set aside keeps the state file's name with a `.corrupt-` suffix.
    const QStringList setAside =
        state.dir().entryList({state.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files);
    if (logs) {
        // An unreadable file is moved aside whole, so the next save cannot
        // destroy what the user had.
        QCOMPARE(setAside.size(), 1);
        QFile kept(state.dir().filePath(setAside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), contents);
        // Moving it aside leaves no state file behind.
        QVERIFY(!state.exists());
    } else {
        // Loading writes nothing back.
        QVERIFY(setAside.isEmpty());
        // The null file is left byte for byte as it was.
        QCOMPARE(readState(), contents);
    }
}

void SheetModelTest::loadRestoresAndFillsType() {
    {
        auto writer = makeModel(false);
        writer->apply(a::updateContent{"kept"});
        writer->apply(a::lineType{LineType::dangxian});
    }  // the queue drains before the model goes
    auto owner = makeModel();
    FontDetailViewModel& model = *owner;
    bool onMainThread = false;
    std::optional<BookConfig> loaded;
    model.loadState([&](const BookConfig& c) {
        // Records whether the completion runs on the application's main thread.
        onMainThread = QThread::currentThread() == qApp->thread();
        loaded = c;
    });
    QTRY_VERIFY(loaded.has_value());
    QVERIFY(onMainThread);
    QCOMPARE(loaded->text, QString("kept"));
    QCOMPARE(loaded->lineType, LineType::dangxian);
    QCOMPARE(loaded->fontSize, 56.0);  // stored by the phone-sized writer
    // The load fills in the font type, though the writer never set it.
    QCOMPARE(loaded->font.type, std::optional<QString>("clasic"));
}

// The editor and its panels redraw on this signal: once per real change
// (the panels send many equal values while a slider rests), and once when
// the stored sheet arrives, before the load's completion runs.
void SheetModelTest::configChangedOncePerChange() {
    {
        // Stores a sheet whose text differs from the default, so the load below is a real change.
        auto writer = makeModel();
        writer->apply(a::updateContent{"stored"});
    }
    auto owner = makeModel();
    FontDetailViewModel& model = *owner;
    QList<QString> seen;
    connect(&model, &FontDetailViewModel::bookConfigChanged, this,
            [&](const BookConfig& c) { seen << c.text; });
    // Unsaved, so that the stored sheet still differs when it arrives.
    model.apply(a::lineColor{"0000FF"}, false);
    // Repeats the same colour, and `fontWeight` changes nothing; neither is announced, so only the
    // first line colour counts.
    model.apply(a::lineColor{"0000FF"}, false);
    model.apply(a::fontWeight{3}, false);
    QCOMPARE(seen.size(), 1);
    bool completed = false;
    model.loadState([&](const BookConfig&) {
        // Checked inside the completion: the stored sheet was announced before the completion ran.
        QCOMPARE(seen.size(), 2);
        completed = true;
    });
    QTRY_VERIFY(completed);
    QCOMPARE(seen.last(), QStringLiteral("stored"));
    // An ordinary edit after the load is announced as the third change.
    model.apply(a::textAdjust{QPointF(1, 2)}, false);
    QCOMPARE(seen.size(), 3);
}

// The undo history keeps what this signal carries: the user's edits, each
// once, with the sheet it started from; never a restore, the stored sheet
// arriving, the font it is opened with, or an action that changes nothing.
void SheetModelTest::editsAnnounceTheirActionAndTheSheetBefore() {
    {
        auto writer = makeModel();
        writer->apply(a::updateContent{"stored"});
    }
    auto owner = makeModel();
    FontDetailViewModel& model = *owner;
    struct Seen {
        int actionIndex;
        BookConfig before;
        BookConfig after;
        bool sheetShownFirst;
    };
    QList<Seen> edits;
    // Tracks the sheet last carried by `bookConfigChanged`, starting from the current one.
    BookConfig announced = model.bookConfig();
    connect(&model, &FontDetailViewModel::bookConfigChanged, this,
            [&](const BookConfig& c) { announced = c; });
    connect(&model, &FontDetailViewModel::edited, this,
            [&](const BookActionType& action, const BookConfig& before, const BookConfig& after) {
                // Records the action's variant index and the sheets before and after. It also
                // records whether `bookConfigChanged` had already delivered the new sheet when
                // `edited` fired.
                edits.append({int(action.index()), before, after, announced == after});
            });

    bool loaded = false;
    model.loadState([&](const BookConfig&) { loaded = true; });
    QTRY_VERIFY(loaded);
    // Neither opening with a font nor the unsaved colour change records an edit; the stored text
    // also survives `openWithFont`.
    model.openWithFont(fontNamed("Opened"));
    model.apply(a::lineColor{"0000FF"}, false);
    QCOMPARE(model.bookConfig().text, QStringLiteral("stored"));
    QVERIFY(edits.isEmpty());

    const BookConfig beforeSize = model.bookConfig();
    QVERIFY(model.apply(a::textSize{57}));
    // A repeated size changes nothing and returns `false`. So does the punctuation setter, which
    // does not touch the sheet.
    QVERIFY(!model.apply(a::textSize{57}));
    QVERIFY(!model.setDePunctuation(true));
    QCOMPARE(edits.size(), 1);
    // Action kinds are compared by variant index, taken from a default-built `textSize`.
    QCOMPARE(edits[0].actionIndex, int(BookActionType(a::textSize{}).index()));
    QCOMPARE(edits[0].before, beforeSize);
    QCOMPARE(edits[0].after, model.bookConfig());
    QCOMPARE(edits[0].after.fontSize, 57.0);
    QVERIFY(edits[0].sheetShownFirst);

    // A text with its line-break choice is one edit, as the text.
    const BookConfig beforeText = model.bookConfig();
    // `applyText` sets text and line-break choice together, recorded once, under `updateContent`'s
    // index.
    QVERIFY(model.applyText(QStringLiteral("one\ntwo"), true));
    QCOMPARE(edits.size(), 2);
    QCOMPARE(edits[1].actionIndex, int(BookActionType(a::updateContent{}).index()));
    QCOMPARE(edits[1].before, beforeText);
    QVERIFY(edits[1].after.keepLineBreaks);
    QCOMPARE(edits[1].after, model.bookConfig());

    // `restore` announces the sheet but records no edit.
    QVERIFY(model.restore(beforeSize));
    QCOMPARE(announced, beforeSize);
    QCOMPARE(edits.size(), 2);
}

COPYBOOK_TEST_MAIN(SheetModelTest)
#include "SheetModelTest.moc"
