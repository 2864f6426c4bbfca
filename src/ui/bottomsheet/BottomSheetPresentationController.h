#pragma once

#include "ui/bottomsheet/BottomSheetParameters.h"
#include "ui/bottomsheet/DismissAction.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>

namespace copybook::ui {

class BottomSheetLayer;
class BottomSheetView;

// What a screen keeps to show other screens as bottom sheets, one at a
// time: the sheet's shape, and the sheet on show. It wraps the presented
// screen in a BottomSheetView, springs it in and out, and turns the
// sheet's dismissal requests into a dismissal, or a refusal when the
// dismissal predicate says no. Once a sheet is gone, it and its screen are
// deleted; the presenter stays for the next one.
class BottomSheetPresentationController : public QObject {
    Q_OBJECT
public:
    enum class TransitionState { presenting, dismissing };
    // Whether a dismissal the user asked for goes ahead.
    using DismissalPredicate = std::function<bool(const DismissAction&)>;

    explicit BottomSheetPresentationController(BottomSheetParameters parameters, int startTargetIndex = 0,
                                               QObject* parent = nullptr);
    ~BottomSheetPresentationController() override;

    // Shows `presented` as a sheet over `host`; the sheet owns it from now
    // on. A sheet still on show goes first, at once. Animated: the sheet
    // rises from below and `presentationFinished(true)` follows when it has
    // arrived. Not animated: it appears at its height at once.
    BottomSheetView* present(QWidget* presented, QWidget* host, bool animated = true);
    // Dismisses as a tap would, asking the predicate first.
    void requestDismissal();
    // Dismisses without asking (the presenting screen closes the panel).
    void dismiss(bool animated = true);
    // Without one, every dismissal the user asks for goes ahead.
    void setDismissalPredicate(DismissalPredicate predicate) { m_shouldDismiss = std::move(predicate); }

    // Springs the sheet on show to content height `index`.
    void transition(int index);
    void reset();
    // New heights; the sheet keeps its height when the new list has it,
    // otherwise it moves to the first one.
    void reload(const QList<double>& contentHeights);

    std::optional<TransitionState> transitionState() const { return m_transitionState; }
    BottomSheetView* bottomSheetView() const { return m_bottomSheetView; }
    QWidget* presentedWidget() const { return m_presented; }
    std::optional<DismissAction> dismissAction() const { return m_dismissAction; }
    // Where the presented screen sits when the sheet rests at its start height.
    QRect frameOfPresentedViewInContainerView() const;
    // What the sheet is laid in: a layer over the host.
    QWidget* containerView() const;

    const BottomSheetParameters& parameters() const { return m_parameters; }
    const QList<double>& contentHeights() const { return m_parameters.contentHeights; }
    int startTargetIndex() const { return m_startTargetIndex; }

Q_SIGNALS:
    // The rising transition ended: completed, or cancelled by a dismissal.
    void presentationFinished(bool completed);
    // The predicate kept the sheet; it springs back to its height.
    void dismissalRefused(const DismissAction& action);
    // The sheet starts to go, as the user asked or as `dismiss` said.
    void willDismiss(const DismissAction& action);
    // The sheet and its screen are gone.
    void dismissed(const DismissAction& action);

private:
    void handleDismissalRequest(const DismissAction& action);
    void startDismissal(const QPointF& velocity);
    void finishDismissal();

    BottomSheetParameters m_parameters;
    int m_startTargetIndex;
    DismissalPredicate m_shouldDismiss;
    QPointer<QWidget> m_presented;
    QPointer<BottomSheetLayer> m_layer;
    QPointer<BottomSheetView> m_bottomSheetView;
    std::optional<TransitionState> m_transitionState;
    std::optional<DismissAction> m_dismissAction;
};

}  // namespace copybook::ui
