/*
 * Shows the real panel widgets and drives them with synthetic mouse, key and slider input. Results
 * are read from signal spies, labels, geometry and grabbed pixels. The ruler panels are checked
 * for tick reports, snapping, gliding and their reachable end, and the colour panel for its marks,
 * lazily built pages and what each choice reports. The ruling picker is checked for selection and
 * pictures, and the offset panel for its steppers. Timing is pinned where it matters: the ruler's
 * frame clock gains one 60 Hz frame per call, stepper repeat timers run on manual time, and the
 * shuffle draws from a fixed list. Panels open with an animated scroll, so tests wait for it to
 * settle before sending input.
 */
#include "RulerDrag.h"
#include "UiTestMain.h"
#include "ui/widgets/FrameTicker.h"
#include "ui/widgets/SingleShotTimer.h"

#include "ui/panels/ColorListViewController.h"
#include "ui/panels/ColorPalette.h"
#include "ui/panels/ColorPopupChildViewController.h"
#include "ui/panels/ColorPopupContainerViewController.h"
#include "ui/panels/LineTypeCollectionViewCell.h"
#include "ui/panels/LineTypeViewController.h"
#include "ui/panels/PanelTabBar.h"
#include "ui/panels/RulingPicture.h"
#include "ui/panels/ScrollDegreeSliderView.h"
#include "ui/panels/StepperModel.h"
#include "ui/panels/StepperView.h"
#include "ui/panels/TextAdjustViewController.h"
#include "ui/panels/TextRowHeightViewController.h"
#include "ui/panels/TextSizeViewController.h"
#include "ui/shell/EasyImpact.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVariantAnimation>

using namespace copybook;
using namespace copybook::ui;

namespace {

using test::dragRuler;
using test::kDragStartMs;
using test::sendMouse;

// Both ruler panels share RulerPanelViewController; rowHeight chooses which one is built at the
// given value.
std::unique_ptr<RulerPanelViewController> makeSizePanel(bool rowHeight, double value,
                                                        const PanelEnvironment& env) {
    if (rowHeight) return std::make_unique<TextRowHeightViewController>(value, env);
    return std::make_unique<TextSizeViewController>(value, env);
}

// The flag is true only for the tablet. An EasyImpact, when given, goes to the panel so that a
// test can count its impacts.
PanelEnvironment phone(EasyImpact* impact = nullptr) { return {false, QSize(390, 844), impact}; }
PanelEnvironment tablet(EasyImpact* impact = nullptr) { return {true, QSize(1024, 768), impact}; }

}  // namespace

class PanelWidgetsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizePanelReportsTicksCrossed_data() {
        QTest::addColumn<bool>("rowHeight");
        QTest::addColumn<QString>("title");
        QTest::newRow("text size") << false << "Text size";
        QTest::newRow("row height") << true << "Row height";
    }
    void sizePanelReportsTicksCrossed() {
        QFETCH(bool, rowHeight);
        QFETCH(QString, title);
        EasyImpact impact;
        // 56 on the phone scale sits at (56 − 8) × 12 = 576.
        auto panel = makeSizePanel(rowHeight, 56, phone(&impact));
        QSignalSpy reports(panel.get(), &RulerPanelViewController::sliderCompletion);
        panel->resize(390, 300);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        ScrollDegreeSliderView* ruler = panel->degreeSliderView();
        QTRY_COMPARE(ruler->offset(), 576.0);  // the opening scroll is animated
        QCOMPARE(ruler->valueText(), QStringLiteral("56.0"));
        QCOMPARE(panel->customTitle(), title);
        QCOMPARE(reports.size(), 0);  // opening is not a change
        QCOMPARE(ruler->width(), 390);

        // 36 points is three 12-point ticks. Each tick crossed reports 57, 58 or 59 with one
        // impact, and the drag's end reports 59 again without one.
        dragRuler(ruler, -36, 6);  // the finger moves left, the values go up
        QList<double> values;
        for (const auto& r : reports) values.append(r.first().toDouble());
        QCOMPARE(values, (QList<double>{57, 58, 59, 59}));
        QCOMPARE(impact.count(), 3);
        QVERIFY(!ruler->draging());
        QCOMPARE(ruler->valueText(), QStringLiteral("59.0"));
    }

    // Numbers under the ruler are whole or absent: none is cut by the
    // ruler's ends, wherever the ruler has been scrolled to.
    void rulerLabelsAreNeverCut_data() {
        QTest::addColumn<bool>("tabletSized");
        QTest::addColumn<double>("value");
        for (double v : {20.0, 56.0, 93.0, 97.5, 140.0}) {
            QTest::addRow("phone %g", v) << false << v;
            QTest::addRow("tablet %g", v) << true << v;
        }
    }
    void rulerLabelsAreNeverCut() {
        QFETCH(bool, tabletSized);
        QFETCH(double, value);
        auto panel = makeSizePanel(true, value, tabletSized ? tablet() : phone());
        panel->resize(tabletSized ? 1024 : 390, 300);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        ScrollDegreeSliderView* ruler = panel->degreeSliderView();
        // The opening scroll comes to rest.
        auto* opening = ruler->findChild<QVariantAnimation*>();
        QVERIFY(opening);
        QTRY_COMPARE(opening->state(), QAbstractAnimation::Stopped);
        // The grab is in device pixels, so every ruler coordinate is multiplied by the device
        // pixel ratio. The band scanned is 14 points tall and starts 20 above the strip's bottom.
        const QImage image = ruler->grab().toImage();
        const int scale = int(image.devicePixelRatio());
        const int top =
            (ScrollDegreeSliderView::kStripTop + ScrollDegreeSliderView::kStripHeight - 20) * scale;
        const auto darkIn = [&](int x) {
            for (int y = top; y < top + 14 * scale && y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (c.lightness() < 160 && c.red() < c.green() + 60) return true;  // black, not the red ticks
            }
            return false;
        };
        // Only the two outermost pixel columns at each end are tested. Dark ink there means a
        // number runs into the edge.
        for (int x : {0, 1, image.width() - 2, image.width() - 1})
            QVERIFY2(!darkIn(x), qPrintable(QString::number(x)));
    }

    void rulerStopsAtTheReachableEnd_data() {
        QTest::addColumn<bool>("isTablet");
        QTest::addColumn<double>("end");
        QTest::newRow("phone") << false << 248.0;
        QTest::newRow("tablet") << true << 398.0;
    }
    void rulerStopsAtTheReachableEnd() {
        QFETCH(bool, isTablet);
        QFETCH(double, end);
        // The ruler starts two values below the reachable end (248 on the phone, 398 on the
        // tablet), at offset (end − 2 − 8) × 12.
        auto panel = makeSizePanel(false, end - 2, isTablet ? tablet() : phone());
        QSignalSpy reports(panel.get(), &RulerPanelViewController::sliderCompletion);
        panel->resize(isTablet ? 1024 : 390, 300);
        panel->show();
        ScrollDegreeSliderView* ruler = panel->degreeSliderView();
        QTRY_COMPARE(ruler->offset(), (end - 2 - 8) * 12);
        // −400 points is over 33 ticks, far more than the two left. The wait covers the glide and
        // the spring-back.
        dragRuler(ruler, -400, 8);  // far past the end
        QVERIFY(QTest::qWaitFor([&] { return !ruler->draging(); }, 3000));
        // No report passes the reachable end, and the ruler rests at its last offset, 2880 on the
        // phone.
        for (const auto& r : reports) QVERIFY(r.first().toDouble() <= end);
        QCOMPARE(reports.last().first().toDouble(), end);
        QCOMPARE(ruler->offset(), (end - 8) * 12);
    }

    void aDragEndingBetweenTicksSnapsBack() {
        auto panel = makeSizePanel(false, 8, phone());
        QSignalSpy reports(panel.get(), &RulerPanelViewController::sliderCompletion);
        panel->resize(390, 300);
        panel->show();
        ScrollDegreeSliderView* ruler = panel->degreeSliderView();
        QTRY_COMPARE(ruler->offset(), 0.0);
        QSignalSpy ends(ruler, &ScrollDegreeSliderView::degreeSliderDidEndScroll);
        // From offset 0, 125 points is about 10.4 ticks. The ruler snaps back to tick 10 and
        // reports once: value 18 at offset 120.
        dragRuler(ruler, -125, 5);
        QCOMPARE(ends.size(), 1);
        QCOMPARE(ends.first().first().toFloat(), 18.f);
        QCOMPARE(ruler->offset(), 120.0);
        QCOMPARE(ruler->valueText(), QStringLiteral("18.0"));
        QCOMPARE(reports.last().first().toDouble(), 18.0);
    }

    void aFlickGlidesOnAndReportsOnceAtRest() {
        auto panel = makeSizePanel(false, 56, phone());
        QSignalSpy reports(panel.get(), &RulerPanelViewController::sliderCompletion);
        panel->resize(390, 300);
        panel->show();
        ScrollDegreeSliderView* ruler = panel->degreeSliderView();
        QTRY_COMPARE(ruler->offset(), 576.0);
        QSignalSpy ends(ruler, &ScrollDegreeSliderView::degreeSliderDidEndScroll);
        // Every frame comes exactly one 60 Hz frame after the last, however
        // late the timer fires, so the glide is the same on every run.
        qint64 frameClock = 0;
        ruler->frameTicker()->setClock([&] { return frameClock += 16'666'667; });
        const double y = ScrollDegreeSliderView::kStripTop + 30;
        quint64 t = kDragStartMs;
        sendMouse(ruler, QEvent::MouseButtonPress, {300, y}, t);
        // Six moves of 10 points, 8 ms apart, make 60 points in 48 ms towards the left. The
        // release carries the same time stamp as the last move.
        for (int i = 1; i <= 6; ++i) sendMouse(ruler, QEvent::MouseMove, {300 - 10.0 * i, y}, t += 8);
        sendMouse(ruler, QEvent::MouseButtonRelease, {240, y}, t);
        // released is the last value reported by the hand; 60 points is five ticks past 56.
        const double released = reports.isEmpty() ? 56 : reports.last().first().toDouble();
        QVERIFY(ruler->draging());  // still gliding
        QVERIFY(QTest::qWaitFor([&] { return !ends.isEmpty(); }, 5000));
        QCOMPARE(ends.size(), 1);
        const double rest = ends.first().first().toDouble();
        // 60 points in 48 ms: 1250 points a second, slowing by 0.998 a ms,
        // glides about 610 points on from 61, some 50 ticks.
        QCOMPARE(released, 61.0);
        // A glide of about 610 points is some 50 ticks of 12 past 61, coming to rest on 111.
        QCOMPARE(rest, 111.0);
        QVERIFY2(rest > released, qPrintable(QStringLiteral("%1 %2").arg(released).arg(rest)));
        QCOMPARE(ruler->offset(), (rest - 8) * 12);  // on a tick
        QCOMPARE(reports.last().first().toDouble(), rest);
        // Every value between the start and the rest was reported once on the way.
        QList<double> values;
        for (const auto& r : reports) values.append(r.first().toDouble());
        // The closing report repeats the resting value. Dropping it leaves 57 to 111, each once
        // and in order.
        values.removeLast();
        for (int i = 0; i < values.size(); ++i) QCOMPARE(values[i], 57.0 + i);
        QCOMPARE(values.last(), rest);
    }

    void arrowKeysStepTheRuler() {
        auto panel = makeSizePanel(false, 56, phone());
        QSignalSpy reports(panel.get(), &RulerPanelViewController::sliderCompletion);
        panel->resize(390, 300);
        panel->show();
        ScrollDegreeSliderView* ruler = panel->degreeSliderView();
        QTRY_COMPARE(ruler->offset(), 576.0);
        // Each key press moves one tick and reports the new value twice, so three presses give six
        // reports.
        QTest::keyClick(ruler, Qt::Key_Right);
        QTest::keyClick(ruler, Qt::Key_Left);
        QTest::keyClick(ruler, Qt::Key_Left);
        QList<double> values;
        for (const auto& r : reports) values.append(r.first().toDouble());
        QCOMPARE(values, (QList<double>{57, 57, 56, 56, 55, 55}));
    }

    void colourPanelOpensOnTheCurrentColours() {
        // The text is black at 50% opacity, the lines are FF0000 and the background is d8e5ff.
        ColorPopupContainerViewController panel(QStringLiteral("000000"), 0.5, QStringLiteral("FF0000"),
                                                QStringLiteral("d8e5ff"), phone());
        panel.resize(390, 300);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(panel.titles(), (QStringList{"Text", "Lines", "Background"}));
        // Only the first page exists at once; the others are built when first shown.
        QVERIFY(panel.page(0));
        QVERIFY(!panel.page(1));  // made when first shown
        QVERIFY(!panel.page(2));
        ColorPopupChildViewController* text = panel.page(0);
        QCOMPARE(text->colorListVc()->indexPath(), 3);
        QCOMPARE(text->colorListVc()->list().size(), 164);
        const int viewport = text->colorListVc()->collectionView()->viewport()->width();
        // The strip aims to centre the mark, using the centring offset for the current viewport,
        // rounded to a whole pixel.
        QCOMPARE(text->colorListVc()->targetScrollOffset(),
                 int(std::lround(text->colorListVc()->metrics().centringOffset(3, viewport))));
        QCOMPARE(text->valueLabel()->text(), QStringLiteral("Opacity 50%"));
        panel.showPage(1);
        QCOMPARE(panel.page(1)->colorListVc()->indexPath(), 0);  // upper case is not in the palette
        QVERIFY(!panel.page(1)->opacitySlider());
        panel.showPage(2);
        // d8e5ff sits at palette position 144. Showing a page also moves the tab bar to it.
        QCOMPARE(panel.page(2)->colorListVc()->indexPath(), 144);
        QCOMPARE(panel.tabBar()->currentIndex(), 2);
    }

    void colourChoicesAreReportedWithTheirPage() {
        ColorPopupContainerViewController panel(QStringLiteral("000000"), 1.0, QStringLiteral("ff0000"),
                                                QStringLiteral("ffffff"), tablet());
        QSignalSpy reports(&panel, &ColorPopupContainerViewController::onTapColor);
        panel.resize(1024, 300);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The text opacity slider: a stream following the hand, nothing on release.
        QSlider* slider = panel.page(0)->opacitySlider();
        // While the slider is held down, each of the seven values from 900 to 300 yields one
        // report. The last value, 300, is reported as opacity 0.3.
        slider->setSliderDown(true);
        for (int v = 900; v >= 300; v -= 100) slider->setValue(v);
        QVERIFY(panel.page(0)->valueTipLabel()->isVisible());
        const auto streamed = reports.size();
        QCOMPARE(streamed, 7);
        slider->setSliderDown(false);
        // Letting go adds no report and hides the value tip.
        QCOMPARE(reports.size(), streamed);
        QVERIFY(!panel.page(0)->valueTipLabel()->isVisible());
        // Each report carries the page's key, the hex and the opacity.
        QCOMPARE(reports.last().at(0).toString(), QStringLiteral("textColor"));
        QCOMPARE(reports.last().at(1).toString(), QStringLiteral("000000"));
        QCOMPARE(reports.last().at(2).toDouble(), 0.3);
        QCOMPARE(panel.page(0)->valueLabel()->text(), QStringLiteral("Opacity 30%"));

        // A background swatch reports full opacity whatever the text slider says.
        panel.showPage(2);
        ColorListViewController* strip = panel.page(2)->colorListVc();
        // chooseSwatch selects as a tap would, and the background page reports opacity 1.0.
        strip->chooseSwatch(50);
        QCOMPARE(reports.last().at(0).toString(), QStringLiteral("background"));
        QCOMPARE(reports.last().at(1).toString(), ColorPalette::entries().at(50));
        QCOMPARE(reports.last().at(2).toDouble(), 1.0);
        QCOMPARE(panel.page(2)->colorHex(), ColorPalette::entries().at(50));

        // A text swatch carries the slider's opacity.
        panel.showPage(0);
        // Position 0 holds ff0000, and the text page sends it with the 0.3 still on the slider.
        panel.page(0)->colorListVc()->chooseSwatch(0);
        QCOMPARE(reports.last().at(1).toString(), QStringLiteral("ff0000"));
        QCOMPARE(reports.last().at(2).toDouble(), 0.3);
    }

    void clickingASwatchChoosesIt() {
        ColorPopupContainerViewController panel(QStringLiteral("000000"), 1.0, QStringLiteral("ff0000"),
                                                QStringLiteral("ffffff"), phone());
        QSignalSpy reports(&panel, &ColorPopupContainerViewController::onTapColor);
        panel.resize(390, 300);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        ColorListViewController* strip = panel.page(0)->colorListVc();
        // The click is sent only once the centring scroll has reached its target, so the swatches
        // have stopped moving.
        QTRY_VERIFY(strip->collectionView()->horizontalScrollBar()->value() == strip->targetScrollOffset());
        QWidget* swatches = strip->collectionView()->widget();
        const QPoint second(ColorListViewController::kSwatchWidth * 5 + 20, 60);  // position 5, "e2e2e2"
        QTest::mouseClick(swatches, Qt::LeftButton, Qt::NoModifier, second);
        QTRY_COMPARE(reports.size(), 1);
        QCOMPARE(reports.first().at(1).toString(), QStringLiteral("e2e2e2"));
        QCOMPARE(strip->indexPath(), 5);
    }

    void shuffleMarksTheFirstPositionAndCentres() {
        ColorPopupContainerViewController panel(QStringLiteral("ffffff"), 1.0, QStringLiteral("ff0000"),
                                                QStringLiteral("ffffff"), phone());
        QSignalSpy reports(&panel, &ColorPopupContainerViewController::onTapColor);
        panel.resize(390, 300);
        panel.show();
        ColorListViewController* strip = panel.page(0)->colorListVc();
        QList<int> draws{13, 120, 99};
        // The random source is asked for a position among all 164 entries. It returns 13, 120 and
        // 99 in turn.
        strip->setRandomSource([&](int n) {
            Q_ASSERT(n == 164);
            return draws.takeFirst();
        });
        QList<int> marks;
        QList<int> targets;
        const int viewport = strip->collectionView()->viewport()->width();
        for (int i = 0; i < 3; ++i) {
            strip->randomButton()->click();
            marks.append(strip->indexPath());
            QCOMPARE(strip->targetScrollOffset(),
                     int(std::lround(strip->metrics().centringOffset(marks.last(), viewport))));
        }
        // 13 folds to 3 and 99 to 0, while 120 stays. Each press reports once and re-centres on
        // the new mark.
        QCOMPARE(marks, (QList<int>{3, 120, 0}));
        QCOMPARE(reports.size(), 3);
        QCOMPARE(reports.at(0).at(1).toString(), QStringLiteral("000000"));
    }

    void rulingPanelSelectsCentresAndReports() {
        // xuxiangezi starts selected. The opening offset matches centring cell 9, which lies below
        // the top of the grid.
        LineTypeViewController panel(LineType::xuxiangezi, phone());
        QSignalSpy reports(&panel, &LineTypeViewController::onTapType);
        panel.resize(390, 300);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(panel.loaded());
        QCOMPARE(panel.customTitle(), QStringLiteral("Ruling"));
        QCOMPARE(panel.cells().size(), 10);
        QCOMPARE(panel.selectedCell()->style(), LineType::xuxiangezi);
        const int viewport = panel.collectionView()->viewport()->height();
        QCOMPARE(panel.targetScrollOffset(), int(std::lround(panel.metrics().centringOffset(9, viewport))));
        QVERIFY(panel.targetScrollOffset() > 0);
        // Cell geometry is the metrics rectangle rounded out to whole pixels.
        QCOMPARE(panel.cells().at(1)->geometry(), panel.metrics().cellRect(1).toAlignedRect());

        // Every name shows whole under its picture, the longest included.
        for (LineTypeCollectionViewCell* cell : panel.cells()) {
            const QRect room = cell->titleRect();
            // titleFont is chosen for the room's size, and the wrapped, centred text must fit
            // inside the room.
            const QRect needed = QFontMetrics(cell->titleFont(room.size()))
                                     .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, cell->title());
            QVERIFY2(room.contains(needed), qPrintable(cell->title()));
        }

        LineTypeCollectionViewCell* dashed = panel.cells().at(8);
        QCOMPARE(dashed->style(), LineType::sixianXu);
        QCOMPARE(dashed->title(), QStringLiteral("Dashed four lines"));
        // A click reports the type once and moves the selection, and the panel stays open.
        dashed->click();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().first().value<LineType>(), LineType::sixianXu);
        QCOMPARE(panel.selectedCell(), dashed);
        QVERIFY(panel.isVisible());
    }

    void rulingPicturesAreDrawnByName() {
        // Names the drawer does not know give a null image. line_none gives a picture with no ink.
        QVERIFY(RulingPicture::named(QStringLiteral("sixian"), 64).isNull());
        QVERIFY(RulingPicture::named(QStringLiteral("line_nothing"), 64).isNull());
        // Ink counts pixels with any alpha, so a fully transparent picture scores 0.
        const auto inkOf = [](const QImage& image) {
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) ink += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
            return ink;
        };
        QCOMPARE(inkOf(RulingPicture::named(QStringLiteral("line_none"), 64)), 0);
        QList<int> inks;
        // Every other type in picker order, fetched by its imageName, must give a 64 × 64 picture
        // with some ink.
        for (LineType t : kLineTypePickerOrder) {
            if (t == LineType::none) continue;
            const QImage picture = RulingPicture::named(imageName(t), 64);
            QCOMPARE(picture.size(), QSize(64, 64));
            inks.append(inkOf(picture));
            QVERIFY2(inks.last() > 0, qPrintable(imageName(t)));
        }
        // Dashed four lines draw less ink than solid four lines.
        QVERIFY(inkOf(RulingPicture::image(LineType::sixianXu, 64)) <
                inkOf(RulingPicture::image(LineType::sixian, 64)));
    }

    void holdingPlusStopsAtTheEnd() {
        // The horizontal offset starts at 98, two below 100. The plus point lies in the right half
        // of the x stepper.
        TextAdjustViewController panel(QPointF(98, 7), phone());
        QSignalSpy reports(&panel, &TextAdjustViewController::sliderCompletion);
        panel.resize(390, 300);
        panel.show();
        StepperView* x = panel.xStepper();
        const QPoint plus(x->width() * 3 / 4, x->height() / 2);
        SingleShotTimer* time = x->repeatTimer();
        // On manual time the timer moves only when advance is called.
        time->runOnManualTime();
        sendMouse(x, QEvent::MouseButtonPress, plus);
        QCOMPARE(reports.size(), 1);  // at once
        // The first repeat is due exactly repeatDelayMs(0) = 500 ms after the press, so one
        // millisecond short brings nothing.
        time->advance(StepperModel::repeatDelayMs(0) - 1);
        QCOMPARE(reports.size(), 1);
        time->advance(1);
        QCOMPARE(reports.size(), 2);  // the first repeat
        // Held at the end: no repeat is due, however long.
        QVERIFY(!time->isActive());
        time->advance(60'000);
        QCOMPARE(reports.size(), 2);
        // The release reports the final value once more, which gives the third entry.
        sendMouse(x, QEvent::MouseButtonRelease, plus);
        QList<QPointF> values;
        for (const auto& r : reports) values.append(r.first().toPointF());
        QCOMPARE(values, (QList<QPointF>{{99, 7}, {100, 7}, {100, 7}}));
        QCOMPARE(panel.xLabel()->text(), QStringLiteral("Horizontal: 100"));
    }

    void holdingRepeatsAtTheModelsPace() {
        TextAdjustViewController panel(QPointF(0, 7), phone());
        panel.resize(390, 300);
        panel.show();
        StepperView* x = panel.xStepper();
        QSignalSpy values(x, &StepperView::valueChanged);
        SingleShotTimer* time = x->repeatTimer();
        time->runOnManualTime();
        const QPoint plus(x->width() * 3 / 4, x->height() / 2);
        sendMouse(x, QEvent::MouseButtonPress, plus);
        int elapsed = 0;
        // Advancing by the sum of the first thirty delays fires exactly thirty repeats of one step
        // each. With the press, 0 becomes 31.
        for (int repeats = 0; repeats < 30; ++repeats) elapsed += StepperModel::repeatDelayMs(repeats);
        time->advance(elapsed);
        QCOMPARE(values.size(), 31);  // the press and thirty repeats
        QCOMPARE(x->value(), 31.0);
        sendMouse(x, QEvent::MouseButtonRelease, plus);
        // The release stops the timer, so no later time brings another step.
        QVERIFY(!time->isActive());
        time->advance(60'000);
        QCOMPARE(values.size(), 31);  // let go: no more
    }

    void restorePutsBothOffsetsBack() {
        TextAdjustViewController panel(QPointF(-20, 35), phone());
        QSignalSpy reports(&panel, &TextAdjustViewController::sliderCompletion);
        QSignalSpy fit(&panel, &TextAdjustViewController::fitToLinesRequested);
        panel.resize(390, 300);
        panel.show();
        QCOMPARE(panel.yLabel()->text(), QStringLiteral("Vertical: 35"));
        // Restore sets both offsets to 0 and reports the pair once.
        panel.restoreButton()->click();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().first().toPointF(), QPointF(0, 0));
        QCOMPARE(panel.xLabel()->text(), QStringLiteral("Horizontal: 0"));
        QCOMPARE(panel.yLabel()->text(), QStringLiteral("Vertical: 0"));
        panel.fitButton()->click();
        QCOMPARE(fit.size(), 1);
        QCOMPARE(reports.size(), 1);  // fitting is the editor's: the panel reports no offset for it
        // Restore sits under the title line at the right, the steppers around the centre.
        QCOMPARE(panel.restoreButton()->geometry().right() + 1, 390 - 16);
        // QRect::right is one short of the edge, hence the + 1. Restore ends 16 from the 390 edge,
        // at y 50, and the steppers sit 30 on either side of the centre at 195.
        QCOMPARE(panel.restoreButton()->y(), 50);
        QCOMPARE(panel.xStepper()->geometry().right() + 1, 195 - 30);
        QCOMPARE(panel.yStepper()->x(), 195 + 30);
    }
};

COPYBOOK_UI_TEST_MAIN(PanelWidgetsTest)
#include "PanelWidgetsTest.moc"
