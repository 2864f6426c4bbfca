// The text library's own pieces: the detail screen's lines and the card's text.
#include "EditorRig.h"
#include "UiTestMain.h"

#include "core/stores/LikeManager.h"
#include "ui/texts/ContentDetailLines.h"
#include "ui/texts/ContentLibraryViewController.h"
#include "ui/texts/ContentListController.h"
#include "ui/texts/ContentTableViewCell.h"
#include "ui/widgets/ElidedText.h"
#include "ui/widgets/SegmentedTitleBar.h"

#include <QFontMetricsF>

using copybook::Content;
using copybook::ContentType;
using copybook::ui::ContentDetailLines;
using copybook::ui::ContentLibraryViewController;
using copybook::ui::ContentListController;
using copybook::ui::ContentTableViewCell;
using copybook::ui::elideToLines;

namespace {
// The content is the title plus " text", so texts with different titles also differ in content.
Content textTitled(const QString& title) {
    Content c;
    c.title = title;
    c.content = title + QStringLiteral(" text");
    return c;
}
}  // namespace

class TextScreensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void likesShowWhereverTheyChange();
    // Each row gives the text, an optional style and author (an empty string means unset), the
    // lines expected, and whether the first line is the style line.
    void detailLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("styleLine");
        const QString none;
        // The Chinese text is split at its ASCII commas into parts ending alternately in a
        // full-width comma and a full stop, after a style line that joins the bracketed style and
        // the author.
        QTest::newRow("chinese four parts with style and author")
            << QStringLiteral("床前明月光,疑是地上霜,举头望明月,低头思故乡") << QStringLiteral("五言绝句")
            << QStringLiteral("李白")
            << QStringList{QStringLiteral("【五言绝句】李白"), QStringLiteral("床前明月光，"),
                           QStringLiteral("疑是地上霜。"), QStringLiteral("举头望明月，"),
                           QStringLiteral("低头思故乡。")}
            << true;
        // With no comma the text stays one line, and no style line is built because neither style
        // nor author is set.
        QTest::newRow("chinese without a comma") << QStringLiteral("春眠不觉晓") << none << none
                                                 << QStringList{QStringLiteral("春眠不觉晓")} << false;
        // A style without an author builds no style line, and the two parts still take the comma
        // and then the stop.
        QTest::newRow("chinese with only a style")
            << QStringLiteral("春眠不觉晓,处处闻啼鸟") << QStringLiteral("五言") << none
            << QStringList{QStringLiteral("春眠不觉晓，"), QStringLiteral("处处闻啼鸟。")} << false;
        // English keeps its own line breaks and punctuation and turns a single blank line into an
        // empty entry; its style line uses square brackets and a space before the author.
        QTest::newRow("english keeps its lines and punctuation")
            << QStringLiteral(
                   "Tyger Tyger, burning bright,\nIn the forests of the night;\n\nWhat immortal hand or eye,")
            << QStringLiteral("lyric") << QStringLiteral("William Blake")
            << QStringList{QStringLiteral("[lyric] William Blake"),
                           QStringLiteral("Tyger Tyger, burning bright,"),
                           QStringLiteral("In the forests of the night;"), QString(),
                           QStringLiteral("What immortal hand or eye,")}
            << true;
        // Leading and trailing blank lines and spaces are trimmed, and a run of three blank lines
        // keeps one empty entry.
        QTest::newRow("english blank runs and ends collapse")
            << QStringLiteral("\n  One, two,\n\n\n\nbuckle my shoe  \n\n") << none << none
            << QStringList{QStringLiteral("One, two,"), QString(), QStringLiteral("buckle my shoe")} << false;
        // Commas in English never split a line.
        QTest::newRow("english on one line with commas")
            << QStringLiteral("Hello, world, again") << none << none
            << QStringList{QStringLiteral("Hello, world, again")} << false;
    }
    void detailLines() {
        QFETCH(QString, text);
        QFETCH(QString, style);
        QFETCH(QString, author);
        QFETCH(QStringList, expected);
        QFETCH(bool, styleLine);
        Content content;
        content.title = QStringLiteral("t");
        content.content = text;
        // Empty strings from the rows stay unset on the content instead of being set to empty.
        if (!style.isEmpty()) content.style = style;
        if (!author.isEmpty()) content.author = author;
        const ContentDetailLines built = ContentDetailLines::build(content);
        QCOMPARE(built.lines, expected);
        QCOMPARE(built.firstIsStyleLine, styleLine);
        // For non-Chinese text every character must lie below U+3000, the start of the CJK symbols
        // and punctuation block, so no full-width punctuation is put in.
        if (!ContentDetailLines::isChinese(text))
            for (const QString& line : built.lines)
                for (const QChar c : line) QVERIFY2(c.unicode() < 0x3000, qPrintable(line));
    }

    void elidedLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<bool>("cut");
        // Each row's text is laid out at 18 pixels in 200 pixels of width; cut says whether the
        // result must end in an ellipsis.
        QTest::newRow("short") << QStringLiteral("Twinkle, twinkle") << 3 << false;
        // Three lines into three fits exactly, so nothing is cut.
        QTest::newRow("exactly its lines") << QStringLiteral("one\ntwo\nthree") << 3 << false;
        QTest::newRow("more lines than fit") << QStringLiteral("one\ntwo\nthree\nfour") << 3 << true;
        // Sixty words make a 299-character line, which wraps well past three lines at this width.
        QTest::newRow("a long line wrapped past the room")
            << QStringLiteral("word ").repeated(60).trimmed() << 3 << true;
        // The third line fits easily, yet the fourth line after it still forces the ellipsis.
        QTest::newRow("the last line short, more after") << QStringLiteral("a\nb\nc\nd") << 3 << true;
    }
    void elidedLines() {
        QFETCH(QString, text);
        QFETCH(int, maxLines);
        QFETCH(bool, cut);
        QFont font;
        font.setPixelSize(18);
        const qreal width = 200;
        const QString shown = elideToLines(text, font, width, maxLines);
        const QStringList lines = shown.split(QLatin1Char('\n'));
        // Cut or not, the result has no more lines than allowed and each line fits the width.
        QVERIFY(lines.size() <= maxLines);
        const QFontMetricsF metrics(font);
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        QCOMPARE(shown.endsWith(QChar(0x2026)), cut);
        // Text that fits comes back unchanged.
        if (!cut) QCOMPARE(shown, text);
    }

    // A card shows whole lines of its text: as many as the card holds.
    void cardShowsWholeLines() {
        ContentTableViewCell cell;
        // The cell gets its fixed row height, so the label's height bounds how many lines the card
        // may show.
        cell.resize(600, ContentTableViewCell::kRowHeight);
        Content poem;
        poem.title = QStringLiteral("The Tyger");
        poem.content = QStringLiteral(
            "Tyger Tyger, burning bright,\nIn the forests of the night;\n"
            "What immortal hand or eye,\nCould frame thy fearful symmetry?");
        cell.bind(poem, false);
        cell.show();
        const QLabel* label = cell.subtileLabel;
        const QFontMetricsF metrics(label->font());
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= 2);
        // Lines times line spacing within the label's height shows the card holds only whole
        // lines; the four-line poem does not fit, so the text must end in an ellipsis.
        QVERIFY(lines.size() * metrics.lineSpacing() <= label->height());
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        // The first shown line is the poem's own start.
        QVERIFY(poem.content.startsWith(lines.first()));
    }

    // A search re-binds the cards: each reports the text it shows now.
    void reboundCardsReportTheirText() {
        // Each text's title is its first letter and its content the whole word, so the signals
        // below can be told apart by content.
        const auto text = [](const char* words) {
            Content c;
            c.title = QString::fromLatin1(words).left(1);
            c.content = QString::fromLatin1(words);
            return c;
        };
        ContentListController list({}, copybook::ContentType::poesy);
        list.resize(600, 800);
        list.show();
        QSignalSpy tapped(&list, &ContentListController::contentTapped);
        QSignalSpy detail(&list, &ContentListController::detailRequested);
        list.updateData({text("alpha"), text("beta")});
        // The second update rebinds the same two cards, so the taps below must report gamma and
        // delta, not alpha and beta.
        list.updateData({text("gamma"), text("delta")});
        QList<ContentTableViewCell*> cards = list.cells();
        QCOMPARE(cards.size(), 2);
        // A mouse click on the second card and Space on the focused first card are two ways to
        // tap, recorded in that order.
        QTest::mouseClick(cards[1], Qt::LeftButton, {}, cards[1]->rect().center());
        cards[0]->setFocus();
        QTest::keyClick(cards[0], Qt::Key_Space);
        QCOMPARE(tapped.size(), 2);
        QCOMPARE(tapped[0].first().toString(), QStringLiteral("delta"));
        QCOMPARE(tapped[1].first().toString(), QStringLiteral("gamma"));
        list.updateData({text("epsilon")});
        // Shrinking to one text leaves a single card.
        QCOMPARE(list.cells().size(), 1);
        list.cells().first()->detailButton->click();
        QCOMPARE(detail.size(), 1);
        QCOMPARE(detail.first().first().value<Content>().content, QStringLiteral("epsilon"));
        // The detail button emitted detailRequested with the whole Content and did not count as a
        // tap.
        QCOMPARE(tapped.size(), 2);
    }
};

// The lists fill asynchronously, hence the QTRY waits. After that, changes made straight on the
// shared like store reach the liked tab and the poem cards' like marks at once.
void TextScreensTest::likesShowWhereverTheyChange() {
    copybook::ui::test::EditorRig rig;
    auto* library = new ContentLibraryViewController(rig.services);
    rig.stack->push(library, false);
    ContentListController* poems = library->listFor(ContentType::poesy);
    QVERIFY(poems);
    QTRY_VERIFY(poems->isLoaded());
    QVERIFY(!poems->data.isEmpty());
    // Selects the first segment before the liked tab's list is fetched and waited on.
    library->segmentedView->selectIndex(0);
    ContentListController* liked = library->listFor(ContentType::liked);
    QVERIFY(liked);
    QTRY_VERIFY(liked->isLoaded());
    QVERIFY(liked->data.isEmpty());

    // Liked elsewhere (the text editor, another library): both tabs show it.
    copybook::LikeManager<Content>& likes = rig.core.likedTexts();
    const Content poem = poems->data.first();
    likes.add(poem);
    // The liked tab shows the add at once, without a QTRY wait.
    QCOMPARE(liked->data, QList<Content>{poem});
    QVERIFY(!liked->isShowingEmpty());
    QVERIFY(liked->cells().first()->showsLiked());
    QVERIFY(poems->cells().first()->showsLiked());
    const Content own = textTitled(QStringLiteral("Mine"));
    likes.add(own);
    // The newest like goes in front, so own comes before poem.
    QCOMPARE(liked->data, (QList<Content>{own, poem}));
    likes.remove(poem);
    QCOMPARE(liked->data, QList<Content>{own});
    // Removing the poem from the store also clears the mark on its card in the poems tab.
    QVERIFY(!poems->cells().first()->showsLiked());

    // The search typed over the liked tab still holds.
    library->textField->setText(own.title);
    // The search for "Mine" filters the liked tab, so a like titled "Other" is stored but not
    // shown; once the search is cleared, both own and Other appear.
    likes.add(textTitled(QStringLiteral("Other")));
    QCOMPARE(liked->data, QList<Content>{own});
    library->textField->clear();
    QCOMPARE(liked->data.size(), 2);

    // Unliked on its own card, a text fades before it leaves the tab.
    const qsizetype at = liked->data.indexOf(own);
    // Unliking from the card drops the text from the store at once, while the list keeps it for
    // the fade; QTRY then waits until it is gone.
    liked->toggleLike(int(at));
    QVERIFY(!likes.contains(own));
    QCOMPARE(liked->data.size(), 2);
    QTRY_COMPARE(liked->data.size(), 1);
    QVERIFY(!liked->data.contains(own));
}

COPYBOOK_UI_TEST_MAIN(TextScreensTest)
#include "TextScreensTest.moc"
