/*
 * Tests the bottom sheet presenter and its view by showing sheets on a fresh 400×700 host widget
 * and driving them with synthetic mouse input while real frames play. Each test builds a
 * BottomSheetPresentationController from parameters, presents content into the host and waits for
 * the spring animator to stop. It then checks offsets, geometry, signals and what is left under
 * the host. DismissalRecorder hooks the controller's dismissal predicate and its refused, will and
 * did signals into one ordered log. Most expected offsets follow from the host height minus the
 * content height minus 20, for example 700 − (300 + 20) = 380.
 */
#include "PointerInput.h"
#include "UiTestMain.h"

#include "ui/bottomsheet/BottomSheetPresentationController.h"
#include "ui/bottomsheet/BottomSheetView.h"
#include "ui/bottomsheet/DimView.h"
#include "ui/shell/EscapeTarget.h"
#include "ui/widgets/FrameTicker.h"
#include "ui/widgets/ViewportScroller.h"

#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QSlider>
#include <QWindow>

using namespace copybook;
using namespace copybook::ui;

namespace {

// Asks and follows a presenter's dismissals through its predicate and
// signals, in the order they come, with the action each one names.
class DismissalRecorder {
public:
    // Installs the predicate and the three signal handlers. The predicate reads allow each time it
    // is asked, so a change after construction still applies. Passing the sheet as the context
    // object ties each connection's lifetime to the sheet.
    explicit DismissalRecorder(BottomSheetPresentationController& sheet) {
        sheet.setDismissalPredicate([this](const DismissAction& a) {
            record(QStringLiteral("should"), a);
            return allow;
        });
        QObject::connect(&sheet, &BottomSheetPresentationController::dismissalRefused, &sheet,
                         [this](const DismissAction& a) { record(QStringLiteral("refused"), a); });
        QObject::connect(&sheet, &BottomSheetPresentationController::willDismiss, &sheet,
                         [this](const DismissAction& a) { record(QStringLiteral("will"), a); });
        QObject::connect(&sheet, &BottomSheetPresentationController::dismissed, &sheet,
                         [this](const DismissAction& a) { record(QStringLiteral("did"), a); });
    }
    // The predicate's answer. True lets a dismissal go on; false should bring "refused" instead of
    // "will" and "did".
    bool allow = true;
    // Kept in step with actions: entry i of each comes from the same call.
    QStringList calls;
    QList<DismissAction> actions;

private:
    // Appends to both lists together, so their lengths always match.
    void record(const QString& call, const DismissAction& a) {
        calls << call;
        actions << a;
    }
};

using test::sendMouse;

// Acts on the release of a click and leaves the press alone, as many
// click targets do.
class ReleaseClickStrip : public QWidget {
public:
    // Counts only releases. A press goes to QWidget's own handler, so a replayed press alone never
    // counts.
    int clicks = 0;

protected:
    // Accepting the event keeps the release from travelling on to the parents.
    void mouseReleaseEvent(QMouseEvent* event) override {
        ++clicks;
        event->accept();
    }
};

// Polls until the sheet's spring animator stops, for up to 5000 ms. It returns false on a timeout,
// which makes the QVERIFY around it fail. If the animator is not running at all, it returns true
// at once.
bool waitForRest(BottomSheetView* view) {
    return QTest::qWaitFor([&] { return !view->springAnimator().isRunning(); }, 5000);
}

// One content height of 300 by default, which puts the resting offset at 700 − 320 = 380. An empty
// list lets the sheet size itself from its content.
BottomSheetParameters panelParameters(QList<double> heights = {300}) {
    BottomSheetParameters p;
    p.contentHeights = std::move(heights);
    return p;
}

}  // namespace

class BottomSheetViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new host for each test, shown so that its geometry is real. The 700 height is the base of
    // every expected offset.
    void init() {
        host_ = std::make_unique<QWidget>();
        host_->resize(400, 700);
        host_->show();
    }
    // Destroying the host also deletes any layer or sheet a test left under it.
    void cleanup() { host_.reset(); }

    void presentsAnimatedAndSettles() {
        BottomSheetPresentationController sheet(panelParameters());
        auto* controller = &sheet;
        auto* content = new QWidget;
        BottomSheetView* view = sheet.present(content, host_.get());
        // Created after present() returns, yet it still catches the signal, because
        // presentationFinished comes only when the rise ends.
        QSignalSpy finished(controller, &BottomSheetPresentationController::presentationFinished);
        QCOMPARE(controller->bottomSheetView(), view);
        QCOMPARE(controller->presentedWidget(), content);
        QSignalSpy moved(view, &BottomSheetView::moved);
        QSignalSpy completed(view, &BottomSheetView::animationCompleted);
        // The sheet starts with its top at the host's bottom edge, so the offset equals the host
        // height.
        QCOMPARE(view->offset(), 700.0);  // starts below the host
        QCOMPARE(controller->transitionState(),
                 BottomSheetPresentationController::TransitionState::presenting);
        QVERIFY(waitForRest(view));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        // No transition remains once the sheet is at rest; the state reads as false.
        QVERIFY(!controller->transitionState());
        // The sheet is 320 tall, the content's 300 plus 20, so its top rests at 700 − 320 = 380.
        // The content sits 20 below the sheet's top.
        QCOMPARE(view->offset(), 700.0 - 320);
        QCOMPARE(view->geometry(), QRect(0, 380, 400, 320));
        QCOMPARE(content->geometry(), QRect(0, 20, 400, 300));
        QCOMPARE(view->dimView()->alpha(), 1.0);
        QVERIFY(!view->isDimViewHidden());
        // Real frames, about 0.6 s of them at 60 Hz: stepped by the ticker.
        QVERIFY(view->frameTicker()->framesTicked() > 10);
        // Followed frame by frame, up to the resting point.
        QVERIFY(moved.size() > 10);
        // moved carries the sheet's position. The last one is the resting point, and the first is
        // lower because the sheet rises from the bottom.
        QCOMPARE(moved.last().first().toPointF(), QPointF(0, 380));
        QVERIFY(moved.first().first().toPointF().y() > 380);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().first().toBool(), true);
        QCOMPARE(controller->frameOfPresentedViewInContainerView(), QRect(0, 0, 400, 300));
    }

    // Columns: how the user dismisses (a press on the dim view or a drag down the sheet), the
    // predicate's answer, and the expected order of recorded steps. A refusal stops after "should"
    // with "refused".
    void dismissals_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("allow");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("tap away") << "tap" << true << QStringList{"should", "will", "did"};
        QTest::newRow("drag down") << "drag" << true << QStringList{"should", "will", "did"};
        QTest::newRow("tap refused") << "tap" << false << QStringList{"should", "refused"};
        QTest::newRow("drag refused") << "drag" << false << QStringList{"should", "refused"};
    }
    void dismissals() {
        QFETCH(QString, how);
        QFETCH(bool, allow);
        QFETCH(QStringList, calls);
        BottomSheetPresentationController controller(panelParameters());
        DismissalRecorder delegate(controller);
        delegate.allow = allow;
        // QPointer turns null when the widget is deleted, which is how the test sees that a
        // dismissal has finished.
        QPointer<QWidget> content = new QWidget;
        QPointer<BottomSheetView> view = controller.present(content, host_.get());
        QSignalSpy dismissed(&controller, &BottomSheetPresentationController::dismissed);
        QVERIFY(waitForRest(view));

        if (how == QLatin1String("tap")) {
            // The press lands on the dim view at y = 100, well above the sheet's top at 380. The
            // press alone counts as the tap.
            sendMouse(view->dimView(), QEvent::MouseButtonPress, {200, 100});
        } else {
            // Timestamps start at 1000 ms and advance 5 ms per move. The moves go down in 10-point
            // steps, from y = 5 to y = 155.
            quint64 t = 1000;
            sendMouse(view, QEvent::MouseButtonPress, {200, 5}, t);
            for (int dy = 10; dy <= 150; dy += 10)
                sendMouse(view, QEvent::MouseMove, {200, 5.0 + dy}, t += 5);
            QVERIFY(view->offset() > 380);  // followed the finger
            // The release reuses the last move's timestamp, so the velocity comes only from the
            // moves.
            sendMouse(view, QEvent::MouseButtonRelease, {200, 155}, t);
        }
        if (allow) {
            QVERIFY(QTest::qWaitFor([&] { return content.isNull(); }, 5000));
            QCOMPARE(dismissed.size(), 1);
            // The presenter lets go of the sheet it showed; the layer goes too.
            QVERIFY(!controller.bottomSheetView());
            QVERIFY(!controller.presentedWidget());
            QVERIFY(!controller.transitionState());
            // Every child of the host goes, including the container layer and the dim view, not
            // only the sheet.
            QVERIFY(QTest::qWaitFor([&] { return host_->findChildren<QWidget*>().isEmpty(); }, 1000));
        } else {
            // After a refusal the sheet springs back to its resting offset rather than staying
            // where the finger left it.
            QVERIFY(waitForRest(view));
            QCOMPARE(view->offset(), 380.0);
            QVERIFY(!content.isNull());
            QCOMPARE(dismissed.size(), 0);
        }
        QCOMPARE(delegate.calls, calls);
        // Every step names the action the user took.
        const auto kind = how == QLatin1String("tap") ? DismissAction::Kind::tap : DismissAction::Kind::drag;
        // Every recorded step, refusals included, carries the same kind and velocity. A tap
        // reports a zero velocity.
        for (const DismissAction& a : delegate.actions) {
            QCOMPARE(int(a.kind), int(kind));
            // Each step is 10 points further down the sheet, which has
            // followed the finger: 1350 points on screen in 75 ms.
            QCOMPARE(a.velocity, how == QLatin1String("drag") ? QPointF(0, 18000) : QPointF());
        }
    }

    // The presenter stays for the next sheet; a sheet still up when the
    // next one comes goes at once, and the rising one reports as its own.
    void presentsOneSheetAfterAnother() {
        // The recorder is installed before the first present, so the log covers both sheets from
        // the start.
        BottomSheetPresentationController sheet(panelParameters());
        DismissalRecorder recorder(sheet);
        QSignalSpy finished(&sheet, &BottomSheetPresentationController::presentationFinished);
        QPointer<QWidget> first = new QWidget;
        QPointer<BottomSheetView> firstView = sheet.present(first, host_.get(), false);
        QVERIFY(waitForRest(firstView));
        QPointer<QWidget> second = new QWidget;
        QPointer<BottomSheetView> secondView = sheet.present(second, host_.get(), true);
        // The first sheet, still up, goes without the predicate being asked: only "will" and "did"
        // appear, with no "should".
        QCOMPARE(recorder.calls, (QStringList{"will", "did"}));
        QCOMPARE(sheet.bottomSheetView(), secondView.data());
        QCOMPARE(sheet.presentedWidget(), second.data());
        // The displaced sheet and its content are deleted within 1000 ms.
        QVERIFY(QTest::qWaitFor([&] { return first.isNull() && firstView.isNull(); }, 1000));
        QVERIFY(waitForRest(secondView));
        // The spy has been listening since before the first present, yet only one
        // presentationFinished arrives, and it carries true.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(secondView->offset(), 380.0);
        // A requested dismissal goes through the predicate, so this time the log gains all three
        // steps.
        sheet.requestDismissal();
        QVERIFY(QTest::qWaitFor([&] { return second.isNull(); }, 5000));
        QCOMPARE(recorder.calls, (QStringList{"will", "did", "should", "will", "did"}));
        QPointer<QWidget> third = new QWidget;
        QVERIFY(waitForRest(sheet.present(third, host_.get(), false)));
        QCOMPARE(sheet.presentedWidget(), third.data());
        // After the third present, only one BottomSheetView is left under the host.
        QCOMPARE(host_->findChildren<BottomSheetView*>().size(), 1);
    }

    void dismissingWhileRisingCancelsThePresentation() {
        BottomSheetPresentationController sheet(panelParameters());
        auto* controller = &sheet;
        QPointer<QWidget> content = new QWidget;
        BottomSheetView* view = sheet.present(content, host_.get());
        QSignalSpy finished(controller, &BottomSheetPresentationController::presentationFinished);
        QSignalSpy dismissed(controller, &BottomSheetPresentationController::dismissed);
        const double start = view->offset();
        // Waits until the offset has dropped below its start, so the spring is still carrying the
        // sheet up when dismissal is requested.
        QVERIFY(QTest::qWaitFor([&] { return view->offset() < start; }, 5000));  // on its way up
        QVERIFY(view->springAnimator().isRunning());
        controller->requestDismissal();
        QVERIFY(QTest::qWaitFor([&] { return content.isNull(); }, 5000));
        QCOMPARE(finished.size(), 1);
        // The presentation reports false because it was cut short. The dismissal itself still
        // completes once.
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(dismissed.size(), 1);
    }

    void escapeReachesTheSheetAsAnOverlay() {
        BottomSheetPresentationController sheet(panelParameters());
        auto* controller = &sheet;
        DismissalRecorder delegate(sheet);
        QPointer<QWidget> content = new QWidget;
        sheet.present(content, host_.get(), false);
        // The container layer is a direct child of the host. It carries the copybook.overlay
        // property and implements EscapeTarget, which is how Escape reaches it.
        QWidget* layer = controller->containerView();
        QCOMPARE(layer->parentWidget(), host_.get());
        QVERIFY(layer->property("copybook.overlay").toBool());
        auto* target = dynamic_cast<EscapeTarget*>(layer);
        QVERIFY(target);
        // handleEscape returns true and dismisses through the predicate, as a tap or a drag would.
        QVERIFY(target->handleEscape());
        QVERIFY(QTest::qWaitFor([&] { return content.isNull(); }, 5000));
        QCOMPARE(delegate.calls, (QStringList{"should", "will", "did"}));
        QVERIFY(QTest::qWaitFor([&] { return host_->findChildren<QWidget*>().isEmpty(); }, 1000));
    }

    void dragBetweenHeightsAndRubberBand() {
        BottomSheetView* view = nullptr;
        BottomSheetPresentationController sheet(panelParameters({300, 600}));
        view = sheet.present(new QWidget, host_.get(), false);
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 380.0);
        // The two heights give two resting offsets: 700 − (300 + 20) = 380 and 700 − (600 + 20) =
        // 80.
        QCOMPARE(view->targetOffsets(), (QList<double>{380, 80}));
        // Lift 100 points (past the 75-point threshold) and let go slowly.
        sendMouse(view, QEvent::MouseButtonPress, {200, 5}, 1000);
        // From y = 5 up to y = −95 is 100 points. The repeated point 150 ms later leaves no speed
        // at release, so distance alone picks the next height.
        sendMouse(view, QEvent::MouseMove, {200, -95}, 1010);
        sendMouse(view, QEvent::MouseMove, {200, -95}, 1160);
        sendMouse(view, QEvent::MouseButtonRelease, {200, -95}, 1160);
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 80.0);
        QCOMPARE(view->currentTargetOffsetIndex(), 1);
        // Past the top it stretches with radius 20 instead of following.
        sendMouse(view, QEvent::MouseButtonPress, {200, 5});
        // A 200-point lift from 80 would reach −120. Instead the sheet only stretches, staying
        // between 60 and 80.
        sendMouse(view, QEvent::MouseMove, {200, -195});
        QVERIFY(view->offset() > 60 && view->offset() < 80);
        sendMouse(view, QEvent::MouseButtonRelease, {200, -195});
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 80.0);
    }

    void reloadKeepsTheCurrentHeightWhenItCan() {
        // The second argument makes the sheet start at index 1, the 600 height, so it rests at 80.
        BottomSheetPresentationController sheet(panelParameters({300, 600}), 1);
        BottomSheetView* view = sheet.present(new QWidget, host_.get(), false);
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 80.0);
        // Index 1 is still 600 after the reload, so the offset stays at 80.
        sheet.reload({200, 600});
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 80.0);
        // With the heights {200, 250}, the start index drops to 0 and the sheet settles at 700 −
        // (200 + 20) = 480.
        sheet.reload({200, 250});
        QCOMPARE(sheet.startTargetIndex(), 0);
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 700.0 - 220);
    }

    void resizingTheHostSpringsToTheSameHeight() {
        BottomSheetPresentationController sheet(panelParameters());
        BottomSheetView* view = sheet.present(new QWidget, host_.get(), false);
        QVERIFY(waitForRest(view));
        // The host becomes 700 wide and 400 tall. The sheet keeps its 320 height, so its top moves
        // to 400 − 320 = 80, and it spans the new width.
        host_->resize(700, 400);
        QVERIFY(waitForRest(view));
        QCOMPARE(view->geometry(), QRect(0, 80, 700, 320));
        // The dim view follows the host and covers all of it.
        QCOMPARE(view->dimView()->geometry(), QRect(0, 0, 700, 400));
    }

    void fitsItsContentWhenNoHeightIsGiven() {
        BottomSheetPresentationController sheet(panelParameters({}));
        auto* content = new QWidget;
        // With no height given, the content's minimum height of 180 plus 20 makes the sheet 200
        // tall, so it rests at 700 − 200 = 500.
        content->setMinimumSize(100, 180);
        BottomSheetView* view = sheet.present(content, host_.get(), false);
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 700.0 - 200);
    }

    void draggableHeightLimitsWhereADragStarts() {
        BottomSheetParameters p = panelParameters();
        p.draggableHeight = 30;
        BottomSheetPresentationController sheet(p);
        BottomSheetView* view = sheet.present(new QWidget, host_.get(), false);
        QVERIFY(waitForRest(view));
        // A press at y = 80 in the sheet, with draggableHeight 30, is not followed: a 100-point
        // move leaves the sheet at 380.
        sendMouse(view, QEvent::MouseButtonPress, {200, 80});
        sendMouse(view, QEvent::MouseMove, {200, 180});
        QCOMPARE(view->offset(), 380.0);
        sendMouse(view, QEvent::MouseButtonRelease, {200, 180});
        // A press at y = 40 is followed: a 20-point move takes the sheet from 380 to 400.
        sendMouse(view, QEvent::MouseButtonPress, {200, 40});
        sendMouse(view, QEvent::MouseMove, {200, 60});
        QCOMPARE(view->offset(), 400.0);
        sendMouse(view, QEvent::MouseButtonRelease, {200, 60});
    }

    // Through the window, as the user clicks: a press the sheet takes but
    // whose release Qt hands to another widget (a scroller holds a press
    // back and replays it to a child that passes it on, then sends the
    // release to that child) must not leave the sheet following the next
    // drag that reaches it, here one that starts on a slider's groove.
    void pressEndedElsewhereLeavesTheSheetAtRest() {
        auto* content = new QWidget;
        // A horizontal strip 80 tall near the top of the content. Its 1200-wide child is three
        // times the strip's width.
        auto* strip = new QScrollArea(content);
        strip->setGeometry(0, 20, 400, 80);
        auto* inside = new ReleaseClickStrip;
        inside->resize(1200, 80);
        strip->setWidget(inside);
        // ViewportScroller is attached to the strip; its own code decides how presses inside the
        // strip are handled.
        new ViewportScroller(strip, Qt::Horizontal);
        auto* slider = new QSlider(Qt::Horizontal, content);
        slider->setGeometry(40, 140, 320, 30);
        slider->setValue(100);
        // Styled as the panels style theirs: a press on the groove steps a
        // page and passes the drag's moves on to the sheet.
        slider->setStyleSheet(
            QStringLiteral("QSlider::groove:horizontal { height: 4px; }"
                           "QSlider::handle:horizontal { width: 26px; margin: -11px 0; }"));
        BottomSheetPresentationController sheet(panelParameters());
        BottomSheetView* view = sheet.present(content, host_.get(), false);
        QVERIFY(waitForRest(view));
        const double resting = view->offset();
        // Events go through the QWindow, so Qt delivers them as it would a real click, including
        // any press replayed to a child.
        QWindow* window = host_->windowHandle();
        const QPoint inStrip = inside->mapTo(host_.get(), QPoint(100, 40));
        QTest::mousePress(window, Qt::LeftButton, {}, inStrip);
        // The release follows 80 ms after the press, and the child counts exactly one click.
        QTest::mouseRelease(window, Qt::LeftButton, {}, inStrip, 80);
        QCOMPARE(inside->clicks, 1);
        // The middle of the slider, (160, 15) in its own coordinates, mapped into the host.
        QPoint p = slider->mapTo(host_.get(), QPoint(160, 15));
        QTest::mousePress(window, Qt::LeftButton, {}, p, 200);
        // Eight moves of (−10, +12), 16 ms apart, carry the pointer 80 left and 96 down in all.
        for (int i = 0; i < 8; ++i) {
            p += QPoint(-10, 12);
            QTest::mouseMove(window, p, 16);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, p, 16);
        QVERIFY(waitForRest(view));
        // The sheet ends where it rested before, so none of the drag moved it.
        QCOMPARE(view->offset(), resting);
    }

private:
    // Made in init and reset in cleanup, so each test starts with an empty host.
    std::unique_ptr<QWidget> host_;
};

COPYBOOK_UI_TEST_MAIN(BottomSheetViewTest)
#include "BottomSheetViewTest.moc"
