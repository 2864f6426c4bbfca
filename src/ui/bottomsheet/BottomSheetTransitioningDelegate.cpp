#include "bottomsheet/BottomSheetTransitioningDelegate.h"

#include "bottomsheet/BottomSheetPresentationController.h"
#include "bottomsheet/BottomSheetView.h"

namespace copybook::ui {

BottomSheetTransitioningDelegate::BottomSheetTransitioningDelegate(
    BottomSheetParameters parameters, int startTargetIndex,
    BottomSheetPresentationControllerDelegate* presentationDelegate,
    BottomSheetViewAnimationDelegate* animationDelegate, QObject* parent)
    : QObject(parent),
      parameters_(std::move(parameters)),
      startTargetIndex_(startTargetIndex),
      presentationDelegate_(presentationDelegate),
      animationDelegate_(animationDelegate) {}

BottomSheetPresentationController* BottomSheetTransitioningDelegate::present(QWidget* presented,
                                                                             QWidget* host, bool animated) {
    auto* controller = new BottomSheetPresentationController(presented, host, parameters_, startTargetIndex_,
                                                             presentationDelegate_, animationDelegate_);
    weakPresentationController_ = controller;
    controller->present(animated);
    return controller;
}

void BottomSheetTransitioningDelegate::transition(int index) {
    if (!weakPresentationController_) return;
    BottomSheetView* view = weakPresentationController_->bottomSheetView();
    if (!view || index < 0 || index >= parameters_.contentHeights.size()) return;
    view->animateTo(view->offsetForContentHeight(parameters_.contentHeights[index]));
}

void BottomSheetTransitioningDelegate::reset() {
    if (weakPresentationController_ && weakPresentationController_->bottomSheetView())
        weakPresentationController_->bottomSheetView()->reset();
}

void BottomSheetTransitioningDelegate::reload(const QList<double>& contentHeights) {
    const bool inRange = startTargetIndex_ >= 0 && startTargetIndex_ < parameters_.contentHeights.size();
    const double current = inRange ? parameters_.contentHeights[startTargetIndex_] : 0;
    const auto found = contentHeights.indexOf(current);
    startTargetIndex_ = found >= 0 ? int(found) : 0;
    parameters_.contentHeights = contentHeights;
    if (weakPresentationController_)
        weakPresentationController_->setContentHeights(contentHeights, startTargetIndex_);
}

}  // namespace copybook::ui
