#include "ui/bottomsheet/BottomSheetPresentationController.h"

#include "ui/bottomsheet/BottomSheetLayer.h"
#include "ui/bottomsheet/BottomSheetPresentationControllerDelegate.h"
#include "ui/bottomsheet/BottomSheetView.h"
#include "ui/bottomsheet/DimView.h"

namespace copybook::ui {

BottomSheetPresentationController::BottomSheetPresentationController(
    QWidget* presented, QWidget* host, BottomSheetParameters parameters, int startTargetIndex,
    BottomSheetPresentationControllerDelegate* presentationDelegate,
    BottomSheetViewAnimationDelegate* animationDelegate)
    : QObject(host),
      m_presented(presented),
      m_host(host),
      m_parameters(std::move(parameters)),
      m_startTargetIndex(startTargetIndex),
      m_presentationDelegate(presentationDelegate),
      m_animationDelegate(animationDelegate) {}

BottomSheetPresentationController::~BottomSheetPresentationController() {
    if (m_bottomSheetView) {
        m_bottomSheetView->setDismissalDelegate(nullptr);
        m_bottomSheetView->setAnimationDelegate(nullptr);
    }
    delete m_layer.data();
}

QWidget* BottomSheetPresentationController::containerView() const { return m_layer; }

void BottomSheetPresentationController::makeSheet() {
    m_layer = new BottomSheetLayer(m_host, [this] { requestDismissal(); });
    m_bottomSheetView = new BottomSheetView(m_presented, m_parameters, this, m_animationDelegate, m_layer);
    m_bottomSheetView->setDimViewHidden(false);
}

void BottomSheetPresentationController::present(bool animated) {
    if (m_bottomSheetView || !m_host) return;
    makeSheet();
    if (!animated) {
        m_bottomSheetView->present(m_layer, m_startTargetIndex, false);
        return;
    }
    m_transitionState = TransitionState::presenting;
    m_bottomSheetView->present(m_layer, m_startTargetIndex, true, [this](bool finished) {
        if (m_transitionState == TransitionState::presenting) m_transitionState.reset();
        Q_EMIT presentationFinished(finished);
    });
}

QRect BottomSheetPresentationController::frameOfPresentedViewInContainerView() const {
    if (!m_layer || !m_bottomSheetView || m_startTargetIndex < 0 ||
        m_startTargetIndex >= m_parameters.contentHeights.size())
        return {};
    return QRect(0, 0, m_layer->width(),
                 int(m_bottomSheetView->visibleHeightOf(m_parameters.contentHeights[m_startTargetIndex])));
}

void BottomSheetPresentationController::setContentHeights(const QList<double>& heights,
                                                          int startTargetIndex) {
    m_parameters.contentHeights = heights;
    m_startTargetIndex = startTargetIndex;
    if (m_bottomSheetView) m_bottomSheetView->reload(heights, startTargetIndex);
}

void BottomSheetPresentationController::dismissBottomSheet(BottomSheetView*, const DismissAction& action) {
    if (!m_bottomSheetView) return;
    if (m_presentationDelegate && !m_presentationDelegate->shouldDismissBottomSheet(this, action)) {
        m_bottomSheetView->reset();
        m_presentationDelegate->didRefuseDismissingBottomSheet(this, action);
        return;
    }
    m_dismissAction = action;
    startDismissal(action.kind == DismissAction::Kind::drag ? action.velocity : QPointF());
}

void BottomSheetPresentationController::dismiss(bool animated) {
    if (!m_bottomSheetView) return;
    if (!m_dismissAction) m_dismissAction = DismissAction::tap();
    if (animated) return startDismissal({});
    if (m_transitionState == TransitionState::dismissing) return;
    m_transitionState = TransitionState::dismissing;
    if (m_presentationDelegate) m_presentationDelegate->willDismissBottomSheet(this, *m_dismissAction);
    finishDismissal();
}

void BottomSheetPresentationController::startDismissal(const QPointF& velocity) {
    if (m_transitionState == TransitionState::dismissing) return;
    if (m_transitionState == TransitionState::presenting) {
        // Still rising: the presentation is cancelled and the sheet removed.
        m_transitionState = TransitionState::dismissing;
        m_bottomSheetView->animateOut(velocity, [this](bool finished) {
            if (!finished) return;
            Q_EMIT presentationFinished(false);
            finishDismissal();
        });
        return;
    }
    m_transitionState = TransitionState::dismissing;
    m_dismissVelocity = velocity;
    if (m_presentationDelegate) m_presentationDelegate->willDismissBottomSheet(this, *m_dismissAction);
    m_bottomSheetView->animateOut(m_dismissVelocity, [this](bool finished) {
        if (finished) finishDismissal();
    });
}

void BottomSheetPresentationController::finishDismissal() {
    m_transitionState.reset();
    if (m_layer) {
        m_layer->hide();
        m_layer->deleteLater();
    }
    if (m_presentationDelegate) m_presentationDelegate->didDismissBottomSheet(this, *m_dismissAction);
    Q_EMIT dismissed();
    deleteLater();
}

}  // namespace copybook::ui
