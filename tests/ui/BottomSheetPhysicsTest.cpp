/*
 * Tests the motion of the bottom sheet in four areas. SpringAnimator is checked for its constants,
 * for how fast and how cleanly it settles at several frame rates and scales, for its rest
 * tolerance, for stability under huge time steps, and for pausing. BottomSheetGeometry's targets
 * map a finger offset to the offset the sheet settles at and to the offset it shows, including
 * rubber banding and dismissal. The file also checks the height-to-offset and dim calculations and
 * VelocityTracker's release speed. The settle helper steps a spring frame by frame and records how
 * far it goes past its target.
 */
#include "UiTestMain.h"

#include "ui/bottomsheet/BottomSheetGeometry.h"
#include "ui/bottomsheet/LimitTarget.h"
#include "ui/bottomsheet/SpringAnimator.h"
#include "ui/widgets/VelocityTracker.h"

#include <cmath>

using namespace copybook;
using namespace copybook::ui;
namespace G = BottomSheetGeometry;

namespace {

// The result of one settle run, filled in by the spring's callbacks.
struct Run {
    int frames = 0;
    // Measured along the direction of travel, so an overshoot is positive whether the sheet rises
    // or falls.
    double maxBeyond = 0;  // furthest travel past the target, in points
    bool finished = false;
    // The last y the spring reported before it stopped.
    double last = 0;
};

// Springs from `from` to `to` at a fixed frame rate until the spring stops.
Run settle(double from, double to, double dt, double scale, double velocity = 0) {
    SpringAnimator spring;
    spring.setScale(scale);
    Run run;
    // Moving from 700 to 400 gives -1, so a frame at y = 395 counts as 5 beyond. Equal ends also
    // give -1.
    const double direction = to > from ? 1 : -1;
    spring.addAnimation([&](const QPointF& p) {
        run.last = p.y();
        run.maxBeyond = std::max(run.maxBeyond, (p.y() - to) * direction);
    });
    // finished keeps the flag the spring passes on completion; it stays false if the spring never
    // completes.
    spring.setCompletion([&](bool finished) { run.finished = finished; });
    spring.aim({0, from}, {0, to}, {0, velocity});
    spring.startAnimation();
    // The cap ends a spring that never comes to rest; finished then stays false and the test
    // fails.
    while (spring.isRunning() && run.frames < 10000) {
        spring.step(dt);
        ++run.frames;
    }
    return run;
}

}  // namespace

class BottomSheetPhysicsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void springConstants() {
        // Given damping ratio 0.8 and 0.4, the expected values match (2π / 0.4)² ≈ 246.74 and 2 ·
        // 0.8 · (2π / 0.4) ≈ 25.13.
        SpringAnimator spring(0.8, 0.4);
        QVERIFY(std::abs(spring.stiffness() - 246.74) < 0.01);
        QVERIFY(std::abs(spring.damping() - 25.13) < 0.01);
    }

    void springSettles_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("dt");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("maxSeconds");
        // Each row gives a time budget; the frames taken times dt must fit within it. The rows
        // marked 2x pass a scale of 0.5.
        QTest::newRow("rise 300pt at 60 Hz, 1x") << 700.0 << 400.0 << 1 / 60.0 << 1.0 << 0.75;
        QTest::newRow("rise 300pt at 60 Hz, 2x") << 700.0 << 400.0 << 1 / 60.0 << 0.5 << 0.8;
        QTest::newRow("rise 300pt at 120 Hz, 2x") << 700.0 << 400.0 << 1 / 120.0 << 0.5 << 0.8;
        QTest::newRow("fall 600pt at 60 Hz, 1x") << 100.0 << 700.0 << 1 / 60.0 << 1.0 << 0.8;
        QTest::newRow("short 20pt at 60 Hz, 1x") << 420.0 << 400.0 << 1 / 60.0 << 1.0 << 0.6;
    }
    void springSettles() {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, dt);
        QFETCH(double, scale);
        QFETCH(double, maxSeconds);
        const Run run = settle(from, to, dt, scale);
        QVERIFY(run.finished);
        QCOMPARE(run.last, to);  // lands exactly on the target
        QVERIFY2(run.frames * dt <= maxSeconds, qPrintable(QString::number(run.frames * dt)));
        // Damping ratio 0.8 overshoots by at most 1.5 % of the travel (less
        // once stepped per frame); anything more is a wobble.
        const double travel = std::abs(to - from);
        // For the 300 pt rise this allows under 4.5 pt past the target.
        QVERIFY2(run.maxBeyond < 0.015 * travel, qPrintable(QString::number(run.maxBeyond / travel)));
    }

    void springAtRestStopsOnFirstFrame() {
        // When from equals to, the first step already finds the spring at rest.
        const Run run = settle(400, 400, 1 / 60.0, 1.0);
        QCOMPARE(run.frames, 1);
        QVERIFY(run.finished);
    }

    void springRestToleranceIsOneDevicePixel() {
        // Within a pixel but still moving faster than a pixel per second: not at rest.
        SpringAnimator spring;
        spring.setScale(0.5);
        // A spring 0.4 pt from its target at scale 0.5 still moves at 2 pt/s, and a 1 ms step
        // hardly changes that, so speed alone must keep it running.
        spring.aim({0, 400.4}, {0, 400}, {0, 2.0});
        spring.startAnimation();
        spring.step(1 / 1000.0);
        QVERIFY(spring.isRunning());
    }

    void stalledFrameDoesNotDiverge() {
        // A half-second hitch must not fling the sheet off screen.
        SpringAnimator spring;
        double worst = 0;
        spring.addAnimation([&](const QPointF& p) { worst = std::max(worst, std::abs(p.y() - 400)); });
        spring.aim({0, 700}, {0, 400}, {});
        spring.startAnimation();
        // Up to 200 steps of half a second each: the spring must stop and never stray further from
        // 400 than its starting 300 pt.
        for (int i = 0; i < 200 && spring.isRunning(); ++i) spring.step(0.5);
        QVERIFY(!spring.isRunning());
        QVERIFY(worst <= 300);
    }

    void releaseVelocityCarriesOn() {
        // A downward flick at the top keeps moving down before it returns.
        const Run still = settle(400, 400 + 1e-9, 1 / 60.0, 1.0);
        const Run flung = settle(400, 400 + 1e-9, 1 / 60.0, 1.0, 1500);
        QVERIFY(flung.maxBeyond > 20);
        QVERIFY(flung.frames > still.frames);
    }

    void pauseKeepsStateForTheNextStart() {
        SpringAnimator spring;
        QList<bool> running;
        // Logs each change of the running state: true on start, false on pause, true on restart.
        spring.setRunningHook([&](bool r) { running.append(r); });
        spring.aim({0, 700}, {0, 400}, {});
        spring.startAnimation();
        spring.step(1 / 60.0);
        spring.pauseAnimation();
        QCOMPARE(spring.state(), SpringAnimator::State::inactive);
        const QPointF held = spring.position();
        // A step while paused must not move the spring.
        spring.step(1 / 60.0);  // no frames while paused
        QCOMPARE(spring.position(), held);
        spring.startAnimation();
        QCOMPARE(spring.state(), SpringAnimator::State::active);
        QCOMPARE(running, (QList<bool>{true, false, true}));
    }

    void targets_data() {
        QTest::addColumn<QList<double>>("offsets");
        // k picks which offset the sheet currently rests at; 700 passed below is the bottom.
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<double>("finger");
        QTest::addColumn<double>("settlesAt");  // -1: dismissal
        QTest::addColumn<double>("shown");
        const QList<double> two = {400, 100};
        // From 400 the dismissal line is 475, 75 below. Lifting 70 returns to 400 and lifting 80
        // moves to 100; from 100, dropping 70 stays and dropping 80 goes to 400.
        QTest::newRow("at 400, past dismissal line") << two << 0 << true << 480.0 << -1.0 << 480.0;
        QTest::newRow("at 400, on dismissal line") << two << 0 << true << 475.0 << -1.0 << 475.0;
        QTest::newRow("at 400, small pull down") << two << 0 << true << 470.0 << 400.0 << 470.0;
        QTest::newRow("at 400, short lift returns") << two << 0 << true << 330.0 << 400.0 << 330.0;
        QTest::newRow("at 400, lift past threshold") << two << 0 << true << 320.0 << 100.0 << 320.0;
        QTest::newRow("at 100, small drop stays") << two << 1 << true << 170.0 << 100.0 << 170.0;
        QTest::newRow("at 100, drop past threshold") << two << 1 << true << 180.0 << 400.0 << 180.0;
        QTest::newRow("not dismissible, bands below")
            << QList<double>{300} << 0 << false << 375.0 << 300.0 << 300 + 75 * (1 - std::exp(-1.0));
        QTest::newRow("top target at 20 bands with radius 5")
            << QList<double>{400, 20} << 1 << true << 0.0 << 20.0 << 20 - 5 * (1 - std::exp(-4.0));
    }
    void targets() {
        QFETCH(QList<double>, offsets);
        QFETCH(int, k);
        QFETCH(bool, dismissible);
        QFETCH(double, finger);
        QFETCH(double, settlesAt);
        QFETCH(double, shown);
        const auto targets = G::buildTargets(offsets, k, 700, dismissible);
        // buildTargets returns two targets more than there are offsets.
        QCOMPARE(int(targets.size()), int(offsets.size()) + 2);
        const TranslationTarget* t = G::targetFor(targets, finger);
        QVERIFY(t);
        // A settlesAt of −1 means the sheet is dismissed: the chosen target is the bottom one at
        // 700.
        if (settlesAt < 0) {
            QVERIFY(t->isBottomTarget());
            QCOMPARE(t->targetOffset(), 700.0);
        } else {
            // In every other row, a dismissible sheet must not pick the dismissing bottom target.
            QVERIFY(!(t->isBottomTarget() && dismissible));
            QCOMPARE(t->targetOffset(), settlesAt);
        }
        QVERIFY(std::abs(t->translate(finger) - shown) < 1e-9);
    }

    void everyFingerOffsetHasOneRegion() {
        // The targets' regions must tile the finger axis: each half-point step from −200 to 900
        // falls in exactly one region.
        const auto targets = G::buildTargets({500, 300, 40}, 1, 700, true);
        for (double f = -200; f <= 900; f += 0.5) {
            int count = 0;
            for (const auto& t : targets) count += t->contains(f) ? 1 : 0;
            QVERIFY2(count == 1, qPrintable(QString::number(f)));
        }
    }

    // With no offsets the two extra targets are not built either.
    void noOffsetsNoTargets() { QVERIFY(G::buildTargets({}, 0, 700, true).empty()); }

    void rubberBandDampsTheReleaseVelocity() {
        const LimitTarget below(300, 300, TranslationBehavior::rubberBand(75), true, true);
        // At finger 375 the overshoot past 300 is 75, one radius, so both velocity components are
        // scaled by e^(−1).
        const QPointF v = below.nextVelocity({10, 800}, 375);
        QVERIFY(std::abs(v.y() - 800 * std::exp(-1.0)) < 1e-9);
        QVERIFY(std::abs(v.x() - 10 * std::exp(-1.0)) < 1e-9);
        const LimitTarget stopped(300, 300, TranslationBehavior::stop(), true, true);
        // A stop target clamps the shown offset to its limit and zeroes the velocity.
        QCOMPARE(stopped.translate(500), 300.0);
        QCOMPARE(stopped.nextVelocity({0, 800}, 500), QPointF());
    }

    void heights_data() {
        QTest::addColumn<double>("content");
        QTest::addColumn<double>("inset");
        QTest::addColumn<double>("screen");
        QTest::addColumn<double>("container");
        QTest::addColumn<double>("offset");
        // Content 300 with no inset gives a visible height of 320 and an offset of 704; the 34 pt
        // inset adds to it, giving 354.
        QTest::newRow("panel on a tablet") << 300.0 << 0.0 << 1024.0 << 1024.0 << 1024.0 - 320;
        QTest::newRow("with a bottom inset") << 300.0 << 34.0 << 844.0 << 844.0 << 844.0 - 354;
        // Content of 2000 is capped at 636 on a 700 screen. In a 400 container that would give an
        // offset of −236, which is clamped to 20.
        QTest::newRow("capped by the screen") << 2000.0 << 0.0 << 700.0 << 700.0 << 700.0 - 636;
        QTest::newRow("never above the strip") << 2000.0 << 0.0 << 700.0 << 400.0 << 20.0;
    }
    void heights() {
        QFETCH(double, content);
        QFETCH(double, inset);
        QFETCH(double, screen);
        QFETCH(double, container);
        QFETCH(double, offset);
        QCOMPARE(G::offsetFor(G::visibleHeight(content, inset, screen), container), offset);
    }

    void dimFollowsTheSheet() {
        // Alpha rises linearly from 0 at 700 to 1 at 400, where it is clamped: 550 is halfway,
        // giving 0.5.
        QCOMPARE(G::dimAlpha(700, 700, 400), 0.0);
        QCOMPARE(G::dimAlpha(550, 700, 400), 0.5);
        QCOMPARE(G::dimAlpha(400, 700, 400), 1.0);
        QCOMPARE(G::dimAlpha(100, 700, 400), 1.0);
    }

    void releaseVelocity_data() {
        QTest::addColumn<QList<QPointF>>("samples");  // (ms, y)
        QTest::addColumn<double>("velocity");
        // Moving 16 pt every 16 ms is 1000 pt/s. In the next row the samples from 150 to 250 ms
        // have no motion, so the earlier jump is left out.
        QTest::newRow("steady flick") << QList<QPointF>{{0, 0}, {16, 16}, {32, 32}, {48, 48}} << 1000.0;
        QTest::newRow("only the last 100 ms count")
            << QList<QPointF>{{0, 0}, {100, 500}, {150, 500}, {200, 500}, {250, 500}} << 0.0;
        QTest::newRow("one sample") << QList<QPointF>{{0, 10}} << 0.0;
    }
    void releaseVelocity() {
        QFETCH(QList<QPointF>, samples);
        QFETCH(double, velocity);
        VelocityTracker tracker;
        // Each sample's x is a time in milliseconds and its y a position; x is held at 0.
        for (const QPointF& s : samples) tracker.add(qint64(s.x()), QPointF(0, s.y()));
        QCOMPARE(tracker.velocity().y(), velocity);
    }
};

COPYBOOK_UI_TEST_MAIN(BottomSheetPhysicsTest)
#include "BottomSheetPhysicsTest.moc"
