/*
 * Shows one bottom sheet at a time over a host. present builds a layer and a BottomSheetView in
 * it. Each way out ends in finishDismissal, which clears all state and emits dismissed.
 * m_transitionState marks a rise or fall in progress and stops a second dismissal from starting.
 * m_dismissAction carries the reason from the request to the dismissed signal. Animation callbacks
 * capture a QPointer to this controller and the view they were made for, and do nothing once the
 * controller is gone or a newer sheet has replaced that view.
 */
#include "ui/bottomsheet/BottomSheetPresentationController.h"

#include "ui/bottomsheet/BottomSheetLayer.h"
#include "ui/bottomsheet/BottomSheetView.h"
#include "ui/bottomsheet/DimView.h"

namespace copybook::ui {

BottomSheetPresentationController::BottomSheetPresentationController(BottomSheetParameters parameters,
                                                                     int startTargetIndex, QObject* parent)
    : QObject(parent), m_parameters(std::move(parameters)), m_startTargetIndex(startTargetIndex) {}

BottomSheetPresentationController::~BottomSheetPresentationController() {
    // Disconnecting first keeps signals sent during the layer's teardown from reaching this object
    // while it is being destroyed.
    if (m_bottomSheetView) disconnect(m_bottomSheetView, nullptr, this, nullptr);
    delete m_layer.data();
}

QWidget* BottomSheetPresentationController::containerView() const { return m_layer; }

BottomSheetView* BottomSheetPresentationController::present(QWidget* presented, QWidget* host,
                                                            bool animated) {
    // Without a host nothing is shown and null is returned.
    if (!host) return nullptr;
    // The old sheet goes at once, without animation, so two sheets never overlap.
    if (m_bottomSheetView) dismiss(false);
    // A host that went with its sheet left no dismissal behind.
    m_transitionState.reset();
    m_dismissAction.reset();
    m_presented = presented;
    m_layer = new BottomSheetLayer(host);
    connect(m_layer, &BottomSheetLayer::escapePressed, this,
            &BottomSheetPresentationController::requestDismissal);
    auto* view = new BottomSheetView(presented, m_parameters, m_layer);
    m_bottomSheetView = view;
    view->setDismissible(true);
    connect(view, &BottomSheetView::dismissalRequested, this,
            &BottomSheetPresentationController::handleDismissalRequest);
    view->setDimViewHidden(false);
    // Not animated: no transition state is set and presentationFinished is never emitted.
    if (!animated) {
        view->present(m_layer, m_startTargetIndex, false);
        return view;
    }
    m_transitionState = TransitionState::presenting;
    // A sheet sent away at once lives on until its deletion, and may still
    // arrive: neither it nor a gone presenter has anything to report then.
    const QPointer<BottomSheetPresentationController> self(this);
    view->present(m_layer, m_startTargetIndex, true, [this, self, view](bool finished) {
        if (!self || view != m_bottomSheetView) return;
        // Only a rise is cleared here; if a dismissal has begun meanwhile, the state stays
        // dismissing.
        if (m_transitionState == TransitionState::presenting) m_transitionState.reset();
        Q_EMIT presentationFinished(finished);
    });
    return view;
}

QRect BottomSheetPresentationController::frameOfPresentedViewInContainerView() const {
    // An empty rect whenever the start index is outside the heights, including when the list is
    // empty.
    if (!m_layer || !m_bottomSheetView || m_startTargetIndex < 0 ||
        m_startTargetIndex >= m_parameters.contentHeights.size())
        return {};
    return QRect(0, 0, m_layer->width(),
                 int(m_bottomSheetView->visibleHeightOf(m_parameters.contentHeights[m_startTargetIndex])));
}

void BottomSheetPresentationController::transition(int index) {
    // An index outside the heights is ignored.
    if (!m_bottomSheetView || index < 0 || index >= m_parameters.contentHeights.size()) return;
    m_bottomSheetView->animateTo(
        m_bottomSheetView->offsetForContentHeight(m_parameters.contentHeights[index]));
}

void BottomSheetPresentationController::reset() {
    if (m_bottomSheetView) m_bottomSheetView->reset();
}

void BottomSheetPresentationController::reload(const QList<double>& contentHeights) {
    // The current height is looked up in the new list by exact value. Example: heights [300, 500]
    // at index 1, reloaded with [200, 500, 700], gives index 1; reloaded with [200], it gives 0.
    const bool inRange = m_startTargetIndex >= 0 && m_startTargetIndex < m_parameters.contentHeights.size();
    const double current = inRange ? m_parameters.contentHeights[m_startTargetIndex] : 0;
    const auto found = contentHeights.indexOf(current);
    m_startTargetIndex = found >= 0 ? int(found) : 0;
    m_parameters.contentHeights = contentHeights;
    if (m_bottomSheetView) m_bottomSheetView->reload(contentHeights, m_startTargetIndex);
}

void BottomSheetPresentationController::requestDismissal() { handleDismissalRequest(DismissAction::tap()); }

void BottomSheetPresentationController::handleDismissalRequest(const DismissAction& action) {
    if (!m_bottomSheetView) return;
    // A refusal springs the sheet back and reports it; the transition state and recorded action
    // stay untouched.
    if (m_shouldDismiss && !m_shouldDismiss(action)) {
        m_bottomSheetView->reset();
        Q_EMIT dismissalRefused(action);
        return;
    }
    m_dismissAction = action;
    // Only a drag hands on its velocity, so a flung sheet keeps its momentum; a tap starts from
    // rest.
    startDismissal(action.kind == DismissAction::Kind::drag ? action.velocity : QPointF());
}

void BottomSheetPresentationController::dismiss(bool animated) {
    if (!m_bottomSheetView) return;
    // Keeps a reason already recorded by a request; otherwise the dismissal counts as a tap.
    if (!m_dismissAction) m_dismissAction = DismissAction::tap();
    // Animated, it takes the same path as a user's request, but skips the predicate.
    if (animated) return startDismissal({});
    // willDismiss goes out once, even if an animated dismissal already announced it.
    if (m_transitionState != TransitionState::dismissing) {
        m_transitionState = TransitionState::dismissing;
        Q_EMIT willDismiss(*m_dismissAction);
    }
    finishDismissal();
}

void BottomSheetPresentationController::startDismissal(const QPointF& velocity) {
    // A dismissal already under way is not started again.
    if (m_transitionState == TransitionState::dismissing) return;
    BottomSheetView* view = m_bottomSheetView;
    const QPointer<BottomSheetPresentationController> self(this);
    if (m_transitionState == TransitionState::presenting) {
        // Still rising: the presentation is cancelled and the sheet removed.
        m_transitionState = TransitionState::dismissing;
        view->animateOut(velocity, [this, self, view](bool finished) {
            // An unfinished animation leaves the state at dismissing, so later requests are
            // ignored.
            if (!finished || !self || view != m_bottomSheetView) return;
            Q_EMIT presentationFinished(false);
            finishDismissal();
        });
        return;
    }
    m_transitionState = TransitionState::dismissing;
    Q_EMIT willDismiss(*m_dismissAction);
    view->animateOut(velocity, [this, self, view](bool finished) {
        if (finished && self && view == m_bottomSheetView) finishDismissal();
    });
}

void BottomSheetPresentationController::finishDismissal() {
    // The tap fallback covers a finish with no recorded reason.
    const DismissAction action = m_dismissAction.value_or(DismissAction::tap());
    m_transitionState.reset();
    m_dismissAction.reset();
    // The view and layer are disconnected before removal, so late signals from them do not
    // re-enter this object.
    if (m_bottomSheetView) disconnect(m_bottomSheetView, nullptr, this, nullptr);
    if (m_layer) {
        disconnect(m_layer, nullptr, this, nullptr);
        m_layer->hide();
        // deleteLater defers destruction to the event loop, so the layer outlives the current
        // call.
        m_layer->deleteLater();
    }
    m_layer.clear();
    m_bottomSheetView.clear();
    m_presented.clear();
    // Emitted last, after every member is cleared, so a slot may present the next sheet at once.
    Q_EMIT dismissed(action);
}

}  // namespace copybook::ui
