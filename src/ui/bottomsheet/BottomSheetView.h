#pragma once

#include "ui/bottomsheet/BottomSheetParameters.h"
#include "ui/bottomsheet/DimView.h"
#include "ui/bottomsheet/DismissAction.h"
#include "ui/bottomsheet/SpringAnimator.h"
#include "ui/bottomsheet/TranslationTarget.h"
#include "ui/widgets/VelocityTracker.h"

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
    explicit BottomSheetView(QWidget* contentView, BottomSheetParameters parameters, QWidget* host = nullptr);
    ~BottomSheetView() override;

    // A dismissible sheet can be dragged past its lowest height, and a tap
    // away or on the handle or a drag down asks for its dismissal; what the
    // request means is for whoever listens. Not dismissible, it stays.
    void setDismissible(bool dismissible);
    bool isDismissible() const { return m_dismissible; }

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

    QWidget* contentView() const { return m_contentView; }
    DimView* dimView() const { return m_dimView; }
    HandleView* handleView() const { return m_handleView; }
    SpringAnimator& springAnimator() { return m_spring; }
    FrameTicker* frameTicker() const { return m_ticker; }
    double offset() const { return m_offset; }
    int currentTargetOffsetIndex() const { return m_currentTargetOffsetIndex; }
    const QList<double>& targetOffsets() const { return m_targetOffsets; }
    const std::vector<std::unique_ptr<TranslationTarget>>& translationTargets() const { return m_targets; }
    // The resting offset of content height `c` in the current container.
    double offsetForContentHeight(double c) const;
    double visibleHeightOf(double c) const;

Q_SIGNALS:
    // A tap or a drag down asked the sheet to go (dismissible sheets only).
    void dismissalRequested(const DismissAction& action);
    // The sheet moved to `point`, one frame of its spring.
    void moved(const QPointF& point);
    // The spring came to rest (`finished`) or was interrupted.
    void animationCompleted(bool finished);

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

    QPointer<QWidget> m_contentView;
    BottomSheetParameters m_parameters;
    bool m_dismissible = false;
    QPointer<QWidget> m_container;
    QPointer<DimView> m_dimView;
    HandleView* m_handleView = nullptr;
    FrameTicker* m_ticker = nullptr;
    SpringAnimator m_spring;
    QList<double> m_targetOffsets;
    std::vector<std::unique_ptr<TranslationTarget>> m_targets;
    int m_currentTargetOffsetIndex = 0;
    double m_offset = 0;
    double m_contentHeightConstant = 0;
    std::optional<double> m_initialOffset;
    std::optional<double> m_pressGlobalY;
    QPointer<QWindow> m_pressWindow;
    VelocityTracker m_velocityTracker;
};

}  // namespace copybook::ui
