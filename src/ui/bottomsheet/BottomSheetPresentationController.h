#pragma once

#include "ui/bottomsheet/BottomSheetDelegates.h"
#include "ui/bottomsheet/BottomSheetParameters.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>

namespace copybook::ui {

class BottomSheetLayer;
class BottomSheetPresentationControllerDelegate;
class BottomSheetView;

// Shows one screen as a bottom sheet over a host widget: wraps it in a
// BottomSheetView, springs it in and out, and turns the sheet's dismissal
// requests into a dismissal (or a refusal when the delegate says no).
// It deletes itself, the sheet and the screen once the sheet is gone.
class BottomSheetPresentationController : public QObject, public BottomSheetViewDismissalDelegate {
    Q_OBJECT
public:
    enum class TransitionState { presenting, dismissing };

    BottomSheetPresentationController(
        QWidget* presented, QWidget* host, BottomSheetParameters parameters, int startTargetIndex,
        BottomSheetPresentationControllerDelegate* presentationDelegate = nullptr,
        BottomSheetViewAnimationDelegate* animationDelegate = nullptr);
    ~BottomSheetPresentationController() override;

    // Animated: the sheet rises from below and `presented(true)` follows when
    // it has arrived. Not animated: it appears at its height at once.
    void present(bool animated = true);
    // Dismisses as a tap would, asking the delegate first.
    void requestDismissal() { dismissBottomSheet(m_bottomSheetView, DismissAction::tap()); }
    // Dismisses without asking (the presenting screen closes the panel).
    void dismiss(bool animated = true);

    std::optional<TransitionState> transitionState() const { return m_transitionState; }
    BottomSheetView* bottomSheetView() const { return m_bottomSheetView; }
    QWidget* presentedWidget() const { return m_presented; }
    std::optional<DismissAction> dismissAction() const { return m_dismissAction; }
    // Where the presented screen sits when the sheet rests at its start height.
    QRect frameOfPresentedViewInContainerView() const;
    // What the sheet is laid in: a layer over the host.
    QWidget* containerView() const;

    void setContentHeights(const QList<double>& heights, int startTargetIndex);
    const QList<double>& contentHeights() const { return m_parameters.contentHeights; }
    int startTargetIndex() const { return m_startTargetIndex; }

    void dismissBottomSheet(BottomSheetView* view, const DismissAction& action) override;

Q_SIGNALS:
    // The rising transition ended: completed, or cancelled by a dismissal.
    void presentationFinished(bool completed);
    // The sheet and its screen are gone.
    void dismissed();

private:
    void makeSheet();
    void startDismissal(const QPointF& velocity);
    void finishDismissal();

    QPointer<QWidget> m_presented;
    QPointer<QWidget> m_host;
    BottomSheetParameters m_parameters;
    int m_startTargetIndex;
    BottomSheetPresentationControllerDelegate* m_presentationDelegate;
    BottomSheetViewAnimationDelegate* m_animationDelegate;
    QPointer<BottomSheetLayer> m_layer;
    QPointer<BottomSheetView> m_bottomSheetView;
    std::optional<TransitionState> m_transitionState;
    std::optional<DismissAction> m_dismissAction;
    QPointF m_dismissVelocity;
};

}  // namespace copybook::ui
