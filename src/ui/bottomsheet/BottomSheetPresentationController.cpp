#include "bottomsheet/BottomSheetPresentationController.h"

#include "bottomsheet/BottomSheetLayer.h"
#include "bottomsheet/BottomSheetPresentationControllerDelegate.h"
#include "bottomsheet/BottomSheetView.h"
#include "bottomsheet/DimView.h"

namespace copybook::ui {

BottomSheetPresentationController::BottomSheetPresentationController(
    QWidget* presented, QWidget* host, BottomSheetParameters parameters, int startTargetIndex,
    BottomSheetPresentationControllerDelegate* presentationDelegate,
    BottomSheetViewAnimationDelegate* animationDelegate)
    : QObject(host),
      presented_(presented),
      host_(host),
      parameters_(std::move(parameters)),
      startTargetIndex_(startTargetIndex),
      presentationDelegate_(presentationDelegate),
      animationDelegate_(animationDelegate) {}

BottomSheetPresentationController::~BottomSheetPresentationController() {
    if (bottomSheetView_) {
        bottomSheetView_->setDismissalDelegate(nullptr);
        bottomSheetView_->setAnimationDelegate(nullptr);
    }
    delete layer_.data();
}

QWidget* BottomSheetPresentationController::containerView() const { return layer_; }

void BottomSheetPresentationController::makeSheet() {
    layer_ = new BottomSheetLayer(host_, [this] { requestDismissal(); });
    bottomSheetView_ = new BottomSheetView(presented_, parameters_, this, animationDelegate_, layer_);
    bottomSheetView_->setDimViewHidden(false);
}

void BottomSheetPresentationController::present(bool animated) {
    if (bottomSheetView_ || !host_) return;
    makeSheet();
    if (!animated) {
        bottomSheetView_->present(layer_, startTargetIndex_, false);
        return;
    }
    transitionState_ = TransitionState::presenting;
    bottomSheetView_->present(layer_, startTargetIndex_, true, [this](bool finished) {
        if (transitionState_ == TransitionState::presenting) transitionState_.reset();
        Q_EMIT presentationFinished(finished);
    });
}

QRect BottomSheetPresentationController::frameOfPresentedViewInContainerView() const {
    if (!layer_ || !bottomSheetView_ || startTargetIndex_ < 0 ||
        startTargetIndex_ >= parameters_.contentHeights.size())
        return {};
    return QRect(0, 0, layer_->width(),
                 int(bottomSheetView_->visibleHeightOf(parameters_.contentHeights[startTargetIndex_])));
}

void BottomSheetPresentationController::setContentHeights(const QList<double>& heights,
                                                          int startTargetIndex) {
    parameters_.contentHeights = heights;
    startTargetIndex_ = startTargetIndex;
    if (bottomSheetView_) bottomSheetView_->reload(heights, startTargetIndex);
}

void BottomSheetPresentationController::dismissBottomSheet(BottomSheetView*, const DismissAction& action) {
    if (!bottomSheetView_) return;
    if (presentationDelegate_ && !presentationDelegate_->shouldDismissBottomSheet(this, action)) {
        bottomSheetView_->reset();
        presentationDelegate_->didRefuseDismissingBottomSheet(this, action);
        return;
    }
    dismissAction_ = action;
    startDismissal(action.kind == DismissAction::Kind::drag ? action.velocity : QPointF());
}

void BottomSheetPresentationController::dismiss(bool animated) {
    if (!bottomSheetView_) return;
    if (!dismissAction_) dismissAction_ = DismissAction::tap();
    if (animated) return startDismissal({});
    if (transitionState_ == TransitionState::dismissing) return;
    transitionState_ = TransitionState::dismissing;
    if (presentationDelegate_) presentationDelegate_->willDismissBottomSheet(this, *dismissAction_);
    finishDismissal();
}

void BottomSheetPresentationController::startDismissal(const QPointF& velocity) {
    if (transitionState_ == TransitionState::dismissing) return;
    if (transitionState_ == TransitionState::presenting) {
        // Still rising: the presentation is cancelled and the sheet removed.
        transitionState_ = TransitionState::dismissing;
        bottomSheetView_->animateOut(velocity, [this](bool finished) {
            if (!finished) return;
            Q_EMIT presentationFinished(false);
            finishDismissal();
        });
        return;
    }
    transitionState_ = TransitionState::dismissing;
    dismissVelocity_ = velocity;
    if (presentationDelegate_) presentationDelegate_->willDismissBottomSheet(this, *dismissAction_);
    bottomSheetView_->animateOut(dismissVelocity_, [this](bool finished) {
        if (finished) finishDismissal();
    });
}

void BottomSheetPresentationController::finishDismissal() {
    transitionState_.reset();
    if (layer_) {
        layer_->hide();
        layer_->deleteLater();
    }
    if (presentationDelegate_) presentationDelegate_->didDismissBottomSheet(this, *dismissAction_);
    Q_EMIT dismissed();
    deleteLater();
}

}  // namespace copybook::ui
