/*
 * Widget tests for the text editor sheet and its helpers. Each slot builds its own editor, text
 * box or like store and drives it with simulated keys, clicks or clipboard pastes, then checks
 * what it reports. StringEditorView's answers are measured against the text it was opened with, so
 * typing back to the start, or toggling the line-break box twice, counts as no change. The
 * FavoriteTextSaver tests each get a LikeManager over a fresh temporary folder, so saved likes
 * never carry over between rows. The shared main from UiTestMain.h runs them offscreen on a
 * temporary home.
 */
#include "UiTestMain.h"

#include "core/stores/LikeManager.h"
#include "ui/editor/BoundedTextEdit.h"
#include "ui/editor/FavoriteTextSaver.h"
#include "ui/editor/KeyboardToolBar.h"
#include "ui/editor/StringEditorView.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

using namespace copybook;
using namespace copybook::ui;

class TextEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void doneReportsOnlyAChange();
    void clearingDisablesAndShowsThePlaceholder();
    void lineBreakChoiceIsAnEdit();
    void aLibraryTextReplacesEverything();
    void savingALikedText_data();
    void savingALikedText();
    void likedTextDetailIsUpToTheFirstComma();
    void aPasteBeyondTheLimitIsRefused_data();
    void aPasteBeyondTheLimitIsRefused();
};

// Each row assumes the editor below holds at most 10 characters. "abc" plus 7 makes exactly 10 and
// is taken, while plus 8 makes 11 and is refused. A 10-character paste over a fully selected
// 10-character text still ends at 10, and any paste into a full text is refused.
void TextEditorTest::aPasteBeyondTheLimitIsRefused_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("taken");
    QTest::newRow("up to the limit") << "abc" << false << "defghij" << true;
    QTest::newRow("one past it") << "abc" << false << "defghijk" << false;
    QTest::newRow("in place of a selection") << "abcdefghij" << true << "0123456789" << true;
    QTest::newRow("into a full text") << "abcdefghij" << false << "x" << false;
}

void TextEditorTest::aPasteBeyondTheLimitIsRefused() {
    QFETCH(QString, initial);
    QFETCH(bool, selectAll);
    QFETCH(QString, pasted);
    QFETCH(bool, taken);
    BoundedTextEdit edit(10);
    edit.setPlainText(initial);
    // The cursor goes to the end so an unselected paste appends, which the expected text in the
    // comparison below relies on.
    edit.moveCursor(QTextCursor::End);
    if (selectAll) edit.selectAll();
    QSignalSpy refused(&edit, &BoundedTextEdit::refusedTooLong);
    QGuiApplication::clipboard()->setText(pasted);
    edit.paste();
    // A taken paste leaves the pasted text alone when it replaced the selection, and otherwise the
    // initial text followed by it; a refused paste leaves the initial text untouched.
    QCOMPARE(edit.toPlainText(), taken ? (selectAll ? pasted : initial + pasted) : initial);
    QCOMPARE(refused.size(), taken ? 0 : 1);
    // length() must agree with the plain text after either outcome, for example 10 in the first
    // row.
    QCOMPARE(edit.length(), edit.toPlainText().size());
}

void TextEditorTest::doneReportsOnlyAChange() {
    StringEditorView view(QStringLiteral("Hello"));
    QVERIFY(!view.changedText());
    // Key_End puts the cursor after "Hello", so the six characters of " world" append to give
    // "Hello world".
    QTest::keyClick(view.textView(), Qt::Key_End);
    QTest::keyClicks(view.textView(), QStringLiteral(" world"));
    QCOMPARE(view.changedText(), std::optional<QString>(QStringLiteral("Hello world")));
    // Typed back to what it was: nothing to report.
    for (int i = 0; i < 6; ++i) QTest::keyClick(view.textView(), Qt::Key_Backspace);
    QVERIFY(!view.changedText());
}

void TextEditorTest::clearingDisablesAndShowsThePlaceholder() {
    StringEditorView view(QStringLiteral("Some text"));
    view.resize(400, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy enabled(&view, &StringEditorView::confirmEnabledChanged);
    QVERIFY(!view.placeholderLabel()->isVisible());
    QVERIFY(view.canConfirm());

    // The first block's line height is read before clearing, so the blocks typed later can be
    // checked against the spacing the original text had.
    const qreal spacing = view.textView()->document()->firstBlock().blockFormat().lineHeight();
    QVERIFY(spacing > 0);
    view.toolBar()->clearButton()->click();
    QVERIFY(view.text().isEmpty());
    QVERIFY(!view.canConfirm());
    // Cleared on purpose: "done" gives a sheet of empty rows.
    QVERIFY(view.canFinish());
    // The edit pairs the text with the line-break choice; clearing reports an empty text and
    // leaves the choice false.
    QCOMPARE(view.changedEdit(), std::optional<StringEditorView::Edit>({QString(), false}));
    QVERIFY(view.placeholderLabel()->isVisible());
    // The spy's last emission carries the new enabled state as its only argument.
    QCOMPARE(enabled.last().first().toBool(), false);
    // The user types on where the text was, at the text's line spacing.
    QVERIFY(view.textView()->hasFocus());
    QTest::keyClicks(view.textView(), QStringLiteral("a"));
    QTest::keyClick(view.textView(), Qt::Key_Return);
    QTest::keyClicks(view.textView(), QStringLiteral("b"));
    // Return split the typed text into two blocks, and the loop checks that each of them, not only
    // the first, kept the earlier spacing.
    QCOMPARE(view.textView()->document()->blockCount(), 2);
    for (QTextBlock b = view.textView()->document()->firstBlock(); b.isValid(); b = b.next())
        QCOMPARE(b.blockFormat().lineHeight(), spacing);
    QVERIFY(view.canConfirm());
    QVERIFY(!view.placeholderLabel()->isVisible());
    QCOMPARE(enabled.last().first().toBool(), true);
}

void TextEditorTest::lineBreakChoiceIsAnEdit() {
    StringEditorView view(QStringLiteral("one\ntwo"), false);
    QVERIFY(!view.keepLineBreaksBox()->isChecked());
    // Opening with line breaks off and touching nothing is no edit.
    QVERIFY(!view.changedEdit());
    view.keepLineBreaksBox()->click();
    QCOMPARE(view.changedEdit(), std::optional<StringEditorView::Edit>({QStringLiteral("one\ntwo"), true}));
    view.keepLineBreaksBox()->click();
    // Clicking the box back restores the opening choice, so the edit vanishes instead of reporting
    // the same text with the choice false.
    QVERIFY(!view.changedEdit());

    // An empty sheet opened again is no change until something is typed.
    StringEditorView empty(QString(), true);
    QVERIFY(empty.keepLineBreaksBox()->isChecked());
    // Unlike clearing a text, opening on an empty text with nothing typed leaves nothing to
    // finish.
    QVERIFY(!empty.canFinish());
}

void TextEditorTest::aLibraryTextReplacesEverything() {
    StringEditorView view(QStringLiteral("Mine"));
    QSignalSpy library(&view, &StringEditorView::libraryRequested);
    // The text is cleared first, so the library's answer is checked against an empty sheet with
    // its placeholder showing.
    view.toolBar()->clearButton()->click();
    view.toolBar()->libraryButton()->click();
    QCOMPARE(library.size(), 1);
    // setText plays the part of the library's answer after libraryRequested has fired once.
    view.setText(QStringLiteral("A poem,\nin two lines"));
    QCOMPARE(view.text(), QStringLiteral("A poem,\nin two lines"));
    QVERIFY(view.canConfirm());
    QVERIFY(view.placeholderLabel()->isHidden());
}

void TextEditorTest::savingALikedText_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<int>("liked");
    using R = FavoriteTextSaver::Result;
    // Results travel as ints in a QList<int> column, one per name saved in order, and are compared
    // as ints below; the last column is the final like count.
    QTest::newRow("once") << QStringList{"Mine"} << QList<int>{int(R::saved)} << 1;
    QTest::newRow("twice, same name")
        << QStringList{"Mine", "Mine"} << QList<int>{int(R::saved), int(R::alreadyLiked)} << 1;
    QTest::newRow("twice, other name")
        << QStringList{"Mine", "Yours"} << QList<int>{int(R::saved), int(R::saved)} << 2;
    QTest::newRow("empty name") << QStringList{""} << QList<int>{int(R::emptyName)} << 0;
}

void TextEditorTest::savingALikedText() {
    QFETCH(QStringList, names);
    QFETCH(QList<int>, results);
    QFETCH(int, liked);
    QTemporaryDir folder;
    LikeManager<Content> likes(QStringLiteral("hzcontent"), folder.path());
    FavoriteTextSaver saver(likes, QStringLiteral("Custom"));
    // Every save uses the same text, so the second row's alreadyLiked comes from the repeated
    // name, while the third row's other name makes a second like.
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(int(saver.save(names[i], QStringLiteral("Roses are red, violets are blue"))), results[i]);
    QCOMPARE(likes.list().size(), liked);
    if (liked > 0) {
        // The newest goes to the front.
        QCOMPARE(likes.list().first().title, names.last());
        QCOMPARE(likes.list().first().author, std::optional<QString>(QStringLiteral("Custom")));
    }
    // An empty text is refused as emptyText, whatever the row saved before it.
    QCOMPARE(int(saver.save(QStringLiteral("Name"), QString())), int(FavoriteTextSaver::Result::emptyText));
}

void TextEditorTest::likedTextDetailIsUpToTheFirstComma() {
    QTemporaryDir folder;
    LikeManager<Content> likes(QStringLiteral("hzcontent"), folder.path());
    FavoriteTextSaver saver(likes, QStringLiteral("Custom"));
    // The detail is the text before the first comma, or the whole text when there is none.
    QCOMPARE(saver.contentFor("t", "one, two, three").detail, std::optional<QString>(QStringLiteral("one")));
    QCOMPARE(saver.contentFor("t", "no comma here").detail,
             std::optional<QString>(QStringLiteral("no comma here")));
    // contentFor leaves style and type unset.
    QVERIFY(!saver.contentFor("t", "x").style);
    QVERIFY(!saver.contentFor("t", "x").type);
}

// Expands to a main that runs this class offscreen on a fresh temporary home; the moc include is
// needed because the Q_OBJECT class lives in this .cpp.
COPYBOOK_UI_TEST_MAIN(TextEditorTest)
#include "TextEditorTest.moc"
