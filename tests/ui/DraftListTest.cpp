/*
 * Checks the drafts grid in three layers: DraftGridMetrics' column, card-size and visible-row
 * arithmetic through data-driven rows, DraftImageCache's background loading under a byte budget,
 * and PencilDraftListViewController placed on a PracticeWorld window. The list tests fill the
 * world's draft store, build the controller over the world's services, then read its bound cells,
 * alerts, router chain and HUD while the store changes or the user clicks, types and opens menus.
 * Store changes reach the list on a later turn of the event loop, so most checks poll with
 * qWaitFor or QTRY instead of asserting at once. Drafts are listed newest first by timestamp.
 */
#include "UiTestMain.h"

#include "PracticeFixture.h"
#include "ui/drafts/DraftGridMetrics.h"
#include "ui/drafts/DraftImageCache.h"
#include "ui/drafts/PencilDraftCell.h"
#include "ui/drafts/PencilDraftListViewController.h"
#include "ui/drafts/RenameDraftDialog.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace copybook;
using namespace copybook::ui;

namespace {

// Both file names follow from the timestamp: the drawing name from t, and the image name from the
// drawing name. With withBook false, book stays unset; the tests use such a draft as one with no
// sheet, and a tap on it must request nothing.
PencilDraft draftNamed(const QString& title, double t, bool withBook = true) {
    PencilDraft d;
    d.title = title;
    d.timestamp = t;
    d.fileName = PencilDraft::drawingFileName(t);
    d.imageFileName = PencilDraft::imageFileNameFor(*d.fileName);
    if (withBook) d.book = BookConfig{};
    return d;
}

// The drafts `list` asks to have opened, in order.
std::shared_ptr<QList<PencilDraft>> recordOpened(PencilDraftListViewController* list) {
    // The shared pointer lets the connected lambda and the caller use the same list. The
    // controller is the connection's context object, so the lambda is disconnected when the
    // controller is destroyed and never writes after that.
    auto opened = std::make_shared<QList<PencilDraft>>();
    QObject::connect(list, &PencilDraftListViewController::openDraftRequested, list,
                     [opened](const PencilDraft& draft) { opened->append(draft); });
    return opened;
}

}  // namespace

class DraftListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Phone cards are square, while pad cards are 16:9 (height is width × 9/16). For example, 1024
    // wide gives three cards of 944/3 ≈ 314.67 by exactly 177 points, and 768 wide gives two cards
    // of 354 by 199.125. Those widths leave 80 and 60 points of the screen outside the cards.
    void gridMetrics_data() {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<bool>("pad");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QSizeF>("card");
        QTest::newRow("phone portrait 375") << QSizeF(375, 812) << false << 2 << QSizeF(157.5, 157.5);
        QTest::newRow("tablet landscape 1024")
            << QSizeF(1024, 768) << true << 3 << QSizeF(944.0 / 3, 944.0 / 3 * 9 / 16);
        QTest::newRow("tablet portrait 768") << QSizeF(768, 1024) << true << 2 << QSizeF(354, 354.0 * 9 / 16);
    }
    // columns() takes the whole screen size, but cardSize() takes only the width, the column count
    // and the pad flag. It is fed the expected count, which the previous QCOMPARE has just shown
    // equals the computed one.
    void gridMetrics() {
        QFETCH(QSizeF, screen);
        QFETCH(bool, pad);
        QFETCH(int, columns);
        QCOMPARE(DraftGridMetrics::columns(screen), columns);
        QTEST(DraftGridMetrics::cardSize(screen.width(), columns, pad), "card");
    }

    void rowsInView_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("first");
        // end is one past the last card index, as the seven-card row (0 to 7) shows.
        QTest::addColumn<int>("end");
        // Three columns, cards 80 tall: a row every 100 points.
        QTest::newRow("none") << 0 << 0.0 << 500.0 << 0 << 0;
        QTest::newRow("fewer than a screenful") << 7 << 0.0 << 500.0 << 0 << 7;
        // Rows start at 0, 100, 200 and so on. A 450-point view touches rows 0-4 (row 4 spans
        // 400-480), and one row below makes rows 0-5, so end is 6 × 3 = 18. No row exists above
        // row 0.
        QTest::newRow("top: rows 0-4 and one more") << 300 << 0.0 << 450.0 << 0 << 18;
        // Row 5 starts exactly at 500, the view's bottom edge, and still counts. Rows 0-5 plus one
        // more make 7 rows, so end is 21.
        QTest::newRow("a row on the edge counts") << 300 << 0.0 << 500.0 << 0 << 21;
        // The view from 1050 to 1500 touches rows 10 (1000-1080) through 15 (starting at 1500).
        // One row either side gives rows 9-16, so cards 27 up to 51.
        QTest::newRow("middle: one row either side") << 300 << 1050.0 << 450.0 << 27 << 51;
        // 299 cards make 100 rows, and row 99 holds only two. The view starts at row 96, one row
        // above gives first = 95 × 3 = 285, and end is clamped to the count.
        QTest::newRow("bottom, short last row") << 299 << 9600.0 << 500.0 << 285 << 299;
        // Ten rows end long before 5000, yet the last row, cards 27-29, is still returned.
        QTest::newRow("past the end") << 30 << 5000.0 << 500.0 << 27 << 30;
        // A zero-height view yields an empty range whatever the count.
        QTest::newRow("no height yet") << 30 << 0.0 << 0.0 << 0 << 0;
    }
    void rowsInView() {
        QFETCH(int, count);
        QFETCH(double, top);
        QFETCH(double, height);
        QFETCH(int, first);
        QFETCH(int, end);
        // The arguments are three columns and 80-point cards. The 100-point row pitch the data
        // comment gives is not passed in here.
        const DraftGridMetrics::Range range = DraftGridMetrics::rowsInView(count, 3, 80, top, height);
        QCOMPARE(range.first, first);
        QCOMPARE(range.end, end);
    }

    // Thousands of drafts make no more cards than a screenful: the same
    // cards show the drafts scrolled to, and a tap opens the one it shows.
    void longListBindsTheRowsInView() {
        PracticeWorld w(QSize(1024, 768));
        // Draft i gets timestamp base + i, so with newest first it sits at list index 149 - i. The
        // one draft built without a book (i = 110) therefore lands at index 39.
        const int count = 150;
        for (int i = 0; i < count; ++i)
            w.core->drafts().addDraft(draftNamed(QString::number(i), 1765765700.5 + i, i != count - 40));
        auto* list = new PencilDraftListViewController(w.services, &w.window);
        list->setGeometry(w.window.rect());
        list->show();
        QScrollBar* bar = list->collectionView->verticalScrollBar();
        QWidget* viewport = list->collectionView->viewport();
        // The title comparison catches a reused card that still shows an earlier draft. Cell tops
        // and bottoms are compared directly with the scroll bar value. The bottom condition is
        // waived when the bound cells already reach the last draft.
        const auto coversView = [&] {
            // The bound cards are in order and reach past both edges of the view.
            const QList<PencilDraftCell*> cells = list->cells();
            if (cells.isEmpty()) return false;
            for (int k = 0; k < cells.size(); ++k)
                if (cells[k]->titleLabel->text() != list->data()[list->firstCellIndex() + k].title)
                    return false;
            return cells.first()->geometry().top() <= bar->value() &&
                   (cells.last()->geometry().bottom() >= bar->value() + viewport->height() ||
                    list->firstCellIndex() + cells.size() == count);
        };
        QVERIFY(coversView());
        QCOMPARE(list->firstCellIndex(), 0);
        // The view is 678 points tall and a row 197: at most seven rows,
        // those partly in view and one either side.
        const int mostCards = 7 * 3;
        QVERIFY(list->cells().size() <= mostCards);

        // The jumps cover the middle, the far end, the top and back, with a full check after each.
        // findChildren counts every cell widget under the list, not only those cells() reports, so
        // it catches surplus cards left behind.
        for (const int value : {bar->maximum() / 2, bar->maximum(), 0, bar->maximum() / 3}) {
            bar->setValue(value);
            QVERIFY(coversView());
            QVERIFY(list->findChildren<PencilDraftCell*>().size() <= mostCards);
        }
        // The loop ends at a third of the range, so the bound window no longer begins at draft 0.
        QVERIFY(list->firstCellIndex() > 0);

        // The draft at count - 40 from the bottom has no sheet: its card opens nothing.
        const int noSheet = 39;  // newest first
        // Index 39 is row 13, column 0 of three. Thirteen rows at 177 + 20 = 197 points put that
        // row at offset 2561, the top of the view.
        bar->setValue(int(noSheet / 3 * (DraftGridMetrics::cardSize(1024, 3, true).height() + 20)));
        QVERIFY(coversView());
        // k is the card's position among the bound cells, offset by the window's first index.
        const int k = noSheet - list->firstCellIndex();
        QVERIFY(k >= 0 && k < list->cells().size());
        const auto opened = recordOpened(list);
        QTest::mouseClick(list->cells()[k], Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(opened->isEmpty());
        // The next card, index 40 (draft i = 109), has a book, so exactly one request arrives and
        // it carries that draft.
        QTest::mouseClick(list->cells()[k + 1], Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(*opened, QList<PencilDraft>{list->data()[noSheet + 1]});
    }

    // Scrolling through every draft keeps a bounded number of previews.
    void imageCacheKeepsItsBudget() {
        QTemporaryDir dir;
        // The budget fits two 40×30 ARGB32 images (4800 bytes each, 9600 together) plus 100 bytes,
        // but not a third, which would need 14400.
        DraftImageCache cache(nullptr, 2 * 40 * 30 * 4 + 100);
        QImage img(40, 30, QImage::Format_ARGB32);
        img.fill(Qt::blue);
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            paths << dir.filePath(QStringLiteral("%1.png").arg(i));
            QVERIFY(img.save(paths.last()));
        }
        QSignalSpy loaded(&cache, &DraftImageCache::loaded);
        for (const QString& path : paths) {
            // A miss returns a null image at once and loads the file in the background. The loaded
            // signal's second argument carries the decoded image.
            QVERIFY(cache.image(path).isNull());
            QVERIFY(loaded.wait());
            QCOMPARE(loaded.last().at(1).value<QImage>().size(), QSize(40, 30));
        }
        // Loading the third image went past the budget, so one earlier image was dropped.
        QCOMPARE(cache.cachedCount(), 2);
        QVERIFY(cache.image(paths[0]).isNull());  // the oldest went first
        QCOMPARE(cache.image(paths[2]).size(), QSize(40, 30));
    }

    void emptyThenFilledThenEmpty() {
        PracticeWorld w(QSize(1024, 768));
        auto* list = new PencilDraftListViewController(w.services, &w.window);
        list->setGeometry(w.window.rect());
        list->show();
        // With an empty store the list shows the empty title and the footer button and binds no
        // cells.
        QVERIFY(list->emptyTitleLabel->isVisible());
        QVERIFY(list->cells().isEmpty());
        QVERIFY(list->footerButton->isVisible());

        // A preview image on disk for the first draft.
        const PencilDraft a = draftNamed(QStringLiteral("A"), 1765765700.5);
        QImage img(40, 30, QImage::Format_ARGB32);
        img.fill(Qt::red);
        // The image is saved in the store's folder under the draft's own image file name before
        // the draft is added. B and C get no image file.
        QVERIFY(img.save(w.core->drafts().folder() + QLatin1Char('/') + *a.imageFileName));
        w.core->drafts().addDraft(a);
        w.core->drafts().addDraft(draftNamed(QStringLiteral("B"), 1765765800.5));
        w.core->drafts().addDraft(draftNamed(QStringLiteral("C"), 1765765900.5));
        QCOMPARE(list->cells().size(), 0);  // on the next turn, not inside the store's operation
        QVERIFY(QTest::qWaitFor([&] { return list->cells().size() == 3; }));
        QVERIFY(!list->emptyTitleLabel->isVisible());
        QCOMPARE(list->cells()[0]->titleLabel->text(), QStringLiteral("C"));  // newest first
        // A's timestamp ends in .5, and the label shows only its whole seconds.
        QCOMPARE(list->cells()[2]->timeLabel->text(),
                 QDateTime::fromSecsSinceEpoch(1765765700).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        const QSizeF card = DraftGridMetrics::cardSize(1024, 3, true);
        // A card widget takes the metric size rounded to whole pixels.
        QCOMPARE(list->cells()[1]->geometry().width(), qRound(card.width()));
        QCOMPARE(list->cells()[1]->geometry().height(), qRound(card.height()));
        // The image comes from the background and then stays cached.
        QVERIFY(QTest::qWaitFor([&] { return !list->cells()[2]->sampleImage().isNull(); }));
        QCOMPARE(list->cells()[2]->sampleImage().size(), QSize(40, 30));
        // Only A has a file, so exactly one image is cached.
        QCOMPARE(list->imageCache().cachedCount(), 1);

        // Over a copy: each deletion changes the store's list, whose old
        // elements only the pending save still holds.
        const QList<PencilDraft> all = w.core->drafts().list();
        for (const PencilDraft& d : all) w.core->drafts().deleteDraft(d);
        // The list empties on a later turn, once it has taken in the deletions.
        QVERIFY(QTest::qWaitFor([&] { return list->emptyTitleLabel->isVisible(); }));
        QVERIFY(list->cells().isEmpty());
    }

    void renameAndDelete() {
        PracticeWorld w(QSize(1024, 768));
        w.core->drafts().addDraft(draftNamed(QStringLiteral("Old"), 1765765700.5));
        auto* list = new PencilDraftListViewController(w.services, &w.window);
        list->setGeometry(w.window.rect());
        list->show();
        QCOMPARE(list->cells().size(), 1);

        // Each call opens the card's more menu and picks its first action. It checks that the
        // dialog starts with the current title (empty when unset), then confirms the new text.
        auto renameTo = [&](const QString& text) {
            list->cells()[0]->moreButton->click();
            QVERIFY(w.topAlert());
            w.topAlert()->trigger(0);  // rename
            auto* dialog = qobject_cast<RenameDraftDialog*>(w.router.presentedChain().last());
            QVERIFY(dialog);
            QCOMPARE(dialog->textField->text(), list->data()[0].title.value_or(QString()));
            dialog->textField->setText(text);
            dialog->confirm();
            // The next menu opens over the list, not over this dialog.
            QVERIFY(QTest::qWaitFor([&] { return !w.router.presentedChain().contains(dialog); }));
        };
        // An empty name is refused with an error HUD, and the stored title stays as it was.
        renameTo(QString());
        QCOMPARE(w.hud->state(), Hud::State::error);
        QCOMPARE(w.hud->text(), qtTrId("name_no_empty"));
        QCOMPARE(w.core->drafts().list()[0].title, QStringLiteral("Old"));
        // Only the empty string is refused. Three spaces are stored unchanged, and the card shows
        // them once the list refreshes.
        renameTo(QStringLiteral("   "));
        QCOMPARE(w.core->drafts().list()[0].title, QStringLiteral("   "));
        QVERIFY(
            QTest::qWaitFor([&] { return list->cells()[0]->titleLabel->text() == QStringLiteral("   "); }));

        list->cells()[0]->moreButton->click();
        // The second action of the more menu does not delete at once. It raises a confirming alert
        // whose first action deletes.
        w.topAlert()->trigger(1);  // delete: asks first
        QVERIFY(
            QTest::qWaitFor([&] { return w.topAlert() && w.topAlert()->title() == qtTrId("delete_tip"); }));
        QCOMPARE(w.topAlert()->message(), qtTrId("delete_warning"));
        w.topAlert()->trigger(0);
        // The store empties as soon as the alert's action runs. The list catches up on a later
        // turn.
        QVERIFY(w.core->drafts().list().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return list->emptyTitleLabel->isVisible(); }));
    }

    // Rename is one of the app's alerts (the same backdrop over the whole
    // window, the same card), and typing goes straight into its field.
    void renameIsAnAlertThatTakesTyping() {
        PracticeWorld w(QSize(1024, 768));
        w.core->drafts().addDraft(draftNamed(QStringLiteral("Old"), 1765765700.5));
        auto* list = new PencilDraftListViewController(w.services, &w.window);
        list->setGeometry(w.window.rect());
        list->show();
        // The focus checks further down need the window to be the active one.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(list->cells().size(), 1);

        // An ordinary alert, for its look.
        w.alerts.showAlert(qtTrId("delete_tip"), QString(), std::nullopt, std::nullopt, qtTrId("cancel"));
        AlertController* plain = w.topAlert();
        QVERIFY(plain);
        QTRY_VERIFY(plain->isVisible());
        const QImage plainShot = w.window.grab().toImage();
        const QSize plainCard = plain->findChild<QWidget*>(QStringLiteral("alertCard"))->size();
        plain->trigger(0);
        // Wait until no alert is left, so that the later corner pixel comes from the rename
        // dialog's backdrop alone.
        QTRY_VERIFY(w.window.findChildren<AlertController*>().isEmpty());

        list->cells()[0]->moreButton->click();
        w.topAlert()->trigger(0);  // rename
        auto* dialog = qobject_cast<RenameDraftDialog*>(w.router.presentedChain().last());
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        // The menu it came from has faded out.
        const auto shownAlerts = [&] {
            int n = 0;
            for (AlertController* a : w.window.findChildren<AlertController*>()) n += a->isVisible() ? 1 : 0;
            return n;
        };
        QTRY_COMPARE(shownAlerts(), 1);
        // The dialog covers the whole window from its top-left corner, just as the plain alert's
        // backdrop does.
        QCOMPARE(dialog->mapTo(&w.window, QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(dialog->size(), w.window.size());
        const QImage renameShot = w.window.grab().toImage();
        // The backdrop where neither card lies: a corner of the window.
        QCOMPARE(renameShot.pixel(4, 4), plainShot.pixel(4, 4));
        QCOMPARE(dialog->findChild<QWidget*>(QStringLiteral("alertCard"))->width(), plainCard.width());

        // The text field holds focus without any click, so key clicks land in it. Return then
        // commits the typed title.
        QCOMPARE(QApplication::focusWidget(), dialog->textField);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Typed"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(w.core->drafts().list()[0].title, QStringLiteral("Typed"));
    }

    void tappingOpensPractice() {
        PracticeWorld w(QSize(1024, 768));
        // Added first, so it is the older draft and is listed second.
        w.core->drafts().addDraft(draftNamed(QStringLiteral("no sheet"), 1765765600.5, false));
        PencilDraft copying = draftNamed(QStringLiteral("copying"), 1765765700.5);
        copying.mode = 1;
        w.core->drafts().addDraft(copying);
        auto* list = new PencilDraftListViewController(w.services, &w.window);
        list->setGeometry(w.window.rect());
        list->show();
        const auto opened = recordOpened(list);
        QTest::mouseClick(list->cells()[1], Qt::LeftButton, {}, QPoint(20, 20));  // without a sheet: nothing
        QVERIFY(opened->isEmpty());
        QTest::mouseClick(list->cells()[0], Qt::LeftButton, {}, QPoint(20, 20));
        // The request carries the draft as stored, its mode included.
        QCOMPARE(*opened, QList<PencilDraft>{copying});
        // The list only asks: it shows nothing over itself.
        QVERIFY(w.router.presentedChain().isEmpty());
    }

    // The desktop's ways with a card: F2, Delete and the context menu, by
    // keys and a right click on the card as the user has it.
    void cardKeysAndContextMenu() {
        PracticeWorld w(QSize(1024, 768));
        w.core->drafts().addDraft(draftNamed(QStringLiteral("First"), 1765765600.5));
        w.core->drafts().addDraft(draftNamed(QStringLiteral("Second"), 1765765700.5));
        auto* list = new PencilDraftListViewController(w.services, &w.window);
        list->setGeometry(w.window.rect());
        list->show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(list->cells().size(), 2);

        // Tab reaches the cards; F2 renames the focused one.
        list->cells()[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // its more button
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list->cells()[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        // value(0) yields null on an empty chain, so a missing dialog fails the check instead of
        // indexing out of range.
        auto* dialog = qobject_cast<RenameDraftDialog*>(w.router.presentedChain().value(0));
        QVERIFY(dialog);
        QCOMPARE(dialog->textField->text(), QStringLiteral("First"));
        w.router.dismiss(dialog, false);
        QTRY_VERIFY(w.router.presentedChain().isEmpty());

        // Delete asks first: cancelled, the draft stays; confirmed, it goes.
        list->cells()[1]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list->cells()[1], Qt::Key_Delete);
        QVERIFY(w.topAlert());
        QCOMPARE(w.topAlert()->title(), qtTrId("delete_tip"));
        // In this delete alert the second action cancels and the first confirms.
        w.topAlert()->trigger(1);  // cancel
        QTRY_VERIFY(!w.topAlert());
        QCOMPARE(w.core->drafts().list().size(), 2);
        QTest::keyClick(list->cells()[1], Qt::Key_Delete);
        QVERIFY(w.topAlert());
        w.topAlert()->trigger(0);
        QCOMPARE(w.core->drafts().list().size(), 1);
        QTRY_COMPARE(list->cells().size(), 1);
        // First was deleted, so the one card left shows Second.
        QCOMPARE(list->cells()[0]->titleLabel->text(), QStringLiteral("Second"));

        // A right click on the card opens its menu where the pointer is:
        // open, rename, delete; Enter on the first opens the draft.
        PencilDraftCell* cell = list->cells()[0];
        const QPoint at(30, 25);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, cell->mapToGlobal(at));
        QApplication::sendEvent(cell, &click);
        QMenu* menu = list->contextMenu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QStringList titles;
        // Action texts may carry a shortcut after a tab, so only the part before the tab is
        // compared.
        for (QAction* a : menu->actions()) titles << a->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(titles, (QStringList{qtTrId("open"), qtTrId("rename"), qtTrId("delete")}));
        // The menu's rectangle holds the point one pixel right of and below the click, so the menu
        // opened at the pointer.
        QVERIFY(menu->geometry().contains(cell->mapToGlobal(at) + QPoint(1, 1)));
        const auto opened = recordOpened(list);
        // Down with no active action selects the first action, open, and Return triggers it.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_COMPARE(opened->size(), 1);
        QCOMPARE(opened->first(), list->data()[0]);
        // After an action runs, the list no longer reports an open menu.
        QTRY_VERIFY(!list->contextMenu());

        // From the keyboard (the menu key) the menu opens over the card.
        cell->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cell, Qt::Key_Menu);
        QVERIFY(list->contextMenu());
        QTRY_VERIFY(list->contextMenu()->isVisible());
        // A menu opened from the keyboard has no pointer position, so it is placed over the card's
        // centre instead.
        QVERIFY(list->contextMenu()->geometry().contains(cell->mapToGlobal(cell->rect().center()) +
                                                         QPoint(1, 1)));
        QTest::keyClick(list->contextMenu(), Qt::Key_Escape);
        QTRY_VERIFY(!list->contextMenu());
        QVERIFY(w.router.presentedChain().isEmpty());
        // Escape requested nothing, so the single earlier request is still the only one.
        QCOMPARE(opened->size(), 1);
    }

    void footerTip() {
        PracticeWorld w(QSize(1024, 768));
        auto* list = new PencilDraftListViewController(w.services, &w.window);
        list->show();
        // This test sets no geometry. The footer button works at the controller's default size.
        list->footerButton->click();
        QVERIFY(w.topAlert());
        QCOMPARE(w.topAlert()->title(), qtTrId("warm_tip"));
        QCOMPARE(w.topAlert()->message(), qtTrId("start_writing_tip"));
    }
};

// The moc include supplies the Q_OBJECT code for a class defined in this .cpp file.
COPYBOOK_UI_TEST_MAIN(DraftListTest)
#include "DraftListTest.moc"
