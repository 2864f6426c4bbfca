#include "UiTestMain.h"

#include "../fonts/TestArchives.h"
#include "../fonts/TestHttpServer.h"

#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/HZFontSection.h"
#include "core/catalog/LanguageConvertor.h"
#include "core/catalog/SystemNameMap.h"
#include "core/fonts/FontFetchModule.h"
#include "core/fonts/FontFiles.h"
#include "core/fonts/FontProvider.h"
#include "ui/editor/FontDetailViewController.h"
#include "ui/fonts/DownloadingView.h"
#include "ui/fonts/FontOpener.h"
#include "ui/fonts/FontSampleImage.h"
#include "ui/fonts/HZFontCellTableViewCell.h"
#include "ui/fonts/HomeFontsViewController.h"
#include "ui/fonts/ListCardViewController.h"
#include "ui/fonts/SearchLibraryViewController.h"

#include <functional>
#include "core/platform/AppSettings.h"
#include "core/platform/Preferences.h"
#include "core/services/AppServices.h"
#include "core/stores/LikeManager.h"
#include "ui/app/AppDelegate.h"
#include "ui/platform/IdleInhibitor.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/EasyImpact.h"
#include "ui/shell/Hud.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/PreferenceKeys.h"
#include "ui/shell/Router.h"
#include "ui/shell/TabBarController.h"
#include "ui/widgets/SegmentedTitleBar.h"
#include "ui/widgets/SingleShotTimer.h"

#include <memory>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPixmapCache>

using namespace copybook;
using namespace copybook::ui;
using namespace test_archives;

namespace {

const QString kPassword = QStringLiteral("t3St");

HZFont font(const QString& name, const QString& file = {}) {
    HZFont f;
    f.name = name;
    f.systemName = name + QStringLiteral("-1");
    f.identifier = QStringLiteral("9");
    if (!file.isEmpty()) f.file = file;
    return f;
}

// Remembers whether the screen is being kept on.
class FakeIdle : public IdleInhibitor {
public:
    bool on = false;
    void inhibit(const QString&) override { on = true; }
    void release() override { on = false; }
    bool isInhibited() const override { return on; }
};

// The services of one window, each test its own: liked fonts in a fresh
// folder, its own preferences, name map, download library and provider.
struct Rig {
    QTemporaryDir folder;
    QWidget window;
    DeviceInfo device;
    Router router{device};
    AlertHelper alerts{router, device};
    Preferences prefs{folder.filePath(QStringLiteral("preferences.ini"))};
    SystemNameMap names;
    LanguageConvertor convertor;
    // Only the search is asked of it: the screens get their lists given.
    FontLibraryViewModel catalogue{std::nullopt, names, convertor};
    AppPaths paths{folder.path()};
    AppSettings settings{paths};
    FontFetchModule fetch{paths, settings};
    FontProvider provider{paths, settings, fetch, names};
    EasyImpact impact;
    FakeIdle idle;
    LikeManager<HZFont> liked{QStringLiteral("hzfont"), folder.path()};
    ScreenServices services;
    QList<HZFont> opened;

    Rig() {
        settings.setOverride(QString::fromLatin1(settings_keys::archivePassword), kPassword);
        window.resize(1194, 834);
        device.setWindow(&window);
        router.setWindow(&window);
        services.catalogue = &catalogue;
        services.likedFonts = &liked;
        services.names = &names;
        services.fontProvider = &provider;
        services.paths = &paths;
        services.appSettings = &settings;
        services.preferences = &prefs;
        services.device = &device;
        services.router = &router;
        services.alerts = &alerts;
        services.impact = &impact;
        services.idle = &idle;
        services.hud = new Hud(&window);
        window.show();
    }
    FontOpener* opener() {
        auto* opener = new FontOpener(services, &window);
        QObject::connect(opener, &FontOpener::fontReady, &window,
                         [this](ListCardViewController*, const HZFont& f) { opened << f; });
        return opener;
    }
    int alertCount() const {
        int n = 0;
        for (QWidget* w : router.presentedChain()) n += qobject_cast<AlertController*>(w) ? 1 : 0;
        return n;
    }
    DownloadingView* overlay() const {
        return window.findChild<DownloadingView*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

// What the font server sends for `f`: its face file in the archive.
// The font's archive as the server has it, holding a real face of the
// font's own family (the app refuses an archive whose face is another).
TestHttpServer::Route archiveOf(const HZFont& f, TestHttpServer::Mode mode = TestHttpServer::Mode::Whole) {
    const QString face = f.name == QStringLiteral("Comic Neue") ? comicNeuePath() : realFontPath();
    return {200, infoZip({{font_files::fontFileName(f), readAll(face)}}, kPassword), mode, {}};
}

// The whole app's window, shown and active, on a home of its own.
struct AppWindow {
    QTemporaryDir home;
    AppServices core{AppPaths(home.path())};
    AppDelegate app{core, LaunchOptions{false, QStringLiteral("en")}};
    MainWindow* window = app.window();

    AppWindow() {
        core.settings().setOverride(QString::fromLatin1(settings_keys::archivePassword), kPassword);
    }

    bool show() {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }
    // A catalogue font of the library's first tab that is not on disk.
    // A catalogue font still to download, whose face the tests can serve.
    HZFont absentFont() {
        for (const HZFont& f : app.home()->listForIndex(0)->data)
            if (f.file && f.name == QStringLiteral("Comic Neue") && !core.fontProvider().isPresent(f))
                return f;
        return {};
    }
    NavigationStack* libraryStack() const { return window->tabs()->stack(0); }
};

QList<QString> names(const QList<HZFont>& fonts) {
    QList<QString> out;
    for (const HZFont& f : fonts) out << f.name.value_or(QString());
    return out;
}

}  // namespace

// The font library's home on its own: fonts A and B under "hand", C under
// "classic", then My collection; shown at the tablet's size.
std::unique_ptr<HomeFontsViewController> homeWithTwoListsAndMyCollection(Rig& rig) {
    auto home = std::make_unique<HomeFontsViewController>(
        rig.services,
        QList<HZFontSection>{{QStringLiteral("hand"), {font(QStringLiteral("A")), font(QStringLiteral("B"))}},
                             {QStringLiteral("classic"), {font(QStringLiteral("C"))}},
                             HZFontSection::myCollection()},
        QList<HZFontSection>{}, nullptr);
    home->resize(1194, 775);
    home->show();
    return home;
}

class FontScreensTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sampleImageName() {
        HZFont f;
        f.systemName = QStringLiteral("Frick0.3-Condensed-2");
        QCOMPARE(FontSampleImage::imageName(f), QStringLiteral("Frick.3-Condensed-2abC"));
    }

    // A picture decoded ahead on a worker is the one a paint would read
    // itself; a face without one stays without, and so does a second ask.
    void prefetchedSampleIsThePlainOne_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("hasPicture");
        QTest::newRow("with a picture") << "Al Nile" << true;
        QTest::newRow("without one") << "No Such Face 0" << false;
    }
    void prefetchedSampleIsThePlainOne() {
        QFETCH(QString, face);
        QFETCH(bool, hasPicture);
        HZFont f;
        f.systemName = face;
        QPixmapCache::clear();
        const QImage plain = FontSampleImage::load(f).toImage();
        QCOMPARE(!plain.isNull(), hasPicture);
        QPixmapCache::clear();
        FontSampleImage::prefetch(f);
        FontSampleImage::prefetch(f);
        QCOMPARE(FontSampleImage::load(f).toImage(), plain);
        QPixmapCache::clear();
        QCOMPARE(FontSampleImage::load(f).toImage(), plain);
    }

    void percentText_data() {
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("text");
        QTest::newRow("46") << 0.46 << "46%";
        QTest::newRow("past the end") << 1.2 << "100%";
        QTest::newRow("negative") << -0.3 << "0%";
        QTest::newRow("zero") << 0.0 << "0%";
        QTest::newRow("rounds") << 0.995 << "100%";
    }
    void percentText() {
        QFETCH(double, progress);
        QFETCH(QString, text);
        QCOMPARE(DownloadingView::percentText(progress), text);
    }

    void likeTipOnlyAfterTheFirstLike() {
        Rig rig;
        ListCardViewController list(rig.services, {font(QStringLiteral("A")), font(QStringLiteral("B"))},
                                    &rig.window);
        list.resize(800, 600);
        list.show();
        SingleShotTimer* time = list.likeTipTimer();
        time->runOnManualTime();
        list.toggleLike(0);
        QVERIFY(rig.liked.contains(font(QStringLiteral("A"))));
        time->advance(ListCardViewController::kLikeTipDelayMs - 1);
        QCOMPARE(rig.alertCount(), 0);  // the tip waits 0.6 s
        time->advance(1);
        QTRY_COMPARE(rig.alertCount(), 1);
        auto* alert = qobject_cast<AlertController*>(rig.router.topScreen());
        QCOMPARE(alert->title(), qtTrId("like_success"));
        QCOMPARE(alert->buttons().last()->text(), qtTrId("ok"));
        QVERIFY(rig.router.escapeTop());
        QCOMPARE(rig.prefs.value(QString::fromLatin1(preference_keys::likeWarmTip), false).toBool(), true);
        list.toggleLike(1);
        list.toggleLike(0);  // unliking never shows it
        time->advance(ListCardViewController::kLikeTipDelayMs * 10);
        QCOMPARE(rig.alertCount(), 0);
        QCOMPARE(names(rig.liked.list()), (QList<QString>{QStringLiteral("B")}));
        QCOMPARE(rig.impact.count(), 3);
    }

    // Cards are kept and re-bound when the list changes: a tap asks for
    // the font the card shows now, and a like goes to its row now.
    void reboundCardsReportWhatTheyShow() {
        Rig rig;
        ListCardViewController list(rig.services, {font(QStringLiteral("A")), font(QStringLiteral("B"))},
                                    &rig.window);
        list.resize(800, 600);
        list.show();
        QSignalSpy open(&list, &ListCardViewController::openRequested);
        list.updateData({font(QStringLiteral("C")), font(QStringLiteral("D"))});
        QList<HZFontCellTableViewCell*> cards = list.cells();
        QCOMPARE(cards.size(), 2);
        QTest::mouseClick(cards[1], Qt::LeftButton, {}, cards[1]->rect().center());
        cards[0]->setFocus();
        QTest::keyClick(cards[0], Qt::Key_Return);
        QCOMPARE(open.size(), 2);
        QCOMPARE(*open[0].first().value<HZFont>().name, QStringLiteral("D"));
        QCOMPARE(*open[1].first().value<HZFont>().name, QStringLiteral("C"));
        cards[1]->likeButton->click();
        QCOMPARE(names(rig.liked.list()), (QList<QString>{QStringLiteral("D")}));
    }

    // The frame marks where the keyboard is: a tap or a click leaves none,
    // nor does the focus a closing dialog hands back to a tapped card.
    void focusFrameOnlyForTheKeyboard() {
        Rig rig;
        ListCardViewController list(rig.services, {font(QStringLiteral("A")), font(QStringLiteral("B"))},
                                    &rig.window);
        list.resize(800, 700);
        list.show();
        rig.window.show();
        rig.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        const QList<HZFontCellTableViewCell*> cards = list.cells();
        QCOMPARE(cards.size(), 2);
        // The frame is drawn on the card's rounded edge: black there, pink without it.
        auto framed = [](HZFontCellTableViewCell* card) {
            const QRect edge = HZFontCellTableViewCell::cardRect(card->width());
            const QImage shot = card->grab().toImage();
            return shot.pixelColor(edge.center().x(), edge.top()).lightness() < 60;
        };
        QTest::mouseClick(cards[0], Qt::LeftButton, {}, cards[0]->rect().center());
        QVERIFY(cards[0]->hasFocus());
        QVERIFY(!cards[0]->showsFocusFrame());
        QVERIFY(!framed(cards[0]));
        cards[0]->clearFocus();
        cards[0]->setFocus(Qt::PopupFocusReason);  // given back as a dialog closes
        QVERIFY(!framed(cards[0]));
        // The like button is a Tab stop a tap does not take.
        QTest::mouseClick(cards[0]->likeButton, Qt::LeftButton);
        QVERIFY(!cards[0]->likeButton->hasFocus());
        cards[0]->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(cards[0], Qt::Key_Tab);
        QVERIFY(cards[0]->likeButton->hasFocus());
        // Tab goes by the card's like button to the next card.
        for (int i = 0; i < 3 && !cards[1]->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(cards[1]->hasFocus());
        QVERIFY(cards[1]->showsFocusFrame());
        QVERIFY(framed(cards[1]));
        QVERIFY(!framed(cards[0]));
        cards[1]->clearFocus();
        cards[1]->setFocus(Qt::PopupFocusReason);
        QVERIFY(framed(cards[1]));
        QTest::mouseClick(cards[1], Qt::LeftButton, {}, cards[1]->rect().center());
        QVERIFY(cards[1]->hasFocus());
        QVERIFY(!framed(cards[1]));
        // A closing dialog: the focused widget hides, and Qt hands the focus
        // on along the Tab order without a key pressed.
        QLineEdit dialogField(&rig.window);
        dialogField.show();
        QWidget::setTabOrder(&dialogField, cards[0]);
        dialogField.setFocus(Qt::OtherFocusReason);
        dialogField.hide();
        QCOMPARE(QApplication::focusWidget(), cards[0]);
        for (HZFontCellTableViewCell* card : cards) QVERIFY(!framed(card));
    }

    void restOfAListIsBoundAfterTheFirstFrame() {
        Rig rig;
        QList<HZFont> many;
        for (int i = 0; i < 40; ++i) many << font(QStringLiteral("F%1").arg(i));
        ListCardViewController list(rig.services, many);
        list.resize(800, 900);
        auto visibleCards = [&] {
            int n = 0;
            for (auto* cell : list.findChildren<HZFontCellTableViewCell*>()) n += cell->isVisibleTo(&list);
            return n;
        };
        const int screenful = visibleCards();
        QVERIFY2(screenful > 0 && screenful < 40, qPrintable(QString::number(screenful)));
        // What the first frame shows is a screenful: the rest would delay it.
        struct FirstPaint : QObject {
            std::function<int()> count;
            int seen = -1;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint && seen < 0) seen = count();
                return QObject::eventFilter(watched, event);
            }
        } firstPaint;
        firstPaint.count = visibleCards;
        list.findChildren<HZFontCellTableViewCell*>().first()->installEventFilter(&firstPaint);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTRY_VERIFY(firstPaint.seen >= 0);
        QCOMPARE(firstPaint.seen, screenful);
        QTRY_COMPARE(visibleCards(), 40);
    }

    void likeButtonFadesToItsNewImage() {
        Rig rig;
        rig.prefs.setValue(QString::fromLatin1(preference_keys::likeWarmTip), true);
        ListCardViewController list(rig.services, {font(QStringLiteral("A"))}, &rig.window);
        list.show();
        HZFontCellTableViewCell* cell = list.cells().first();
        QVERIFY(!cell->showsLiked());
        cell->likeButton->click();
        QVERIFY(cell->showsLiked());
        QTRY_VERIFY(qobject_cast<QGraphicsOpacityEffect*>(cell->likeButton->graphicsEffect())->opacity() <
                    0.5);
        QTRY_COMPARE(qobject_cast<QGraphicsOpacityEffect*>(cell->likeButton->graphicsEffect())->opacity(),
                     1.0);
    }

    void myCollectionReadsTheStoreWhenSelected() {
        Rig rig;
        rig.prefs.setValue(QString::fromLatin1(preference_keys::likeWarmTip), true);
        auto owned = homeWithTwoListsAndMyCollection(rig);
        HomeFontsViewController& home = *owned;
        home.selectTab(2);
        ListCardViewController* mine = home.childDic.value(home.titles[2]);
        QVERIFY(mine);
        QVERIFY(mine->isShowingEmpty());
        QCOMPARE(mine->emptyTitleText(), qtTrId("no_liked"));

        home.selectTab(0);
        home.childDic.value(home.titles[0])->toggleLike(1);
        home.selectTab(1);
        home.childDic.value(home.titles[1])->toggleLike(0);
        home.selectTab(2);
        QCOMPARE(names(mine->data), (QList<QString>{QStringLiteral("C"), QStringLiteral("B")}));
        QVERIFY(!mine->isShowingEmpty());

        // Unliking inside the collection leaves the card until the tab is chosen again.
        mine->toggleLike(0);
        QCOMPARE(mine->data.size(), 2);
        QVERIFY(!mine->cells().first()->showsLiked());
        home.selectTab(0);
        home.selectTab(2);
        QCOMPARE(names(mine->data), (QList<QString>{QStringLiteral("B")}));
    }

    // A like made anywhere (the search screen, another list, the store
    // itself) shows on every card of that font and in My collection.
    void likesMadeElsewhereShowEverywhere() {
        Rig rig;
        auto owned = homeWithTwoListsAndMyCollection(rig);
        HomeFontsViewController& home = *owned;
        home.selectTab(2);
        ListCardViewController* mine = home.childDic.value(home.titles[2]);
        QVERIFY(mine);
        home.selectTab(0);
        ListCardViewController* first = home.childDic.value(home.titles[0]);
        QVERIFY(first);
        QVERIFY(!first->cells()[1]->showsLiked());

        rig.liked.add(font(QStringLiteral("B")));
        QVERIFY(first->cells()[1]->showsLiked());
        QVERIFY(!first->cells()[0]->showsLiked());
        QTRY_COMPARE(names(mine->data), QList<QString>{QStringLiteral("B")});
        rig.liked.remove(font(QStringLiteral("B")));
        QVERIFY(!first->cells()[1]->showsLiked());
        QTRY_VERIFY(mine->data.isEmpty());
    }

    void searchIgnoresUnfinishedComposition() {
        Rig rig;
        const QList<HZFont> all{font(QStringLiteral("Pacifico")), font(QStringLiteral("Caveat")),
                                font(QStringLiteral("Kalam"))};
        SearchLibraryViewController search(rig.services,
                                           {{QStringLiteral("all"), all},
                                            {QStringLiteral("hand"), {all[0], all[1]}},
                                            {QStringLiteral("classic"), {all[2]}}},
                                           nullptr, &rig.window);
        search.resize(1194, 834);
        search.show();
        search.textField->setFocus();
        ListCardViewController* list = search.selectedList();
        QCOMPARE(list->data.size(), 3);

        QInputMethodEvent composing(QStringLiteral("ca"), {});
        QCoreApplication::sendEvent(search.textField, &composing);
        QCOMPARE(search.textField->text(), QString());
        QCOMPARE(list->data.size(), 3);  // still composing: no filter

        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ca"));
        QCoreApplication::sendEvent(search.textField, &commit);
        QCOMPARE(search.textField->text(), QStringLiteral("ca"));
        QCOMPARE(names(list->data), (QList<QString>{QStringLiteral("Caveat")}));

        // Another tab gets the current text when selected.
        search.segmentedView->selectIndex(2);
        QCOMPARE(search.selectedList()->data.size(), 0);
        QVERIFY(search.selectedList()->isShowingEmpty());
        search.segmentedView->selectIndex(1);
        QCOMPARE(names(search.selectedList()->data), (QList<QString>{QStringLiteral("Caveat")}));
    }

    void downloadThenOpen() {
        Rig rig;
        TestHttpServer server;
        server.route("/en/deja.zip",
                     {200,
                      infoZip({{QStringLiteral("DejaVu Sans.ttf"), readAll(realFontPath())}}, kPassword),
                      TestHttpServer::Mode::Whole,
                      {}});
        rig.settings.setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        const HZFont deja = font(QStringLiteral("DejaVu Sans"), QStringLiteral("deja.zip"));
        ListCardViewController list(rig.services, {deja}, &rig.window);
        FontOpener* opener = rig.opener();
        opener->openFont(&list, deja);
        QVERIFY(rig.overlay());
        QCOMPARE(rig.overlay()->statusLabel->text(), qtTrId("wait_loading"));
        QVERIFY(rig.idle.on);  // the screen stays on while the font downloads
        QTRY_COMPARE(rig.opened.size(), 1);
        QVERIFY(!rig.idle.on);
        QCOMPARE(rig.opened.first().systemName, std::optional<QString>(QStringLiteral("DejaVu Sans")));
        QCOMPARE(rig.names.value(QStringLiteral("DejaVu Sans")),
                 std::optional<QString>(QStringLiteral("DejaVu Sans")));
        QTRY_VERIFY(!rig.overlay());
        QVERIFY(QFile::exists(rig.paths.documentPath(QStringLiteral("deja.zip"))));
        // A second pick opens from the map, with no overlay and no download.
        opener->openFont(&list, deja);
        QVERIFY(!rig.overlay());
        QTRY_COMPARE(rig.opened.size(), 2);
        QCOMPARE(server.hits("/en/deja.zip"), 1);
    }

    // A failed download, whether the server is busy or sent a sound archive
    // of another face: the overlay says so, and its retry asks again.
    void failureThenRetry_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server busy") << 503 << QByteArray("<html>busy</html>");
        QTest::newRow("another face")
            << 200 << infoZip({{QStringLiteral("DejaVu Sans.ttf"), readAll(comicNeuePath())}}, kPassword);
    }
    void failureThenRetry() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QVERIFY(!body.isEmpty());
        Rig rig;
        TestHttpServer server;
        server.route("/en/deja.zip", {status, body, TestHttpServer::Mode::Whole, {}});
        rig.settings.setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        const HZFont deja = font(QStringLiteral("DejaVu Sans"), QStringLiteral("deja.zip"));
        ListCardViewController list(rig.services, {deja}, &rig.window);
        rig.opener()->openFont(&list, deja);
        DownloadingView* overlay = rig.overlay();
        QVERIFY(overlay);
        QTRY_VERIFY(overlay->isFailed());
        QCOMPARE(overlay->statusLabel->text(), qtTrId("download_failed"));
        QVERIFY(!overlay->cancelButton->isHidden());
        QVERIFY(!QFile::exists(rig.paths.documentPath(QStringLiteral("deja.zip"))));
        QVERIFY(rig.opened.isEmpty());

        server.route("/en/deja.zip",
                     {200,
                      infoZip({{QStringLiteral("DejaVu Sans.ttf"), readAll(realFontPath())}}, kPassword),
                      TestHttpServer::Mode::Whole,
                      {}});
        // An error page is no progress: the failed state does not read 100 %.
        if (status != 200) QCOMPARE(overlay->progressLabel->text(), QStringLiteral("0%"));
        overlay->retryButton->click();
        // The status says what happens, not what the button said.
        QCOMPARE(overlay->statusLabel->text(), qtTrId("download_retrying"));
        QVERIFY(overlay->statusLabel->text() != overlay->retryButton->text());
        QCOMPARE(overlay->progressLabel->text(), QStringLiteral("0%"));
        QVERIFY(overlay->retryButton->isHidden());
        QTRY_COMPARE(rig.opened.size(), 1);
        QTRY_VERIFY(!rig.overlay());
    }

    // A list that goes while its font downloads (its screen was popped)
    // does not leave the overlay behind: it closes when the job ends.
    void overlayGoesWhenItsListHasGone() {
        Rig rig;
        TestHttpServer server;
        const HZFont deja = font(QStringLiteral("DejaVu Sans"), QStringLiteral("deja.zip"));
        server.route("/en/deja.zip", archiveOf(deja, TestHttpServer::Mode::Held));
        rig.settings.setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        auto* list = new ListCardViewController(rig.services, {deja}, &rig.window);
        rig.opener()->openFont(list, deja);
        QTRY_VERIFY(rig.overlay() && rig.overlay()->progress() > 0);
        delete list;
        server.release();
        QTRY_VERIFY(!rig.overlay());
        QVERIFY(rig.opened.isEmpty());  // nowhere to open it
        QCOMPARE(rig.names.value(QStringLiteral("DejaVu Sans")),
                 std::optional<QString>(QStringLiteral("DejaVu Sans")));  // but ready for the next pick
    }

    // The whole window: a font picked in the search downloads slowly; the
    // keyboard stays in the overlay (Tab, Shift+Tab, Space, even focus put
    // on the screen below), and the download ends in the editor, on the
    // search's stack, with the overlay gone.
    void overlayKeepsTheKeyboardUntilTheEditorOpens() {
        AppWindow w;
        QVERIFY(w.show());
        const HZFont picked = w.absentFont();
        QVERIFY(picked.file);
        TestHttpServer server;
        server.route("/en/" + picked.file->toUtf8(), archiveOf(picked, TestHttpServer::Mode::Held));
        w.core.settings().setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        AppDelegate& app = w.app;
        MainWindow* window = w.window;

        app.home()->searchAction();
        NavigationStack* stack = w.libraryStack();
        QTRY_VERIFY(qobject_cast<SearchLibraryViewController*>(stack->topScreen()));
        auto* search = qobject_cast<SearchLibraryViewController*>(stack->topScreen());
        search->textField->setText(*picked.name);
        QTRY_VERIFY(!search->selectedList()->cells().isEmpty());
        HZFontCellTableViewCell* card = search->selectedList()->cells().first();
        // Enter in the field goes to the first card, framed: the keyboard
        // took it there.
        search->textField->setFocus();
        QTest::keyClick(search->textField, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), card);
        QVERIFY(card->showsFocusFrame());
        QTest::keyClick(card, Qt::Key_Return);
        auto* overlay = window->findChild<DownloadingView*>();
        QVERIFY(overlay && overlay->isVisible());
        QTRY_VERIFY(overlay->progress() > 0);

        const auto inOverlay = [overlay] {
            QWidget* f = QApplication::focusWidget();
            return f == overlay || overlay->isAncestorOf(f);
        };
        QVERIFY(inOverlay());
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(inOverlay(), qPrintable(QApplication::focusWidget()->metaObject()->className()));
        }
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QVERIFY(inOverlay());
        }
        // Space where Tab leads from cancel: nothing below moves.
        overlay->cancelButton->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(stack->topScreen(), search);
        QVERIFY(overlay->isVisible());
        // Focus put on a screen below comes back, to where it was.
        QCOMPARE(QApplication::focusWidget(), overlay);
        search->textField->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), overlay);

        server.release();
        QTRY_VERIFY(qobject_cast<FontDetailViewController*>(stack->topScreen()));
        QTRY_VERIFY(!window->findChild<DownloadingView*>());
    }

    // Enter on the focused Retry, in the whole window: the failed download
    // is tried again, saying so, and the editor opens.
    void enterOnRetryTriesAgain() {
        AppWindow w;
        QVERIFY(w.show());
        const HZFont picked = w.absentFont();
        QVERIFY(picked.file);
        TestHttpServer server;
        const QByteArray path = "/en/" + picked.file->toUtf8();
        server.route(path, {503, QByteArray(20000, 'b'), TestHttpServer::Mode::Whole, {}});
        w.core.settings().setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        MainWindow* window = w.window;
        ListCardViewController* list = w.app.home()->listForIndex(0);
        w.app.opener()->openFont(list, picked);
        auto* overlay = window->findChild<DownloadingView*>();
        QVERIFY(overlay);
        QTRY_VERIFY(overlay->isFailed());
        QCOMPARE(overlay->progressLabel->text(), QStringLiteral("0%"));
        QCOMPARE(QApplication::focusWidget(), overlay->retryButton);

        server.route(path, archiveOf(picked, TestHttpServer::Mode::Held));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(server.hits(path), 2);
        QCOMPARE(overlay->statusLabel->text(), qtTrId("download_retrying"));
        QVERIFY(overlay->retryButton->isHidden());
        // A second Enter does not stop the attempt it started.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(overlay->isVisible());
        server.release();
        QTRY_VERIFY(qobject_cast<FontDetailViewController*>(w.libraryStack()->topScreen()));
        QTRY_VERIFY(!window->findChild<DownloadingView*>());
    }

    void cancelIsQuiet() {
        Rig rig;
        TestHttpServer server;
        server.route("/en/deja.zip", {200, QByteArray(200000, 'x'), TestHttpServer::Mode::Stall, {}});
        rig.settings.setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        const HZFont deja = font(QStringLiteral("DejaVu Sans"), QStringLiteral("deja.zip"));
        ListCardViewController list(rig.services, {deja}, &rig.window);
        rig.opener()->openFont(&list, deja);
        QTRY_COMPARE(server.hits("/en/deja.zip"), 1);
        QVERIFY(rig.overlay());
        rig.overlay()->cancelButton->click();
        QTRY_VERIFY(!rig.overlay());
        QTRY_VERIFY(!rig.fetch.hasCurrentDownload());
        QTRY_VERIFY(!rig.idle.on);
        // Whatever the ended transfer had still queued comes through now.
        QCoreApplication::sendPostedEvents();
        QVERIFY(rig.opened.isEmpty());
        QCOMPARE(rig.services.hud->state(), Hud::State::hidden);
        QCOMPARE(QDir(rig.paths.documents()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void badArchiveShowsLoadFontFailed() {
        Rig rig;
        TestHttpServer server;
        server.route("/en/deja.zip", {200,
                                      infoZip({{QStringLiteral("DejaVu Sans.ttf"), readAll(realFontPath())}},
                                              QStringLiteral("nope")),
                                      TestHttpServer::Mode::Whole,
                                      {}});
        rig.settings.setOverride(QString::fromLatin1(settings_keys::fontServerBase), server.base());
        const HZFont deja = font(QStringLiteral("DejaVu Sans"), QStringLiteral("deja.zip"));
        ListCardViewController list(rig.services, {deja}, &rig.window);
        rig.opener()->openFont(&list, deja);
        QTRY_COMPARE(rig.services.hud->state(), Hud::State::error);
        QCOMPARE(rig.services.hud->text(), qtTrId("load_font_failed"));
        QVERIFY(rig.opened.isEmpty());
        QVERIFY(!rig.overlay());
    }
};

COPYBOOK_UI_TEST_MAIN(FontScreensTest)
#include "FontScreensTest.moc"
