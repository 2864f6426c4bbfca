/*
 * Feeds the widget-free models behind the panels with numbers and compares the results with
 * hand-worked ones. The ruler rows mostly use the phone set-up: values 8 to 250, a tick every 12
 * points and five ticks to a segment. So an offset is 12 per value counted from 8, which puts 56
 * at 576, and the last offset is 2880; the tick filter and kinetic scroller tests reuse these
 * figures. The palette, strip and grid tests rest on the 164-entry palette and a ten-cell ruling
 * grid. Each slot ending in _data supplies rows to the slot of the same name, and QtTest runs that
 * slot once per row.
 */
#include "UiTestMain.h"

#include "ui/panels/ColorPalette.h"
#include "ui/panels/GridMetrics.h"
#include "ui/panels/RulerReportFilter.h"
#include "ui/panels/RulerScale.h"
#include "ui/panels/StepperModel.h"
#include "ui/panels/StripMetrics.h"
#include "ui/widgets/KineticScroller.h"

using namespace copybook;
using namespace copybook::ui;

class PanelLogicTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rulerValues_data() {
        QTest::addColumn<float>("minValue");
        QTest::addColumn<float>("maxValue");
        QTest::addColumn<int>("betweenNum");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("stepNum");
        QTest::addColumn<float>("reachable");
        QTest::addColumn<double>("offset");
        QTest::addColumn<float>("value");
        // stepNum counts the whole segments that fit: (250 − 8) / 5 = 48.4 gives 48. The reachable
        // end is then 8 + 48 × 5 = 248, short of 250.
        QTest::newRow("phone size, start") << 8.f << 250.f << 5 << 12 << 48 << 248.f << 0.0 << 8.f;
        // The rows expect 8 plus the whole ticks in offset / 12, counted towards zero. So 575 (≈
        // 47.9 ticks) gives 55, 576 and 587.9 both give 56, and −30 (−2.5 ticks) gives 6.
        QTest::newRow("phone size, just before a tick")
            << 8.f << 250.f << 5 << 12 << 48 << 248.f << 575.0 << 55.f;
        QTest::newRow("phone size, on a tick") << 8.f << 250.f << 5 << 12 << 48 << 248.f << 576.0 << 56.f;
        QTest::newRow("phone size, fraction") << 8.f << 250.f << 5 << 12 << 48 << 248.f << 587.9 << 56.f;
        QTest::newRow("phone size, pulled before start")
            << 8.f << 250.f << 5 << 12 << 48 << 248.f << -30.0 << 6.f;
        // An offset past the last segment is not clamped by valueAt: 2904 / 12 = 242 ticks lands
        // on 250, beyond the reachable 248.
        QTest::newRow("phone size, past the end")
            << 8.f << 250.f << 5 << 12 << 48 << 248.f << 2904.0 << 250.f;
        // On the tablet, (400 − 8) / 5 = 78.4 gives 78 segments, and 4680 / 12 = 390 ticks reaches
        // 398.
        QTest::newRow("tablet size, end") << 8.f << 400.f << 5 << 12 << 78 << 398.f << 4680.0 << 398.f;
        // With one tick per segment and 40 points per tick, offset 79 is still tick 1 and offset
        // 80 is tick 2.
        QTest::newRow("every tick labelled") << 0.f << 12.f << 1 << 40 << 12 << 12.f << 79.0 << 1.f;
        QTest::newRow("every tick labelled, next") << 0.f << 12.f << 1 << 40 << 12 << 12.f << 80.0 << 2.f;
        QTest::newRow("one to twelve") << 1.f << 12.f << 1 << 40 << 11 << 12.f << 0.0 << 1.f;
    }
    void rulerValues() {
        QFETCH(float, minValue);
        QFETCH(float, maxValue);
        QFETCH(int, betweenNum);
        QFETCH(int, spacing);
        QFETCH(int, stepNum);
        QFETCH(float, reachable);
        QFETCH(double, offset);
        QFETCH(float, value);
        const RulerScale scale(minValue, maxValue, 1, betweenNum, spacing, 390);
        QCOMPARE(scale.stepNum(), stepNum);
        QCOMPARE(scale.reachableMax(), reachable);
        QCOMPARE(scale.valueAt(offset), value);
        // In every row the last offset maps to the reachable end, not to maxValue.
        QCOMPARE(scale.valueAt(scale.maxOffset()), reachable);
    }

    void rulerOffsetsAndText() {
        const RulerScale scale(8, 250, 1, 5, 12, 390);
        // The offset is (value − 8) × 12 with the fraction dropped, so 56.7 lands on the same tick
        // as 56.
        QCOMPARE(scale.offsetFor(56), 576.0);
        QCOMPARE(scale.offsetFor(56.7f), 576.0);
        QCOMPARE(scale.offsetForPosition(125.0 / 12), 120.0);  // a drag ending at 125 snaps back
        QCOMPARE(scale.valueAt(120), 18.f);
        QCOMPARE(scale.displayText(56), QStringLiteral("56.0"));
        QCOMPARE(scale.displayText(2), QStringLiteral("8.0"));  // clamped for display only
        QCOMPARE(scale.displayText(300), QStringLiteral("250.0"));
        // clampToRuler keeps to the reachable 8..248, while displayText clamps to 8..250.
        QCOMPARE(scale.clampToRuler(250), 248.f);
        QCOMPARE(scale.clampToRuler(6), 8.f);
        // The header is half the 390 viewport. The content is one viewport plus 48 segments of 5 ×
        // 12 = 60 points.
        QCOMPARE(scale.headerWidth(), 195);
        QCOMPARE(scale.contentWidth(), 390 + 48 * 60);
        // Segments count from 1, so segment 48 starts at 8 + 47 × 5 = 243.
        QCOMPARE(scale.segmentStartValue(1), 8.f);
        QCOMPARE(scale.segmentStartValue(48), 243.f);
        QCOMPARE(RulerScale::tickLabel(243), QStringLiteral("243"));
    }

    void tickReports_data() {
        QTest::addColumn<QList<double>>("scrolls");
        QTest::addColumn<bool>("dragging");
        QTest::addColumn<QList<double>>("reports");
        QTest::newRow("three ticks, fine events")
            << QList<double>{56, 56, 57, 57, 57, 58, 58, 59} << true << QList<double>{57, 58, 59};
        // A three-tick jump in one event still reports every tick crossed. A jump of a whole
        // segment, 56 to 116, reports only where it lands.
        QTest::newRow("three ticks in one event") << QList<double>{59} << true << QList<double>{57, 58, 59};
        QTest::newRow("back and forth") << QList<double>{57, 56, 55} << true << QList<double>{57, 56, 55};
        QTest::newRow("programmatic scroll") << QList<double>{60, 70} << false << QList<double>{};
        QTest::newRow("a segment-long jump reports only the end")
            << QList<double>{56 + 60} << true << QList<double>{116};
    }
    void tickReports() {
        QFETCH(QList<double>, scrolls);
        QFETCH(bool, dragging);
        QFETCH(QList<double>, reports);
        // The filter starts at 56 with a step of 1. Reports from successive scrolls are appended
        // in order.
        RulerReportFilter filter(56, 1);
        QList<double> got;
        for (double v : scrolls) got += filter.didScroll(v, dragging);
        QCOMPARE(got, reports);
        // Ending a drag reports the resting value even if it was just reported, as 59 is after the
        // fine events. Ending a scroll that was not a drag reports nothing.
        QCOMPARE(filter.didEndScroll(59, dragging), dragging ? QList<double>{59} : QList<double>{});
    }

    void glideAfterAFlick() {
        KineticScroller s;
        // The range is 2880 with a 390 viewport, as on the phone ruler. dragTo takes the finger's
        // travel since beginDrag, so −36 moves 576 to 540.
        s.setRange(2880, 390);
        s.scrollTo(576);
        s.beginDrag();
        s.dragTo(-36);
        QCOMPARE(s.offset(), 540.0);
        QVERIFY(s.endDrag(-1000));
        double previous = s.offset();
        int frames = 0;
        // The 1000-frame cap keeps a glide that never ends from hanging the test.
        while (s.step(1 / 60.0) && frames < 1000) {
            QVERIFY(s.offset() < previous);  // keeps going the same way, slowing down
            previous = s.offset();
            ++frames;
        }
        // More than 30 frames at 60 a second means the glide lasts over half a second. The
        // expected 499.5 points of travel is checked within 25 points, which leaves room for
        // stepping in whole frames.
        QVERIFY(frames > 30);
        // Slowing by 0.998 per ms travels v / (1000 ln(1/0.998)) ≈ v × 0.4995 s in all.
        QVERIFY(std::abs((540.0 - s.offset()) - 1000 * 0.4995) < 25);
    }

    void slowReleaseDoesNotGlide() {
        KineticScroller s;
        s.setRange(2880, 390);
        s.beginDrag();
        s.dragTo(100);
        // A release at 3 points a second is too slow to glide: endDrag returns false and the
        // offset stays where the finger left it.
        QVERIFY(!s.endDrag(3));
        QCOMPARE(s.offset(), 100.0);
    }

    void pulledPastAnEndStretchesAndSpringsBack_data() {
        QTest::addColumn<double>("drag");
        QTest::addColumn<double>("end");
        QTest::newRow("before the start") << -200.0 << 0.0;
        QTest::newRow("past the end") << 3200.0 << 2880.0;
    }
    void pulledPastAnEndStretchesAndSpringsBack() {
        QFETCH(double, drag);
        QFETCH(double, end);
        KineticScroller s;
        s.setRange(2880, 390);
        s.beginDrag();
        s.dragTo(drag);
        // shown is how far past the end the content went. It must be non-zero, yet less than the
        // finger's overshoot.
        const double shown = s.offset() - end;
        QVERIFY(std::abs(shown) > 0 &&
                std::abs(shown) < std::abs(drag - end));  // stretches, less than the finger
        // With zero release speed endDrag still returns true, because a spring-back is due.
        QVERIFY(s.endDrag(0));
        int frames = 0;
        while (s.step(1 / 60.0) && frames < 600) ++frames;
        QCOMPARE(s.offset(), end);
        // The spring must settle exactly on the end in under one second of 60 Hz frames.
        QVERIFY(frames < 60);
    }

    void paletteMarks_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<int>("index");
        // markedIndex returns the first position holding the hex. Matching is case-sensitive, and
        // a miss or an empty string falls back to 0.
        QTest::newRow("black marks its first position") << "000000" << 3;
        QTest::newRow("upper case is not in the palette") << "FF0000" << 0;
        QTest::newRow("absent") << QString() << 0;
        // 005446 is stored at position 22 and again at 32; the earlier position wins.
        QTest::newRow("a repeated value") << "005446" << 22;
        QTest::newRow("the last entry") << "002133" << 163;
    }
    void paletteMarks() {
        QFETCH(QString, hex);
        QFETCH(int, index);
        QCOMPARE(ColorPalette::markedIndex(ColorPalette::entries(), hex), index);
    }

    void paletteShape() {
        const QStringList& list = ColorPalette::entries();
        QCOMPARE(list.size(), 164);
        QCOMPARE(list[99], QStringLiteral("ff0000"));
        QCOMPARE(list[139], QStringLiteral("0000ff"));
        QCOMPARE(list[32], QStringLiteral("005446"));
        for (const QString& e : list)
            QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{6}$")).match(e).hasMatch());
        // shuffledIndex folds some drawn positions onto earlier ones. 13 becomes 3, where black
        // first appears, and 99, which holds ff0000, becomes 0. 50 is left as it is.
        QCOMPARE(ColorPalette::shuffledIndex(list, 13), 3);
        QCOMPARE(ColorPalette::shuffledIndex(list, 99), 0);
        QCOMPARE(ColorPalette::shuffledIndex(list, 50), 50);
    }

    void stripCentring_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("offset");
        QTest::newRow("near the start stays at 0") << 3 << 0.0;
        // Swatch 50's centre is 50 × 46 + 23, less half the 330 viewport. Swatch 3's centre, 161,
        // is under half the viewport, so its offset clamps to 0. Swatch 163 clamps to the content
        // width, 164 × 46 + 24, minus the viewport.
        QTest::newRow("middle is centred") << 50 << 50 * 46 + 23 - 165.0;
        QTest::newRow("near the end stops at the end") << 163 << 164 * 46 + 24 - 330.0;
    }
    void stripCentring() {
        QFETCH(int, index);
        QFETCH(double, offset);
        // The strip has 164 swatches, each 46 wide, plus 24 points of trailing room. That room
        // counts in the content width but belongs to no swatch.
        const StripMetrics strip{46, 164, 24};
        QCOMPARE(strip.centringOffset(index, 330), offset);
        QCOMPARE(strip.indexAt(50 * 46 + 1), 50);
        // A point in the trailing room past the last swatch hits nothing and gives −1.
        QCOMPARE(strip.indexAt(164 * 46 + 5), -1);
    }

    // On the phone, 390 − 32 leaves 358, room for four 80-point cells. The spare 38 is shared by
    // three gaps, and ten cells make three rows.
    void rulingGrid_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QRectF>("second");
        QTest::addColumn<double>("height");
        // Ten cells: 80 x 100, rows 12 apart, margins 12 16 12 16.
        QTest::newRow("phone 390") << 390.0 << 4 << QRectF(16 + 80 + 38.0 / 3, 12, 80, 100)
                                   << 12 + 3 * 100 + 2 * 12 + 12.0;
        // 1024 − 32 = 992 fits twelve columns, with 32 spread over eleven gaps. All ten cells fit
        // in one row.
        QTest::newRow("tablet 1024") << 1024.0 << 12 << QRectF(16 + 80 + 32.0 / 11, 12, 80, 100)
                                     << 12 + 100 + 12.0;
        // 118 points holds one cell, centred with (118 − 80) / 2 on either side. Cell 1 therefore
        // opens the second row at 12 + 100 + 12 = 124.
        QTest::newRow("too narrow for two")
            << 150.0 << 1 << QRectF(16 + (118 - 80) / 2.0, 124, 80, 100) << 12 + 10 * 100 + 9 * 12 + 12.0;
    }
    void rulingGrid() {
        QFETCH(double, width);
        QFETCH(int, columns);
        QFETCH(QRectF, second);
        QFETCH(double, height);
        GridMetrics grid;
        grid.count = 10;
        grid.width = width;
        QCOMPARE(grid.columns(), columns);
        QCOMPARE(grid.cellRect(1), second);
        QCOMPARE(grid.contentHeight(), height);
        QCOMPARE(grid.indexAt(second.center()), 1);
        // The last cell's right edge touches the right margin when it fills a row.
        if (columns > 1 && columns <= 10) QCOMPARE(grid.cellRect(columns - 1).right(), width - 16);
    }

    void gridCentring() {
        GridMetrics grid;
        grid.count = 10;
        grid.width = 390;  // three rows
        QCOMPARE(grid.centringOffset(0, 200), 0.0);
        // The content is 12 + 300 + 24 + 12 = 348 high. The first cell clamps to 0 and the last to
        // the bottom, while a middle cell is centred. A viewport taller than the content never
        // scrolls.
        QCOMPARE(grid.centringOffset(9, 200), grid.contentHeight() - 200);
        QCOMPARE(grid.centringOffset(5, 200), grid.cellRect(5).center().y() - 100);
        QCOMPARE(grid.centringOffset(9, 1000), 0.0);
    }

    void stepper_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("held at 98 stops at 100") << 98.0 << 1 << 4 << QList<double>{99, 100};
        QTest::newRow("held at -99 stops at -100") << -99.0 << -1 << 3 << QList<double>{-100};
        QTest::newRow("from 0") << 0.0 << 1 << 2 << QList<double>{1, 2};
    }
    void stepper() {
        QFETCH(double, start);
        QFETCH(int, direction);
        QFETCH(int, presses);
        QFETCH(QList<double>, values);
        // The range is −100 to 100 in steps of 1. stepBy returns true only when the value moved,
        // so presses at a limit add nothing to changes.
        StepperModel model(-100, 100, 1, start);
        QList<double> changes;
        for (int i = 0; i < presses; ++i)
            if (model.stepBy(direction)) changes.append(model.value());
        QCOMPARE(changes, values);
    }

    void stepperClampsAndRepeats() {
        // A start of 250 is clamped to 100. setValue(300) also clamps to 100, the current value,
        // so it reports no change.
        StepperModel model(-100, 100, 1, 250);
        QCOMPARE(model.value(), 100.0);
        QVERIFY(!model.setValue(300));
        QVERIFY(model.setValue(-20));
        // A hold first repeats after 500 ms, then every 100 ms, and by the 25th repeat every 50
        // ms.
        QCOMPARE(StepperModel::repeatDelayMs(0), 500);
        QCOMPARE(StepperModel::repeatDelayMs(1), 100);
        QCOMPARE(StepperModel::repeatDelayMs(25), 50);
    }
};

COPYBOOK_UI_TEST_MAIN(PanelLogicTest)
#include "PanelLogicTest.moc"
