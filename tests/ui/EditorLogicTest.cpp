/*
 * Unit tests for the editor's non-visual logic, each test building its object directly and
 * checking the numbers it returns: pinch and Ctrl+wheel zoom steps, preview and tab-bar geometry,
 * the fixed tab order, full-screen wake locking, the D-Bus screen saver inhibitor and the capped
 * JSON-lines usage log. The D-Bus test starts a private dbus-daemon and serves FakeScreenSaver
 * from a second thread, so the inhibitor's blocking calls can be answered. Test rows come from the
 * paired _data slots through QFETCH.
 */
#include "EditorRig.h"
#include "UiTestMain.h"

#include "core/platform/UsageEventLog.h"
#include "ui/editor/DetailTabbarLayout.h"
#include "ui/editor/FullScreenToggle.h"
#include "ui/editor/PinchZoom.h"
#include "ui/editor/PreviewLayout.h"
#include "ui/editor/TabbarType.h"
#include "ui/platform/IdleInhibitor.h"
#include "ui/platform/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

using namespace copybook;
using namespace copybook::ui;

using test::CountingInhibitor;

// A stand-in for the desktop's screen saver, on a bus of the test's own.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    // Counts Inhibit calls not yet matched by an UnInhibit with the current cookie; atomic because
    // the slots run on the service thread while the test reads it from the main thread.
    QAtomicInt active;
    QAtomicInt lastCookie;
public Q_SLOTS:
    // Each call bumps the count and the cookie, so the first cookie handed out is 1 + 41 = 42, the
    // next 43.
    uint Inhibit(const QString&, const QString&) {
        active.ref();
        lastCookie.fetchAndAddRelaxed(1);
        return uint(lastCookie.loadRelaxed() + 41);
    }
    // Only the newest cookie releases: an UnInhibit carrying an older one leaves active unchanged,
    // so a test expecting 0 proves the inhibitor sent back the cookie it last got.
    void UnInhibit(uint cookie) {
        if (cookie == uint(lastCookie.loadRelaxed() + 41)) active.deref();
    }
};

class EditorLogicTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pinchStepsEveryTenPercent();
    void pinchAtTheBoundsGivesOnlyTheHeavyImpact_data();
    void pinchAtTheBoundsGivesOnlyTheHeavyImpact();
    void ctrlWheelStepsPerNotch();
    void previewLayout_data();
    void previewLayout();
    void fullScreenKeepsTheScreenAwakeUntilLeft();
    void sixTabsInTheirFixedOrder();
    void tabbarSizes_data();
    void tabbarSizes();
    void screenSaverInhibitOverDBus();
    void screenSaverWithoutABusDoesNothing();
    void usageEventsAreJsonLines();
};

void EditorLogicTest::pinchStepsEveryTenPercent() {
    PinchZoom zoom;
    zoom.begin();
    double size = 56;
    QList<double> sizes;
    // Pinching out slowly, 2 % per report.
    for (int i = 0; i < 12; ++i) {
        // Every step here moves the size by one point, so 56 becomes 57, then 58.
        const PinchZoom::Step step = zoom.change(1.02, size);
        if (step.kind == PinchZoom::Step::Kind::changed) {
            size = step.size;
            sizes << size;
        }
        // Sizes 56 to 58 lie well inside the bounds, so no report may hit them.
        QVERIFY(step.kind != PinchZoom::Step::Kind::atBound);
    }
    // 1.02^5 = 1.104 passes 1.1; the scale then starts again at 1.
    QCOMPARE(sizes, (QList<double>{57, 58}));
    // Pinching in.
    zoom.begin();
    // The loop relies on a default Step having kind none.
    PinchZoom::Step step;
    // begin() dropped the leftover 1.02^2, so the scale starts at 1: 0.96^2 = 0.9216 is not yet a
    // tenth in, 0.96^3 ≈ 0.885 is, so the third report gives the step.
    for (int i = 0; i < 3 && step.kind == PinchZoom::Step::Kind::none; ++i) step = zoom.change(0.96, size);
    QCOMPARE(step.kind, PinchZoom::Step::Kind::changed);
    QCOMPARE(step.size, 57.0);
}

void EditorLogicTest::pinchAtTheBoundsGivesOnlyTheHeavyImpact_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("kind");
    // The rows put the bounds at 1 and 300: a pinch past a tenth at a bound reports atBound, one
    // point inside it still changes, and moving away from a bound is allowed.
    QTest::newRow("300 outward") << 300.0 << 1.2 << int(PinchZoom::Step::Kind::atBound);
    QTest::newRow("299 outward") << 299.0 << 1.2 << int(PinchZoom::Step::Kind::changed);
    QTest::newRow("1 inward") << 1.0 << 0.8 << int(PinchZoom::Step::Kind::atBound);
    QTest::newRow("2 inward") << 2.0 << 0.8 << int(PinchZoom::Step::Kind::changed);
    QTest::newRow("300 inward") << 300.0 << 0.8 << int(PinchZoom::Step::Kind::changed);
}

void EditorLogicTest::pinchAtTheBoundsGivesOnlyTheHeavyImpact() {
    QFETCH(double, size);
    QFETCH(double, factor);
    QFETCH(int, kind);
    PinchZoom zoom;
    zoom.begin();
    const PinchZoom::Step step = zoom.change(factor, size);
    QCOMPARE(int(step.kind), kind);
    // At a bound the size comes back unchanged.
    if (step.kind == PinchZoom::Step::Kind::atBound) QCOMPARE(step.size, size);
    // Either way the accumulated scale starts again.
    QCOMPARE(zoom.scaleValue(), 1.0);
}

void EditorLogicTest::ctrlWheelStepsPerNotch() {
    PinchZoom zoom;
    double size = 90;
    // A touchpad's small deltas add up to one notch.
    QCOMPARE(zoom.wheel(40, size).kind, PinchZoom::Step::Kind::none);
    QCOMPARE(zoom.wheel(40, size).kind, PinchZoom::Step::Kind::none);
    PinchZoom::Step step = zoom.wheel(40, size);
    QCOMPARE(step.kind, PinchZoom::Step::Kind::changed);
    QCOMPARE(step.size, 91.0);
    // Half a notch out and half back and forth make no step.
    QCOMPARE(zoom.wheel(60, size).kind, PinchZoom::Step::Kind::none);
    QCOMPARE(zoom.wheel(-60, size).kind, PinchZoom::Step::Kind::none);
    QCOMPARE(zoom.wheel(60, size).kind, PinchZoom::Step::Kind::none);
    // Two notches in one event: one step now, the second on the next call.
    step = zoom.wheel(-240, size);
    QCOMPARE(step.size, 89.0);
    // A zero delta still drains a notch held back from the previous event; the call after that has
    // nothing left.
    step = zoom.wheel(0, step.size);
    QCOMPARE(step.size, 88.0);
    QCOMPARE(zoom.wheel(0, step.size).kind, PinchZoom::Step::Kind::none);
    // A full notch outward at the upper bound of 300 reports atBound.
    QCOMPARE(zoom.wheel(120, 300).kind, PinchZoom::Step::Kind::atBound);
}

void EditorLogicTest::previewLayout_data() {
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<QMarginsF>("safe");
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<double>("sheetWidth");
    QTest::addColumn<double>("scale");

    // Top and bottom safe-area insets; the rows' rects show 124 taken above the frame and 68 below
    // it, besides the insets.
    const QMarginsF pad(0, 24, 0, 20);
    // Landscape tablet: y = 24 + 124 = 148, height = 834 - 68 - 20 - 24 - 124 = 598.
    QTest::newRow("tablet landscape") << QSizeF(1194, 834) << pad << true << false
                                      << QRectF(0, 148, 1194, 834 - 68 - 20 - 24 - 124) << 1194.0 << 1.0;
    // On a tablet the sheet is laid out at the long side, 1194, in both orientations and scaled
    // down to fit: 834 / 1194 ≈ 0.70 in portrait.
    QTest::newRow("tablet portrait") << QSizeF(834, 1194) << pad << true << false
                                     << QRectF(0, 148, 834, 1194 - 68 - 20 - 24 - 124) << 1194.0
                                     << 834.0 / 1194.0;
    // Full screen drops the 124 and 68 bands and the bottom inset; the tablet frame keeps the top
    // inset as its y but the whole screen height.
    QTest::newRow("tablet portrait full")
        << QSizeF(834, 1194) << pad << true << true << QRectF(0, 24, 834, 1194) << 1194.0 << 834.0 / 1194.0;
    QTest::newRow("tablet landscape full")
        << QSizeF(1194, 834) << pad << true << true << QRectF(0, 24, 1194, 834) << 1194.0 << 1.0;
    const QMarginsF phone(0, 47, 0, 34);
    // On a phone the sheet is the screen width at scale 1; y = 47 + 124 = 171, height = 844 - 68 -
    // 34 - 47 - 124 = 571.
    QTest::newRow("phone") << QSizeF(390, 844) << phone << false << false
                           << QRectF(0, 47 + 124, 390, 844 - 68 - 34 - 47 - 124) << 390.0 << 1.0;
    QTest::newRow("phone full") << QSizeF(390, 844) << phone << false << true
                                << QRectF(0, 47, 390, 844 - 34 - 47) << 390.0 << 1.0;
}

void EditorLogicTest::previewLayout() {
    QFETCH(QSizeF, screen);
    QFETCH(QMarginsF, safe);
    QFETCH(bool, tablet);
    QFETCH(bool, full);
    QFETCH(QRectF, frame);
    QFETCH(double, sheetWidth);
    QFETCH(double, scale);
    const PreviewLayout layout = PreviewLayout::compute(screen, safe, tablet, full);
    QCOMPARE(layout.frame, frame);
    QCOMPARE(layout.sheetWidth, sheetWidth);
    QCOMPARE(layout.scale, scale);
    // The scaled sheet exactly fills the preview's width.
    QCOMPARE(layout.sheetWidth * layout.scale, frame.width());
}

void EditorLogicTest::fullScreenKeepsTheScreenAwakeUntilLeft() {
    CountingInhibitor inhibitor;
    {
        FullScreenToggle toggle(&inhibitor);
        // toggle() returns the state it switched to; entering takes the wake lock.
        QVERIFY(toggle.toggle());
        QVERIFY(inhibitor.isInhibited());
        QVERIFY(!toggle.toggle());
        QVERIFY(!inhibitor.isInhibited());
        QCOMPARE(inhibitor.releases, 1);
        // set() to the state already held must not touch the inhibitor, or releases would reach 2
        // here.
        toggle.set(false);  // already out: nothing to release
        QCOMPARE(inhibitor.releases, 1);
        toggle.toggle();
        QCOMPARE(inhibitor.inhibits, 2);
    }
    // The editor went away while full screen.
    QVERIFY(!inhibitor.isInhibited());
    // Destroying the toggle while full screen releases the lock it held, giving the second
    // release.
    QCOMPARE(inhibitor.releases, 2);
}

void EditorLogicTest::sixTabsInTheirFixedOrder() {
    // The sheet's six, then the worksheet's own.
    const QList<TabbarType> expected{TabbarType::color,     TabbarType::lineType,   TabbarType::textSize,
                                     TabbarType::rowHeight, TabbarType::textOffset, TabbarType::unsymbol,
                                     TabbarType::worksheet};
    QCOMPARE(shownTabs(), expected);
    QVERIFY(!shownTabs().contains(TabbarType::weight));
    // Checks the tab's translation key and icon name, not a displayed title.
    QCOMPARE(titleKey(TabbarType::unsymbol), QStringLiteral("remove_symbol"));
    QCOMPARE(iconName(TabbarType::lineType), QStringLiteral("element3"));
}

void EditorLogicTest::tabbarSizes_data() {
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<QSizeF>("item");
    QTest::addColumn<double>("stripWidth");
    QTest::addColumn<double>("stripX");
    // A tablet tab is 80 wide, six make a 480 strip, centred: (1194 - 480) / 2 = 357, and (834 -
    // 480) / 2 = 177 in portrait.
    QTest::newRow("tablet landscape") << QSizeF(1194, 834) << true << QSizeF(80, 56) << 480.0 << 357.0;
    QTest::newRow("tablet portrait") << QSizeF(834, 1194) << true << QSizeF(80, 56) << 480.0 << 177.0;
    // A narrow tablet: the short side shared by the six tabs.
    QTest::newRow("small tablet") << QSizeF(900, 420) << true << QSizeF(70, 56) << 420.0 << 240.0;
    // A phone fits 5.5 tabs across the screen, so the strip of six is half a tab wider than the
    // screen and starts at x = 0.
    QTest::newRow("phone") << QSizeF(390, 844) << false << QSizeF(390 / 5.5, 56) << 6 * 390 / 5.5 << 0.0;
}

void EditorLogicTest::tabbarSizes() {
    QFETCH(QSizeF, screen);
    QFETCH(bool, tablet);
    QFETCH(QSizeF, item);
    QFETCH(double, stripWidth);
    QFETCH(double, stripX);
    // Called with six tabs for every row; the bar height comes out as 88 in each.
    const DetailTabbarLayout layout = DetailTabbarLayout::compute(screen, 20, tablet, 6);
    QCOMPARE(layout.itemSize, item);
    QCOMPARE(layout.stripWidth, stripWidth);
    QCOMPARE(layout.stripX, stripX);
    QCOMPARE(layout.barHeight, 88.0);
}

void EditorLogicTest::screenSaverInhibitOverDBus() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    // Skipped rather than failed where no daemon is installed, so the other tests still run.
    if (daemon.isEmpty()) QSKIP("dbus-daemon is not installed");
    QProcess bus;
    bus.start(daemon,
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QVERIFY(bus.waitForStarted());
    // The daemon prints its address as the first stdout line; this waits up to five seconds for
    // it.
    QVERIFY(bus.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    QVERIFY(!address.isEmpty());
    {
        // Two named connections to the same private bus, one for the service and one for the app,
        // so the inhibitor makes real calls between them.
        QDBusConnection serviceSide = QDBusConnection::connectToBus(address, QStringLiteral("screensaver"));
        QDBusConnection appSide = QDBusConnection::connectToBus(address, QStringLiteral("app"));
        QVERIFY(serviceSide.isConnected() && appSide.isConnected());

        // Nothing owns the service name yet, so the call fails and the inhibitor must stay
        // uninhibited.
        ScreenSaverInhibitor before(appSide);
        before.inhibit(QStringLiteral("no service yet"));
        QVERIFY(!before.isInhibited());

        // The service answers from its own thread: the inhibitor's calls block.
        QThread serviceThread;
        FakeScreenSaver saver;
        // QtDBus delivers the call to the object's own thread; if the saver lived on the test
        // thread, which is blocked in the inhibitor's call, it could not answer.
        saver.moveToThread(&serviceThread);
        serviceThread.start();
        QVERIFY(serviceSide.registerObject(QString::fromLatin1(ScreenSaverInhibitor::kPath), &saver,
                                           QDBusConnection::ExportAllSlots));
        QVERIFY(serviceSide.registerService(QString::fromLatin1(ScreenSaverInhibitor::kService)));
        {
            ScreenSaverInhibitor inhibitor(appSide);
            inhibitor.inhibit(QStringLiteral("full screen"));
            QVERIFY(inhibitor.isInhibited());
            // A second inhibit while already inhibited must not reach the service, so active stays
            // 1.
            inhibitor.inhibit(QStringLiteral("again"));
            QCOMPARE(saver.active.loadRelaxed(), 1);
            inhibitor.release();
            QVERIFY(!inhibitor.isInhibited());
            QCOMPARE(saver.active.loadRelaxed(), 0);
            inhibitor.inhibit(QStringLiteral("full screen"));
            QCOMPARE(saver.active.loadRelaxed(), 1);
        }
        // Destroyed while inhibiting: released.
        QCOMPARE(saver.active.loadRelaxed(), 0);
        // Unregistered before the thread stops, so no call is delivered to an object whose event
        // loop has ended.
        serviceSide.unregisterObject(QString::fromLatin1(ScreenSaverInhibitor::kPath));
        serviceThread.quit();
        serviceThread.wait();
    }
    // The named connections are dropped only after the scope has destroyed every QDBusConnection
    // copy, then the private daemon is stopped.
    QDBusConnection::disconnectFromBus(QStringLiteral("screensaver"));
    QDBusConnection::disconnectFromBus(QStringLiteral("app"));
    bus.kill();
    bus.waitForFinished();
}

void EditorLogicTest::screenSaverWithoutABusDoesNothing() {
    // A connection looked up by a name that was never connected is not connected, so inhibit has
    // nowhere to send and release has nothing to undo.
    ScreenSaverInhibitor inhibitor(QDBusConnection(QStringLiteral("not connected")));
    inhibitor.inhibit(QStringLiteral("full screen"));
    QVERIFY(!inhibitor.isInhibited());
    inhibitor.release();
    QVERIFY(!inhibitor.isInhibited());
}

void EditorLogicTest::usageEventsAreJsonLines() {
    QTemporaryDir home;
    // The 3 caps how many events the log keeps; the temporary directory is removed with its file
    // at the end.
    UsageEventLog log(home.path(), 3);
    log.log(QStringLiteral("home_lm_click"), {{QStringLiteral("from"), QStringLiteral("preview")}});
    log.log(QStringLiteral("lm_mode_click"), {{QStringLiteral("mode"), QStringLiteral("systemLinmo")}});
    QList<QJsonObject> events = log.events();
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[0].value("event").toString(), QStringLiteral("home_lm_click"));
    QCOMPARE(events[0].value("parameters").toObject().value("from").toString(), QStringLiteral("preview"));
    QCOMPARE(events[1].value("parameters").toObject().value("mode").toString(),
             QStringLiteral("systemLinmo"));
    // Each event gets a time stamp besides its name and parameters.
    QVERIFY(!events[1].value("time").toString().isEmpty());

    // Each line is one object; only the newest are kept.
    log.log(QStringLiteral("a"));
    log.log(QStringLiteral("b"));
    events = log.events();
    // Four logged, three kept: the oldest, home_lm_click, is gone, so the oldest left is
    // lm_mode_click.
    QCOMPARE(events.size(), 3);
    QCOMPARE(events.first().value("event").toString(), QStringLiteral("lm_mode_click"));
    QFile file(log.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Three newline characters for three events: one JSON object per line, each ending in a
    // newline.
    QCOMPARE(file.readAll().count('\n'), 3);
}

// Both classes declare Q_OBJECT in this .cpp, so the moc output included below must come after
// them.
COPYBOOK_UI_TEST_MAIN(EditorLogicTest)
#include "EditorLogicTest.moc"
