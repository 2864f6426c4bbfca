#pragma once

#include "bottomsheet/BottomSheetDelegates.h"
#include "bottomsheet/BottomSheetParameters.h"
#include "bottomsheet/DimView.h"
#include "bottomsheet/SpringAnimator.h"
#include "bottomsheet/TranslationTarget.h"
#include "bottomsheet/VelocityTracker.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace copybook::ui {

class FrameTicker;
class HandleView;

// A panel that rises from the bottom of a host widget, rests at one of its
// heights, follows the pointer when dragged, springs into place, stretches
// past its outermost heights, dims what lies behind it and can be dragged
// down or tapped away. It owns its content widget.
class BottomSheetView : public QWidget {
    Q_OBJECT
public:
    BottomSheetView(QWidget* contentView, BottomSheetParameters parameters,
                    BottomSheetViewDismissalDelegate* dismissalDelegate = nullptr,
                    BottomSheetViewAnimationDelegate* animationDelegate = nullptr, QWidget* host = nullptr);
    ~BottomSheetView() override;

    void setDismissalDelegate(BottomSheetViewDismissalDelegate* d) { dismissalDelegate_ = d; }
    void setAnimationDelegate(BottomSheetViewAnimationDelegate* d) { animationDelegate_ = d; }

    // Adds the dim view and the sheet to `container` and moves the sheet to
    // content height `targetIndex`: from below the container when animated.
    void present(QWidget* container, int targetIndex, bool animated,
                 std::function<void(bool)> completion = {});
    // Springs the sheet to `offset` with a starting velocity.
    void animateTo(double offset, const QPointF& velocity = {});
    // Recomputes offsets and regions and springs to the current height.
    void reset();
    void reload(const QList<double>& contentHeights, std::optional<int> targetIndex = std::nullopt);
    // Springs the sheet below the container, then removes the dim view and
    // the sheet (deleting them) and calls `completion`.
    void animateOut(const QPointF& velocity, std::function<void(bool)> completion = {});

    bool isDimViewHidden() const;
    void setDimViewHidden(bool hidden);
    void handleTap();

    QWidget* contentView() const { return contentView_; }
    DimView* dimView() const { return dimView_; }
    HandleView* handleView() const { return handleView_; }
    SpringAnimator& springAnimator() { return spring_; }
    FrameTicker* frameTicker() const { return ticker_; }
    double offset() const { return offset_; }
    int currentTargetOffsetIndex() const { return currentTargetOffsetIndex_; }
    const QList<double>& targetOffsets() const { return targetOffsets_; }
    const std::vector<std::unique_ptr<TranslationTarget>>& translationTargets() const { return targets_; }
    // The resting offset of content height `c` in the current container.
    double offsetForContentHeight(double c) const;
    double visibleHeightOf(double c) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double containerHeight() const;
    double screenHeight() const;
    double bottomInset() const { return 0; }
    void layoutContent();
    void buildTargets();
    void setOffset(double y);
    void applyGeometry();
    void updateDim(double y);
    void onFrame(const QPointF& point);
    void dragTo(double globalY);
    void endDrag(double globalY);
    // A press the sheet took ends with the window's release, wherever Qt
    // delivers that (a scroller that held the press back replays it, and
    // the release then goes to the widget it meant, not to us); a press
    // whose end was never seen is dropped before it can move the sheet.
    void watchWindow();
    void stopWatchingWindow();
    void dropPress();

    QPointer<QWidget> contentView_;
    BottomSheetParameters parameters_;
    BottomSheetViewDismissalDelegate* dismissalDelegate_;
    BottomSheetViewAnimationDelegate* animationDelegate_;
    QPointer<QWidget> container_;
    QPointer<DimView> dimView_;
    HandleView* handleView_ = nullptr;
    FrameTicker* ticker_ = nullptr;
    SpringAnimator spring_;
    QList<double> targetOffsets_;
    std::vector<std::unique_ptr<TranslationTarget>> targets_;
    int currentTargetOffsetIndex_ = 0;
    double offset_ = 0;
    double contentHeightConstant_ = 0;
    std::optional<double> initialOffset_;
    std::optional<double> pressGlobalY_;
    QPointer<QWindow> pressWindow_;
    VelocityTracker velocityTracker_;
    QElapsedTimer dragClock_;
};

}  // namespace copybook::ui
