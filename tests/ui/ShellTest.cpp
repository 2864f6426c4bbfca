/*
 * Qt Test cases for the app's shell layer. They cover icons, the screenshot service, Enter on
 * buttons, nav bar placement, the router and alerts, the rater, the HUD, escape on stacks,
 * settings rows, desktop fallbacks, accessible names, lazy tabs, window restore, the main open
 * paths and device kind. Helpers in the anonymous namespace supply a desktop that records instead
 * of leaving the app, a bare window with router and alerts, a fixed text measure, and a delegate
 * that answers from the event loop. Full-app tests each build AppServices on a fresh QTemporaryDir
 * so no run sees another's files.
 */
#include "UiTestMain.h"

#include "core/catalog/FontLibraryViewModel.h"
#include "core/platform/Preferences.h"
#include "core/services/AppServices.h"
#include "core/sheet/FontDetailViewModel.h"
#include "core/stores/PencilDraftManager.h"
#include "ui/app/AppDelegate.h"
#include "ui/drafts/PencilDraftListViewController.h"
#include "ui/editor/FontDetailViewController.h"
#include "ui/fonts/FontOpener.h"
#include "ui/fonts/HomeFontsViewController.h"
#include "ui/fonts/ListCardViewController.h"
#include "ui/platform/ScreenshotService.h"
#include "ui/practice/PencilKitViewController.h"
#include "ui/settings/SettingsListViewController.h"
#include "ui/settings/SettingsSections.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/BaseWithNavBarViewController.h"
#include "ui/shell/DesktopServices.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/Hud.h"
#include "ui/shell/Icons.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/NavBarLayout.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/Rater.h"
#include "ui/shell/Router.h"
#include "ui/shell/TabBarController.h"
#include "ui/shell/UiSettings.h"
#include "ui/texts/ContentTableViewCell.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using namespace copybook;
using namespace copybook::ui;

// QTest::addColumn needs its column type registered as a metatype, so navPlacement_data can only
// carry item lists after this declaration.
Q_DECLARE_METATYPE(QList<NavbarItem>)

namespace {

// Remembers what would have left the app.
class FakeDesktop : public DesktopServices {
public:
    // Answer for canSendMail; false by default, so feedback takes the copy-the-address path until
    // a test sets it.
    bool mail = false;
    // Return value of openUrl; setting it to false makes every open report failure while the URL
    // is still recorded.
    bool browser = true;
    // Every URL passed to openUrl, in call order, whether or not it "opened".
    QList<QUrl> opened;
    // Holds only the most recent copied text; each copy overwrites it.
    QString clipboard;
    bool openUrl(const QUrl& url) override {
        opened << url;
        return browser;
    }
    bool canSendMail() override { return mail; }
    void copyToClipboard(const QString& text) override { clipboard = text; }
};

// Smallest window the router and alerts can present into. Members are built in declaration order,
// so device exists before router takes it and router before alerts, which take both. The
// constructor wires the window into device and router before showing it.
struct Shell {
    QWidget window;
    DeviceInfo device;
    Router router{device};
    AlertHelper alerts{router, device};
    Shell() {
        window.resize(1194, 834);
        device.setWindow(&window);
        router.setWindow(&window);
        window.show();
    }
};

// Width function for the layout tests: ten per character, so "edit" measures 40 and
// "content_library" 150, matching the figures in navPlacement_data.
qreal tenPerLetter(const QString& s) { return 10.0 * s.size(); }

// Answers each request later, from the event loop, with what `next` holds.
class LaterPages : public ScreenshotServiceDelegate {
public:
    std::optional<PdfRepresentation> next;
    void generatePdfRepresentation(
        std::function<void(std::optional<PdfRepresentation>)> completion) override {
        // The zero-delay single shot defers the answer until control returns to the event loop.
        // requestFullPage therefore returns while the request is still pending. `page` captures a
        // copy of `next` at request time, so later changes to `next` do not reach this answer.
        QTimer::singleShot(0, [completion = std::move(completion), page = next] { completion(page); });
    }
};

}  // namespace

// Each private slot is a test, and a slot with the _data suffix supplies rows to the slot of the
// same name. Full-app tests build their own AppDelegate over a temporary home.
class ShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A disabled button's icon is the SVG drawn in the translucent colour,
    // pixel for pixel, however that picture was made. The reference is
    // drawn on the same pixels at another size and ratio, so it is a
    // rendition of its own.
    void disabledIconIsTheTranslucentDrawing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        QTest::newRow("tab") << "home2" << QColor(Qt::black);
        QTest::newRow("like") << "archive" << QColor(Qt::black);
        QTest::newRow("coloured") << "nav_search" << QColor(0x20, 0x60, 0xC0);
        // The alpha of 200 here checks that setAlphaF replaces alpha rather than scaling it: faded
        // ends at 0.3 for this row too, not 0.3 × 200/255.
        QTest::newRow("translucent") << "setting_n" << QColor(0, 0, 0, 200);
    }
    void disabledIconIsTheTranslucentDrawing() {
        QFETCH(QString, name);
        QFETCH(QColor, color);
        QVERIFY(Icons::exists(name));
        QColor faded = color;
        faded.setAlphaF(0.3f);
        const int size = 26;
        // Converts both sides to one premultiplied format with ratio 1. The comparison then rests
        // on pixel data, not on how each image was tagged.
        const auto pixels = [](const QPixmap& pixmap) {
            QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(1.0);
            return image;
        };
        const QIcon icon = Icons::icon(name, color, size);
        // Asked at 26 logical pixels and ratio 2, this yields a 52-pixel image. It is compared
        // with a 52-pixel drawing at ratio 1, the "other size and ratio" of the reference.
        const QImage disabled = pixels(icon.pixmap(QSize(size, size), 2.0, QIcon::Disabled));
        QCOMPARE(disabled, pixels(Icons::pixmap(name, size * 2, faded, 1.0)));
        QCOMPARE(pixels(icon.pixmap(QSize(size, size), 2.0, QIcon::Normal)),
                 pixels(Icons::pixmap(name, size * 2, color, 1.0)));
        // Guards against a disabled mode that just returns the normal picture, which would make
        // the comparisons above pass trivially.
        QVERIFY(disabled != pixels(icon.pixmap(QSize(size, size), 2.0, QIcon::Normal)));
    }

    // An answer is either a page or a failure, one per request; no second
    // request is taken while one is pending.
    void screenshotAnswersArriveAsSignals_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("hasPage");
        QTest::addColumn<bool>("ready");
        QTest::newRow("a page") << QByteArray("%PDF-1.4") << true << true;
        QTest::newRow("no page") << QByteArray() << false << false;
        // Unlike "no page", here the delegate does answer, but with empty data. The expected
        // failure shows that empty data counts as no page.
        QTest::newRow("an empty page") << QByteArray() << true << false;
    }
    void screenshotAnswersArriveAsSignals() {
        QFETCH(QByteArray, data);
        QFETCH(bool, hasPage);
        QFETCH(bool, ready);
        ScreenshotService service;
        LaterPages pages;
        if (hasPage) pages.next = PdfRepresentation{data, 2, QRectF(0, 0, 10, 20)};
        service.setDelegate(&pages);
        QSignalSpy readySpy(&service, &ScreenshotService::fullPageReady);
        QSignalSpy failedSpy(&service, &ScreenshotService::fullPageFailed);
        QVERIFY(service.requestFullPage());
        // The first answer is still queued in the event loop, so this second request must be
        // refused.
        QVERIFY(!service.requestFullPage());
        // Waits up to one second for the deferred answer to clear the pending state before
        // counting signals.
        QVERIFY(QTest::qWaitFor([&] { return !service.isPending(); }, 1000));
        QCOMPARE(readySpy.size(), ready ? 1 : 0);
        QCOMPARE(failedSpy.size(), ready ? 0 : 1);
        if (ready) {
            const auto page = readySpy.first().first().value<PdfRepresentation>();
            QCOMPARE(page.data, data);
            QCOMPARE(page.pageIndex, 2);
        }
    }

    // Enter (and the keypad's) presses the focused button as Space does,
    // whatever kind of button and wherever it sits, once the app runs;
    // once per press, not again while the key is held.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("tool button") << QStringLiteral("tool");
        QTest::newRow("push button") << QStringLiteral("push");
        QTest::newRow("check box") << QStringLiteral("check");
        QTest::newRow("a dialog's push button") << QStringLiteral("dialog");
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, kind);
        QTemporaryDir home;
        AppServices core{AppPaths(home.path())};
        // Constructed only to have the app running; the test never uses it directly, and the Enter
        // behaviour under test is expected only while it exists.
        AppDelegate app(core, LaunchOptions{false, QStringLiteral("en")});
        // Owns the top widget; every button below is parented to it and goes with it.
        std::unique_ptr<QWidget> top(kind == QLatin1String("dialog") ? new QDialog : new QWidget);
        QAbstractButton* button = nullptr;
        if (kind == QLatin1String("tool")) {
            auto* b = new QToolButton(top.get());
            b->setText(QStringLiteral("tool"));
            button = b;
        } else if (kind == QLatin1String("check")) {
            button = new QCheckBox(QStringLiteral("check"), top.get());
        } else {
            button = new QPushButton(QStringLiteral("push"), top.get());
        }
        int others = 0;
        if (kind == QLatin1String("dialog")) {
            // The dialog's default button must not take the focused one's Enter.
            auto* other = new QPushButton(QStringLiteral("other"), top.get());
            other->move(0, 40);
            // As the dialog's default button, this one would normally take Return, which is what
            // the others counter watches.
            other->setDefault(true);
            connect(other, &QPushButton::clicked, this, [&others] { ++others; });
        }
        button->setFocusPolicy(Qt::StrongFocus);
        top->show();
        top->activateWindow();
        // Focus and key events only reach the button once its window is active, so the clicks
        // below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(top.get()));
        button->setFocus();
        int clicks = 0;
        connect(button, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
        QTest::keyClick(button, Qt::Key_Return);
        QTRY_COMPARE(clicks, 1);
        // Each click must fully release before the next key is sent. Otherwise a still-down button
        // could swallow the following press.
        QTRY_VERIFY(!button->isDown());
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(clicks, 2);
        QTRY_VERIFY(!button->isDown());
        QTest::keyClick(button, Qt::Key_Space);
        QTRY_COMPARE(clicks, 3);
        // The final true marks the press as auto-repeat, as when the key is held. It must neither
        // push the button down nor click it, so the count stays at 3.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &held);
        QVERIFY(!button->isDown());  // no click on its way
        QCOMPARE(clicks, 3);
        QCOMPARE(others, 0);
    }

    void navPlacement_data() {
        QTest::addColumn<QList<NavbarItem>>("items");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QList<qreal>>("xs");
        QTest::addColumn<qreal>("extent");
        // Bar 1000 wide, texts 10 per letter: "export" 60, "content_library" 150, "edit" 40.
        QTest::newRow("editor's right texts")
            << QList<NavbarItem>{NavbarItem::text("export"), NavbarItem::text("content_library"),
                                 NavbarItem::text("edit")}
            << true << QList<qreal>{1000 - 240 - 60, 1000 - 78 - 150, 1000 - 26 - 40}
            << qreal(26 + 52 + 162 + 72);
        QTest::newRow("two left icons") << QList<NavbarItem>{NavbarItem::back(), NavbarItem::like()} << false
                                        << QList<qreal>{76, 26} << qreal(126);
        QTest::newRow("right icons") << QList<NavbarItem>{NavbarItem::printer(), NavbarItem::draft()} << true
                                     << QList<qreal>{1000 - 76 - 26, 1000 - 26 - 26} << qreal(126);
        QTest::newRow("left text after an icon")
            << QList<NavbarItem>{NavbarItem::text("ok"), NavbarItem::back()} << false << QList<qreal>{76, 26}
            << qreal(76 + 20 + 12);
        // An empty side places nothing but still reports the 26 margin as its extent.
        QTest::newRow("nothing") << QList<NavbarItem>{} << true << QList<qreal>{} << qreal(26);
    }
    void navPlacement() {
        QFETCH(QList<NavbarItem>, items);
        QFETCH(bool, right);
        QFETCH(QList<qreal>, xs);
        QFETCH(qreal, extent);
        const auto side = right ? NavBarLayout::Side::right : NavBarLayout::Side::left;
        const auto placed = NavBarLayout::place(items, side, 1000, tenPerLetter);
        QCOMPARE(placed.frames.size(), xs.size());
        for (qsizetype i = 0; i < xs.size(); ++i) {
            QCOMPARE(placed.frames[i].x(), xs[i]);
            // Right-side frames sit lower (y 32) than left-side ones (y 20), all 26 high.
            QCOMPARE(placed.frames[i].y(), right ? 32.0 : 20.0);
            QCOMPARE(placed.frames[i].height(), 26.0);
        }
        QCOMPARE(placed.extent, extent);
    }

    // Each button reports its own item, wherever it was placed.
    void navButtonsReportTheirItem() {
        BaseWithNavBarViewController screen;
        screen.resize(800, 600);
        screen.rightNavItems = {NavbarItem::text(QStringLiteral("export")),
                                NavbarItem::text(QStringLiteral("edit"))};
        screen.leftNavItems = {NavbarItem::back()};
        screen.addNavButtons(screen.rightNavItems, NavBarLayout::Side::right);
        screen.addNavButtons(screen.leftNavItems, NavBarLayout::Side::left);
        QList<NavbarItem> tapped;
        QObject::connect(&screen, &BaseWithNavBarViewController::navItemTapped, &screen,
                         [&](const NavbarItem& item) { tapped << item; });
        // Two right items give two right buttons, one per item.
        QCOMPARE(screen.rightNavButtons.size(), 2);
        for (QToolButton* b : screen.rightNavButtons) b->click();
        screen.leftNavButtons.first()->click();
        // Buttons are made from the last item to the first.
        QCOMPARE(tapped, (QList<NavbarItem>{NavbarItem::text(QStringLiteral("edit")),
                                            NavbarItem::text(QStringLiteral("export")), NavbarItem::back()}));
        // The first made ("edit") is the rightmost, matching the right-to-left placement checked
        // in navPlacement.
        QVERIFY(screen.rightNavButtons[0]->x() > screen.rightNavButtons[1]->x());
        // The lone back button sits at the left margin of 26, the same figure navPlacement
        // expects.
        QCOMPARE(screen.leftNavButtons[0]->x(), 26);
    }

    void routerPresentsOnTopOfAnAlert() {
        Shell shell;
        // The alert becomes the first entry of the presented chain, so the screen is presented on
        // top of it.
        AlertController* alert = shell.alerts.showAlert(QStringLiteral("t"), QStringLiteral("m"));
        auto* screen = new QWidget;
        QWidget* shown = shell.router.present(screen, false, true, false);
        QCOMPARE(shown, screen);
        QCOMPARE(shell.router.presentedChain(), (QList<QWidget*>{alert, screen}));
        QCOMPARE(shell.router.topScreen(), screen);
        // Drawn above the alert: its frame comes later among the window's children.
        const QObjectList kids = shell.window.children();
        // Sibling widgets later in children() are drawn above earlier ones. Comparing the two
        // frames' positions therefore checks stacking, not just chain order.
        QVERIFY(kids.indexOf(screen->parentWidget()) > kids.indexOf(alert->parentWidget()));
        // Dismissing the alert takes what was presented on it too.
        shell.router.dismiss(alert, false);
        // A single dismiss of the bottom entry must clear the whole chain, screen included.
        QVERIFY(shell.router.presentedChain().isEmpty());
    }

    void routerWithoutWindowStillReturnsTheScreen() {
        DeviceInfo device;
        Router router(device);
        QWidget screen;
        // With no window set, present still hands back the widget it was given but records nothing
        // in the chain.
        QCOMPARE(router.present(&screen, false, false, false), &screen);
        QVERIFY(router.presentedChain().isEmpty());
    }

    void alertCancelIsLastAndDefault() {
        Shell shell;
        int cancelled = 0;
        int extra = 0;
        // One extra action and a cancel handler are passed, so the alert should hold exactly two
        // buttons, the cancel one added after "first".
        AlertController* alert = shell.alerts.showAlert(
            QStringLiteral("t"), {}, AlertAction{QStringLiteral("first"), [&] { ++extra; }}, std::nullopt, {},
            [&] { ++cancelled; });
        QCOMPARE(alert->buttons().size(), 2);
        QCOMPARE(alert->buttons().last()->text(), qtTrId("cancel"));
        QCOMPARE(alert->actions().last().style, AlertAction::Style::cancel);
        QVERIFY(alert->isVisible());  // shown at once, so its buttons are set up
        QVERIFY(alert->buttons().last()->isDefault());
        QVERIFY(!alert->buttons().first()->isDefault());
        // Esc is the cancel button.
        QVERIFY(shell.router.escapeTop());
        QCOMPARE(cancelled, 1);
        QCOMPARE(extra, 0);
        QVERIFY(shell.router.presentedChain().isEmpty());
    }

    void alertGivenCancelTitle() {
        Shell shell;
        AlertController* alert =
            shell.alerts.showAlert({}, {}, std::nullopt, std::nullopt, QStringLiteral("ok"));
        QCOMPARE(alert->buttons().size(), 1);
        QCOMPARE(alert->buttons().first()->text(), QStringLiteral("ok"));
    }

    void raterAsksOncePerRun() {
        Shell shell;
        FakeDesktop desktop;
        Rater rater(shell.alerts, desktop, QStringLiteral("https://store.example/review/"),
                    QStringLiteral("42"));
        // Two requests in a row must produce only one rating alert for this Rater.
        rater.requestRating();
        rater.requestRating();
        QTRY_COMPARE(shell.router.presentedChain().size(), 1);
        // A second request would have been queued behind the first.
        QCoreApplication::processEvents();
        QCOMPARE(shell.router.presentedChain().size(), 1);
        auto* alert = qobject_cast<AlertController*>(shell.router.presentedChain().first());
        QVERIFY(alert);
        // The first button opens the review page: the base address, then the id "42", then the
        // fixed query "?mt=8&action=write-review".
        alert->trigger(0);
        QCOMPARE(
            desktop.opened,
            (QList<QUrl>{QUrl(QStringLiteral("https://store.example/review/42?mt=8&action=write-review"))}));
        // A new run (a new Rater) may ask again.
        Rater next(shell.alerts, desktop, QStringLiteral("https://store.example/review/"),
                   QStringLiteral("42"));
        // Whether a Rater has asked is kept per instance, so a new one starts unasked.
        QVERIFY(!next.hasRequested());
    }

    void hudMessageLeavesWithinBounds() {
        QWidget window;
        window.resize(400, 400);
        window.show();
        Hud hud(&window);
        SingleShotTimer& time = hud.dismissTimer();
        // Puts the dismiss timer on manual time: it only moves when advance is called, which makes
        // the boundary checks below exact.
        time.runOnManualTime();
        hud.showSuccess(QStringLiteral("Copied"));
        time.advance(Hud::kMinMs - 1);
        QCOMPARE(hud.state(), Hud::State::success);
        QVERIFY(hud.isVisible());
        // Total elapsed is now exactly kMaxMs, so a short message must be gone by the maximum.
        time.advance(Hud::kMaxMs - Hud::kMinMs + 1);
        QCOMPARE(hud.state(), Hud::State::hidden);
        QVERIFY(!hud.isVisible());
        // A long message stays the longest, and no longer.
        hud.showError(QString(200, QLatin1Char('x')));
        // A 200-character message is still shown one millisecond before kMaxMs and hidden at
        // kMaxMs itself.
        time.advance(Hud::kMaxMs - 1);
        QCOMPARE(hud.state(), Hud::State::error);
        time.advance(1);
        QCOMPARE(hud.state(), Hud::State::hidden);
        // A message shown over another gets its own time.
        hud.showText(QStringLiteral("One"));
        time.advance(Hud::kMinMs - 100);
        hud.showText(QStringLiteral("Two"));
        // Since "One" appeared, 2×kMinMs−101 ms have passed. "Two" is still shown because its
        // timer restarted when it replaced "One".
        time.advance(Hud::kMinMs - 1);
        QCOMPARE(hud.text(), QStringLiteral("Two"));
        hud.showBusy();
        // Ten times the maximum passes with no change: busy has no timeout.
        time.advance(Hud::kMaxMs * 10);
        QCOMPARE(hud.state(), Hud::State::busy);  // busy stays until dismissed
    }

    void escPopsThenStopsAtTheRoot() {
        auto* root = new BaseViewController;
        NavigationStack stack(root);
        stack.resize(400, 400);
        stack.show();
        auto* pushed = new BaseViewController;
        // The pushed screen asks to hide the bottom bar. This is the push shape that escape must
        // still pop.
        pushed->setHidesBottomBarWhenPushed(true);
        stack.push(pushed, false);
        QCOMPARE(stack.depth(), 2);
        QVERIFY(stack.handleEscape());
        // handleEscape reports the pop at once, but the depth may change only later, hence the
        // retrying compare.
        QTRY_COMPARE(stack.depth(), 1);
        // At the root there is nothing to pop, so escape reports it was not handled.
        QVERIFY(!stack.handleEscape());
    }

    void settingsSections_data() {
        QTest::addColumn<bool>("recommend");
        QTest::newRow("recommended apps configured") << true;
        QTest::newRow("none configured") << false;
    }
    void settingsSections() {
        QFETCH(bool, recommend);
        UiSettings s;
        if (recommend) {
            // Both store addresses are set together. The recommended-apps section is expected
            // first only in this row.
            s.versebrookAddress = QStringLiteral("https://store.example/versebrook");
            s.inkhavenAddress = QStringLiteral("https://store.example/inkhaven");
        }
        const QList<SettingsSection> sections = SettingsSection::sections(s);
        QList<QList<Settings>> rows;
        for (const auto& section : sections) rows << section.settings;
        QList<QList<Settings>> expected;
        if (recommend) expected << QList<Settings>{Settings::versebrookApp, Settings::inkhavenApp};
        expected << QList<Settings>{Settings::shareFriends, Settings::rateUs, Settings::feedback}
                 << QList<Settings>{Settings::privacyPolicy, Settings::userOfTerm}
                 << QList<Settings>{Settings::preferences, Settings::about};
        QCOMPARE(rows, expected);
        // Recommended-app rows are taller, 60, than the standard rows, 48.
        QCOMPARE(SettingsSection::rowHeight(Settings::inkhavenApp), 60);
        QCOMPARE(SettingsSection::rowHeight(Settings::feedback), 48);
    }

    void feedbackWithoutMailCopiesExactlyTheAddress() {
        auto desktop = std::make_unique<FakeDesktop>();
        FakeDesktop* fake = desktop.get();
        QTemporaryDir home;
        AppServices core{AppPaths(home.path())};
        // The fake desktop is moved into the app, and `fake` keeps a raw pointer to it. That
        // pointer is valid while `app` lives, which covers the whole test.
        AppDelegate app(core, LaunchOptions{false, QStringLiteral("en")}, std::move(desktop));
        app.window()->show();
        const QString address = app.services().settings->feedbackMail;
        QVERIFY(!address.isEmpty());
        app.settings()->select(Settings::feedback);
        auto* alert = qobject_cast<AlertController*>(app.services().router->topScreen());
        QVERIFY(alert);
        // With mail unavailable (the fake's default), the alert's message ends with ": " and the
        // feedback address. Its first button copies that address.
        QVERIFY(alert->message().endsWith(QStringLiteral(": ") + address));
        QCOMPARE(alert->buttons().size(), 2);
        alert->trigger(0);
        QCOMPARE(fake->clipboard, address);
        // The copy is confirmed through the shared HUD showing success.
        QCOMPARE(app.services().hud->state(), Hud::State::success);

        // With mail available, the same row opens a mailto URL instead. Its path is the address,
        // and its query holds the subject from feedbackSubject (app name directly followed by
        // "feedback").
        fake->mail = true;
        app.settings()->select(Settings::feedback);
        QCOMPARE(fake->opened.size(), 1);
        QCOMPARE(fake->opened.first().scheme(), QStringLiteral("mailto"));
        QCOMPARE(fake->opened.first().path(), address);
        QVERIFY(fake->opened.first()
                    .query(QUrl::FullyDecoded)
                    .contains(qtTrId("app_name") + QStringLiteral("feedback")));
    }

    // Without a browser a page the user asked for is not silently dropped:
    // an alert says so and copies the address on request.
    void pageWithoutABrowserOffersItsAddress_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("rate") << int(Settings::rateUs);
        QTest::newRow("the app's page from share") << int(Settings::shareFriends);
    }
    void pageWithoutABrowserOffersItsAddress() {
        QFETCH(int, row);
        auto desktop = std::make_unique<FakeDesktop>();
        FakeDesktop* fake = desktop.get();
        // Every open now reports failure, yet the fake still records the URL. This lets the test
        // read back which address the app tried.
        fake->browser = false;
        QTemporaryDir home;
        AppServices core{AppPaths(home.path())};
        AppDelegate app(core, LaunchOptions{false, QStringLiteral("en")}, std::move(desktop));
        app.window()->show();
        app.settings()->select(Settings(row));
        // Sharing first shows a sheet. Its "open link" button is found by its translated text,
        // since its position is not fixed here.
        if (Settings(row) == Settings::shareFriends) {
            auto* sheet = qobject_cast<AlertController*>(app.services().router->topScreen());
            QVERIFY(sheet);
            int open = -1;
            for (int i = 0; i < sheet->buttons().size(); ++i)
                if (sheet->buttons()[i]->text() == qtTrId("open_link")) open = i;
            QVERIFY(open >= 0);
            sheet->trigger(open);
        }
        QCOMPARE(fake->opened.size(), 1);
        auto* alert = qobject_cast<AlertController*>(app.services().router->topScreen());
        QVERIFY(alert);
        QCOMPARE(alert->title(), qtTrId("open_failed_title"));
        const QString address = fake->opened.first().toString();
        // The failure alert names the exact address that was attempted, and its first button
        // copies that same string.
        QVERIFY(alert->message().contains(address));
        QCOMPARE(alert->buttons().first()->text(), QStringLiteral("Copy address"));
        alert->trigger(0);
        QCOMPARE(fake->clipboard, address);
        QCOMPARE(app.services().hud->state(), Hud::State::success);
    }

    // What a screen reader says is a word in the interface's language, not
    // an icon's asset name or a colour code: every named widget on the
    // three tabs, the editor and the text library.
    void accessibleNamesAreWords() {
        QTemporaryDir home;
        AppServices core{AppPaths(home.path())};
        AppDelegate app(core, LaunchOptions{false, QStringLiteral("en")}, std::make_unique<FakeDesktop>());
        app.window()->show();
        // Flags a name that is a six-digit "#" colour code or all-lowercase words joined by
        // underscores, such as "nav_search" or "home2". A single lowercase word like "edit"
        // matches too, while capitalised text such as "Home" or any text with spaces does not.
        const QRegularExpression identifier(QStringLiteral("^(#[0-9a-fA-F]{6}|[a-z0-9]+(_[a-z0-9]+)*)$"));
        QStringList bad;
        // Walks every widget under the main window at the moment it runs. It is called after each
        // screen change, so hidden screens made earlier are swept again.
        const auto sweep = [&] {
            for (QWidget* w : app.window()->findChildren<QWidget*>()) {
                const QString name = w->accessibleName();
                if (!name.isEmpty() && identifier.match(name).hasMatch())
                    bad << QStringLiteral("%1 \"%2\"")
                               .arg(QString::fromLatin1(w->metaObject()->className()), name);
            }
        };
        for (int tab = 0; tab < 3; ++tab) {
            app.window()->tabs()->setSelectedIndex(tab);
            sweep();
        }
        app.window()->tabs()->setSelectedIndex(0);
        // The editor is built on the first cached catalogue font and pushed onto the first tab's
        // stack, as opening a font would do.
        auto* editor = new FontDetailViewController(core.fontCatalogue().cache.value(0), app.services(),
                                                    app.editorServices());
        app.window()->tabs()->stack(0)->push(editor, false);
        QTRY_VERIFY(editor->isLoaded());
        sweep();
        editor->openTextLibrary();
        // The text library is treated as open once any of its cells exists.
        QTRY_VERIFY(app.window()->findChild<ContentTableViewCell*>());
        sweep();
        // Repeated sweeps see the same widgets again, so duplicates are removed before reporting.
        bad.removeDuplicates();
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QStringLiteral(", "))));
    }

    // The start makes the screens of the tab it shows; each other tab's
    // screen is made once, when the tab is first selected or asked for, and
    // the tab then shows that screen.
    void tabsAreMadeWhenFirstShown() {
        QTemporaryDir home;
        AppServices core{AppPaths(home.path())};
        AppDelegate app(core, LaunchOptions{false, QStringLiteral("en")});
        app.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        TabBarController* tabs = app.window()->tabs();
        QCOMPARE(tabs->selectedIndex(), 0);
        QCOMPARE(tabs->stack(0)->rootScreen(), app.home());
        // At start only the home tab's screen exists; neither other tab's root screen has been
        // made.
        QVERIFY(!app.window()->findChild<PencilDraftListViewController*>());
        QVERIFY(!app.window()->findChild<SettingsListViewController*>());

        // Selecting through the tab bar's own index must make the drafts screen on the spot, since
        // it is looked up immediately after.
        tabs->tabBar()->setCurrentIndex(1);
        auto* drafts = app.window()->findChild<PencilDraftListViewController*>();
        QVERIFY(drafts);
        QCOMPARE(tabs->stack(1)->rootScreen(), drafts);
        QTRY_VERIFY(drafts->isVisible());
        QVERIFY(!app.home()->isVisible());
        QVERIFY(!app.window()->findChild<SettingsListViewController*>());

        // Asking for the settings screen makes it and installs it as tab 2's root without
        // selecting the tab, so it stays hidden.
        SettingsListViewController* settings = app.settings();
        QVERIFY(settings);
        QCOMPARE(tabs->stack(2)->rootScreen(), settings);
        QVERIFY(!settings->isVisible());
        tabs->setSelectedIndex(2);
        QTRY_VERIFY(settings->isVisible());
        tabs->setSelectedIndex(1);
        QTRY_VERIFY(drafts->isVisible());
        // Switching back and forth must not make second copies of either screen.
        QCOMPARE(app.window()->findChildren<PencilDraftListViewController*>().size(), 1);
        QCOMPARE(app.window()->findChildren<SettingsListViewController*>().size(), 1);

        // Made later, a screen still comes before the bar in the focus
        // chain, as the first tab's screen does.
        const QList<QToolButton*> buttons = tabs->tabBar()->buttons();
        QVERIFY(!buttons.isEmpty());
        for (QWidget* screen : {static_cast<QWidget*>(app.home()), static_cast<QWidget*>(drafts),
                                static_cast<QWidget*>(settings)}) {
            bool barSeen = false;
            int focusable = 0;
            // Walks the focus chain once round from the window. Every focusable widget inside the
            // screen must come before the first tab button is reached.
            for (QWidget* w = app.window()->nextInFocusChain(); w != app.window();
                 w = w->nextInFocusChain()) {
                if (w == buttons.first()) barSeen = true;
                if (screen->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus) {
                    ++focusable;
                    QVERIFY2(!barSeen, qPrintable(QString::fromLatin1(screen->metaObject()->className())));
                }
            }
            // Guards against a screen with no focusable widget, which would pass the ordering
            // check vacuously.
            QVERIFY(focusable > 0);
        }
    }

    // Size and tab come back at the next start on the same home; a stored
    // size below the window's minimum falls back to the default.
    void windowSizeAndTabRestored() {
        QTemporaryDir home;
        const QSize size(700, 520);
        {
            AppServices core{AppPaths(home.path())};
            AppDelegate app(core, LaunchOptions{false, QStringLiteral("en")});
            app.window()->show();
            app.window()->resize(size);
            app.window()->tabs()->setSelectedIndex(2);
            app.window()->close();
        }
        {
            AppServices core{AppPaths(home.path())};
            AppDelegate app(core, LaunchOptions{false, QStringLiteral("en")});
            // The second run, on the same home, must restore both the size and the selected tab.
            QCOMPARE(app.window()->size(), size);
            QCOMPARE(app.window()->tabs()->selectedIndex(), 2);
            // Writes a size far below any minimum directly into preferences, for the third run to
            // read.
            core.preferences().setValue(QStringLiteral("window/size"), QSize(10, 10));
        }
        AppServices core{AppPaths(home.path())};
        AppDelegate app(core, LaunchOptions{false, QStringLiteral("en")});
        // The third run must not apply the undersized value, so each side is at least the window's
        // minimum.
        QVERIFY(app.window()->width() >= app.window()->minimumWidth());
        QVERIFY(app.window()->height() >= app.window()->minimumHeight());
    }

    // The whole path a user takes: a font from the library opens the sheet
    // editor on the tab's stack, and its practice opens the canvas over it.
    void libraryOpensTheEditorWhosePracticeOpensTheCanvas() {
        QTemporaryDir home;
        AppServices core{AppPaths(home.path())};
        AppDelegate app(core, LaunchOptions{false, QStringLiteral("en")});
        app.window()->show();
        ListCardViewController* list = app.home()->listForIndex(0);
        // Home's first list must hold at least one font for the path to begin.
        QVERIFY(list && !list->data.isEmpty());
        app.opener()->openFont(list, list->data.first());
        NavigationStack* stack = app.window()->tabs()->stack(0);
        // Opening may finish after this call returns, so the test waits for the editor to become
        // the stack's top screen.
        QTRY_VERIFY(qobject_cast<FontDetailViewController*>(stack->topScreen()));
        auto* editor = qobject_cast<FontDetailViewController*>(stack->topScreen());
        // The editor is loaded with the font that was opened.
        QCOMPARE(editor->viewModel()->bookConfig().font.name, list->data.first().name);
        // The editor's own path to this signal is its screen test's; here, that
        // the app answers it.
        Q_EMIT editor->practiceRequested(ModeType::mh, editor->viewModel()->bookConfig());
        // The canvas screen appearing anywhere under the main window counts as the practice being
        // opened.
        QTRY_VERIFY(app.window()->findChild<PencilKitViewController*>());
    }

    // A draft chosen on the drafts tab opens the canvas on it, in its mode.
    void draftsTabOpensTheDraftsPractice() {
        QTemporaryDir home;
        AppServices core{AppPaths(home.path())};
        PencilDraft copying;
        copying.title = QStringLiteral("Copying");
        copying.timestamp = 1765765700.5;
        copying.fileName = PencilDraft::drawingFileName(*copying.timestamp);
        copying.imageFileName = PencilDraft::imageFileNameFor(*copying.fileName);
        // Stored mode 1 is expected to open the canvas in ModeType::lm.
        copying.mode = 1;
        copying.book = BookConfig{};
        // The draft is stored before the app is built, so the drafts tab must find it on its own
        // load.
        core.drafts().addDraft(copying);
        AppDelegate app(core, LaunchOptions{false, QStringLiteral("en")});
        app.window()->show();
        auto* drafts =
            qobject_cast<PencilDraftListViewController*>(app.window()->tabs()->stack(1)->topScreen());
        QVERIFY(drafts);
        // The drafts list fills asynchronously, so the test waits for its single entry.
        QTRY_COMPARE(drafts->data().size(), 1);
        QVERIFY(!app.window()->findChild<PencilKitViewController*>());
        drafts->openDraft(0);
        QTRY_VERIFY(app.window()->findChild<PencilKitViewController*>());
        auto* screen = app.window()->findChild<PencilKitViewController*>();
        QCOMPARE(screen->modeType(), ModeType::lm);
        // The canvas receives the draft as read back from the store, not the local value built
        // above.
        QCOMPARE(screen->draft(), std::optional<PencilDraft>(core.drafts().list().first()));
    }

    void feedbackSubjectHasNoSeparator() {
        // The app name and "feedback" are joined with nothing between: "A" gives "Afeedback".
        QCOMPARE(feedbackSubject(QStringLiteral("A")), QStringLiteral("Afeedback"));
    }

    void policyAddressByLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("simplified") << "zh-Hans-CN"
                                    << "zh";
        // A Chinese tag picks "zh" whether the separator is a hyphen or an underscore, and
        // whatever script or region follows.
        QTest::newRow("traditional") << "zh_TW"
                                     << "zh";
        // Any non-Chinese language gets the other address.
        QTest::newRow("english") << "en-GB"
                                 << "other";
    }
    void policyAddressByLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(UiSettings::pick(language, QStringLiteral("other"), QStringLiteral("zh")), expected);
    }

    void deviceKindFromTheShorterSide_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("forcePhone");
        QTest::addColumn<bool>("pad");
        // The same size in landscape and portrait both count as pad, so orientation alone does not
        // decide.
        QTest::newRow("tablet") << QSize(1194, 834) << false << true;
        QTest::newRow("tablet portrait") << QSize(834, 1194) << false << true;
        // A shorter side of 599 is too narrow to count as pad, even though the window is tall.
        QTest::newRow("narrow window") << QSize(599, 1000) << false << false;
        // forcePhone makes the device report non-pad even at a size that otherwise counts as pad.
        QTest::newRow("phone asked for") << QSize(1194, 834) << true << false;
    }
    void deviceKindFromTheShorterSide() {
        QFETCH(QSize, size);
        QFETCH(bool, forcePhone);
        QFETCH(bool, pad);
        QWidget window;
        window.resize(size);
        DeviceInfo device(forcePhone);
        device.setWindow(&window);
        QCOMPARE(device.isPad(), pad);
    }
};

COPYBOOK_UI_TEST_MAIN(ShellTest)
#include "ShellTest.moc"
