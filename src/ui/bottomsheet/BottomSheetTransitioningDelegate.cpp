/*
 * Keeps a sheet's shape, start index and two delegates, and hands them to a new presentation
 * controller on each present. It holds a handle only to the latest controller. transition, reset
 * and reload act through that handle and do nothing once it tests empty.
 */
#include "ui/bottomsheet/BottomSheetTransitioningDelegate.h"

#include "ui/bottomsheet/BottomSheetPresentationController.h"
#include "ui/bottomsheet/BottomSheetView.h"

namespace copybook::ui {

BottomSheetTransitioningDelegate::BottomSheetTransitioningDelegate(
    BottomSheetParameters parameters, int startTargetIndex,
    BottomSheetPresentationControllerDelegate* presentationDelegate,
    BottomSheetViewAnimationDelegate* animationDelegate, QObject* parent)
    : QObject(parent),
      m_parameters(std::move(parameters)),
      m_startTargetIndex(startTargetIndex),
      m_presentationDelegate(presentationDelegate),
      m_animationDelegate(animationDelegate) {}

BottomSheetPresentationController* BottomSheetTransitioningDelegate::present(QWidget* presented,
                                                                             QWidget* host, bool animated) {
    // Each present makes a fresh controller; earlier ones are no longer reached by transition,
    // reset or reload.
    auto* controller = new BottomSheetPresentationController(
        presented, host, m_parameters, m_startTargetIndex, m_presentationDelegate, m_animationDelegate);
    m_weakPresentationController = controller;
    controller->present(animated);
    return controller;
}

void BottomSheetTransitioningDelegate::transition(int index) {
    if (!m_weakPresentationController) return;
    BottomSheetView* view = m_weakPresentationController->bottomSheetView();
    // The index is checked against this object's own copy of the heights, which reload keeps up to
    // date.
    if (!view || index < 0 || index >= m_parameters.contentHeights.size()) return;
    view->animateTo(view->offsetForContentHeight(m_parameters.contentHeights[index]));
}

void BottomSheetTransitioningDelegate::reset() {
    if (m_weakPresentationController && m_weakPresentationController->bottomSheetView())
        m_weakPresentationController->bottomSheetView()->reset();
}

void BottomSheetTransitioningDelegate::reload(const QList<double>& contentHeights) {
    // The height at the start index is looked up by exact value in the new list. If found, its
    // position becomes the start index; otherwise the start index is 0. Example: [300, 500] at
    // index 1, reloaded with [500], gives 0.
    const bool inRange = m_startTargetIndex >= 0 && m_startTargetIndex < m_parameters.contentHeights.size();
    const double current = inRange ? m_parameters.contentHeights[m_startTargetIndex] : 0;
    const auto found = contentHeights.indexOf(current);
    m_startTargetIndex = found >= 0 ? int(found) : 0;
    m_parameters.contentHeights = contentHeights;
    if (m_weakPresentationController)
        m_weakPresentationController->setContentHeights(contentHeights, m_startTargetIndex);
}

}  // namespace copybook::ui
