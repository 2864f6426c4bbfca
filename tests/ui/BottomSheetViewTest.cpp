#include "PointerInput.h"
#include "UiTestMain.h"

#include "ui/bottomsheet/BottomSheetPresentationController.h"
#include "ui/bottomsheet/BottomSheetPresentationControllerDelegate.h"
#include "ui/bottomsheet/BottomSheetTransitioningDelegate.h"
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

class RecordingDelegate : public BottomSheetPresentationControllerDelegate {
public:
    bool allow = true;
    QStringList calls;
    std::optional<DismissAction> lastAction;
    bool shouldDismissBottomSheet(BottomSheetPresentationController*, const DismissAction& a) override {
        calls << QStringLiteral("should");
        lastAction = a;
        return allow;
    }
    void didRefuseDismissingBottomSheet(BottomSheetPresentationController*, const DismissAction&) override {
        calls << QStringLiteral("refused");
    }
    void willDismissBottomSheet(BottomSheetPresentationController*, const DismissAction&) override {
        calls << QStringLiteral("will");
    }
    void didDismissBottomSheet(BottomSheetPresentationController*, const DismissAction&) override {
        calls << QStringLiteral("did");
    }
};

using test::sendMouse;

// Acts on the release of a click and leaves the press alone, as many
// click targets do.
class ReleaseClickStrip : public QWidget {
public:
    int clicks = 0;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        ++clicks;
        event->accept();
    }
};

bool waitForRest(BottomSheetView* view) {
    return QTest::qWaitFor([&] { return !view->springAnimator().isRunning(); }, 5000);
}

BottomSheetParameters panelParameters(QList<double> heights = {300}) {
    BottomSheetParameters p;
    p.contentHeights = std::move(heights);
    return p;
}

}  // namespace

class BottomSheetViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        host_ = std::make_unique<QWidget>();
        host_->resize(400, 700);
        host_->show();
    }
    void cleanup() { host_.reset(); }

    void presentsAnimatedAndSettles() {
        BottomSheetTransitioningDelegate transitions(panelParameters());
        auto* content = new QWidget;
        auto* controller = transitions.present(content, host_.get());
        QSignalSpy finished(controller, &BottomSheetPresentationController::presentationFinished);
        BottomSheetView* view = controller->bottomSheetView();
        QCOMPARE(view->offset(), 700.0);  // starts below the host
        QCOMPARE(controller->transitionState(),
                 BottomSheetPresentationController::TransitionState::presenting);
        QVERIFY(waitForRest(view));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!controller->transitionState());
        QCOMPARE(view->offset(), 700.0 - 320);
        QCOMPARE(view->geometry(), QRect(0, 380, 400, 320));
        QCOMPARE(content->geometry(), QRect(0, 20, 400, 300));
        QCOMPARE(view->dimView()->alpha(), 1.0);
        QVERIFY(!view->isDimViewHidden());
        // Real frames, about 0.6 s of them at 60 Hz: stepped by the ticker.
        QVERIFY(view->frameTicker()->framesTicked() > 10);
        QCOMPARE(controller->frameOfPresentedViewInContainerView(), QRect(0, 0, 400, 300));
    }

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
        RecordingDelegate delegate;
        delegate.allow = allow;
        BottomSheetTransitioningDelegate transitions(panelParameters(), 0, &delegate);
        QPointer<QWidget> content = new QWidget;
        QPointer<BottomSheetPresentationController> controller = transitions.present(content, host_.get());
        QPointer<BottomSheetView> view = controller->bottomSheetView();
        QSignalSpy dismissed(controller.data(), &BottomSheetPresentationController::dismissed);
        QVERIFY(waitForRest(view));

        if (how == QLatin1String("tap")) {
            sendMouse(view->dimView(), QEvent::MouseButtonPress, {200, 100});
        } else {
            quint64 t = 1000;
            sendMouse(view, QEvent::MouseButtonPress, {200, 5}, t);
            for (int dy = 10; dy <= 150; dy += 10)
                sendMouse(view, QEvent::MouseMove, {200, 5.0 + dy}, t += 5);
            QVERIFY(view->offset() > 380);  // followed the finger
            sendMouse(view, QEvent::MouseButtonRelease, {200, 155}, t);
        }
        if (allow) {
            QVERIFY(QTest::qWaitFor([&] { return content.isNull(); }, 5000));
            QCOMPARE(dismissed.size(), 1);
            QVERIFY(controller.isNull() || QTest::qWaitFor([&] { return controller.isNull(); }, 1000));
            QCOMPARE(int(delegate.lastAction->kind),
                     int(how == QLatin1String("tap") ? DismissAction::Kind::tap : DismissAction::Kind::drag));
            // Each step is 10 points further down the sheet, which has
            // followed the finger: 1350 points on screen in 75 ms.
            if (how == QLatin1String("drag")) QCOMPARE(delegate.lastAction->velocity, QPointF(0, 18000));
        } else {
            QVERIFY(waitForRest(view));
            QCOMPARE(view->offset(), 380.0);
            QVERIFY(!content.isNull());
            QCOMPARE(dismissed.size(), 0);
        }
        QCOMPARE(delegate.calls, calls);
    }

    void dismissingWhileRisingCancelsThePresentation() {
        BottomSheetTransitioningDelegate transitions(panelParameters());
        QPointer<QWidget> content = new QWidget;
        auto* controller = transitions.present(content, host_.get());
        QSignalSpy finished(controller, &BottomSheetPresentationController::presentationFinished);
        QSignalSpy dismissed(controller, &BottomSheetPresentationController::dismissed);
        BottomSheetView* view = controller->bottomSheetView();
        const double start = view->offset();
        QVERIFY(QTest::qWaitFor([&] { return view->offset() < start; }, 5000));  // on its way up
        QVERIFY(view->springAnimator().isRunning());
        controller->requestDismissal();
        QVERIFY(QTest::qWaitFor([&] { return content.isNull(); }, 5000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(dismissed.size(), 1);
    }

    void escapeReachesTheSheetAsAnOverlay() {
        RecordingDelegate delegate;
        BottomSheetTransitioningDelegate transitions(panelParameters(), 0, &delegate);
        QPointer<QWidget> content = new QWidget;
        auto* controller = transitions.present(content, host_.get(), false);
        QWidget* layer = controller->containerView();
        QCOMPARE(layer->parentWidget(), host_.get());
        QVERIFY(layer->property("copybook.overlay").toBool());
        auto* target = dynamic_cast<EscapeTarget*>(layer);
        QVERIFY(target);
        QVERIFY(target->handleEscape());
        QVERIFY(QTest::qWaitFor([&] { return content.isNull(); }, 5000));
        QCOMPARE(delegate.calls, (QStringList{"should", "will", "did"}));
        QVERIFY(QTest::qWaitFor([&] { return host_->findChildren<QWidget*>().isEmpty(); }, 1000));
    }

    void dragBetweenHeightsAndRubberBand() {
        BottomSheetView* view = nullptr;
        BottomSheetTransitioningDelegate transitions(panelParameters({300, 600}));
        view = transitions.present(new QWidget, host_.get(), false)->bottomSheetView();
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 380.0);
        QCOMPARE(view->targetOffsets(), (QList<double>{380, 80}));
        // Lift 100 points (past the 75-point threshold) and let go slowly.
        sendMouse(view, QEvent::MouseButtonPress, {200, 5}, 1000);
        sendMouse(view, QEvent::MouseMove, {200, -95}, 1010);
        sendMouse(view, QEvent::MouseMove, {200, -95}, 1160);
        sendMouse(view, QEvent::MouseButtonRelease, {200, -95}, 1160);
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 80.0);
        QCOMPARE(view->currentTargetOffsetIndex(), 1);
        // Past the top it stretches with radius 20 instead of following.
        sendMouse(view, QEvent::MouseButtonPress, {200, 5});
        sendMouse(view, QEvent::MouseMove, {200, -195});
        QVERIFY(view->offset() > 60 && view->offset() < 80);
        sendMouse(view, QEvent::MouseButtonRelease, {200, -195});
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 80.0);
    }

    void reloadKeepsTheCurrentHeightWhenItCan() {
        BottomSheetTransitioningDelegate transitions(panelParameters({300, 600}), 1);
        BottomSheetView* view = transitions.present(new QWidget, host_.get(), false)->bottomSheetView();
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 80.0);
        transitions.reload({200, 600});
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 80.0);
        transitions.reload({200, 250});
        QCOMPARE(transitions.startTargetIndex(), 0);
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 700.0 - 220);
    }

    void resizingTheHostSpringsToTheSameHeight() {
        BottomSheetTransitioningDelegate transitions(panelParameters());
        BottomSheetView* view = transitions.present(new QWidget, host_.get(), false)->bottomSheetView();
        QVERIFY(waitForRest(view));
        host_->resize(700, 400);
        QVERIFY(waitForRest(view));
        QCOMPARE(view->geometry(), QRect(0, 80, 700, 320));
        QCOMPARE(view->dimView()->geometry(), QRect(0, 0, 700, 400));
    }

    void fitsItsContentWhenNoHeightIsGiven() {
        BottomSheetTransitioningDelegate transitions(panelParameters({}));
        auto* content = new QWidget;
        content->setMinimumSize(100, 180);
        BottomSheetView* view = transitions.present(content, host_.get(), false)->bottomSheetView();
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), 700.0 - 200);
    }

    void draggableHeightLimitsWhereADragStarts() {
        BottomSheetParameters p = panelParameters();
        p.draggableHeight = 30;
        BottomSheetTransitioningDelegate transitions(p);
        BottomSheetView* view = transitions.present(new QWidget, host_.get(), false)->bottomSheetView();
        QVERIFY(waitForRest(view));
        sendMouse(view, QEvent::MouseButtonPress, {200, 80});
        sendMouse(view, QEvent::MouseMove, {200, 180});
        QCOMPARE(view->offset(), 380.0);
        sendMouse(view, QEvent::MouseButtonRelease, {200, 180});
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
        auto* strip = new QScrollArea(content);
        strip->setGeometry(0, 20, 400, 80);
        auto* inside = new ReleaseClickStrip;
        inside->resize(1200, 80);
        strip->setWidget(inside);
        new ViewportScroller(strip, Qt::Horizontal);
        auto* slider = new QSlider(Qt::Horizontal, content);
        slider->setGeometry(40, 140, 320, 30);
        slider->setValue(100);
        // Styled as the panels style theirs: a press on the groove steps a
        // page and passes the drag's moves on to the sheet.
        slider->setStyleSheet(
            QStringLiteral("QSlider::groove:horizontal { height: 4px; }"
                           "QSlider::handle:horizontal { width: 26px; margin: -11px 0; }"));
        BottomSheetTransitioningDelegate transitions(panelParameters());
        BottomSheetView* view = transitions.present(content, host_.get(), false)->bottomSheetView();
        QVERIFY(waitForRest(view));
        const double resting = view->offset();
        QWindow* window = host_->windowHandle();
        const QPoint inStrip = inside->mapTo(host_.get(), QPoint(100, 40));
        QTest::mousePress(window, Qt::LeftButton, {}, inStrip);
        QTest::mouseRelease(window, Qt::LeftButton, {}, inStrip, 80);
        QCOMPARE(inside->clicks, 1);
        QPoint p = slider->mapTo(host_.get(), QPoint(160, 15));
        QTest::mousePress(window, Qt::LeftButton, {}, p, 200);
        for (int i = 0; i < 8; ++i) {
            p += QPoint(-10, 12);
            QTest::mouseMove(window, p, 16);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, p, 16);
        QVERIFY(waitForRest(view));
        QCOMPARE(view->offset(), resting);
    }

private:
    std::unique_ptr<QWidget> host_;
};

COPYBOOK_UI_TEST_MAIN(BottomSheetViewTest)
#include "BottomSheetViewTest.moc"
