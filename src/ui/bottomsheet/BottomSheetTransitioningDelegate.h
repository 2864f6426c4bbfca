#pragma once

#include "ui/bottomsheet/BottomSheetParameters.h"

#include <QObject>
#include <QPointer>

namespace copybook::ui {

class BottomSheetPresentationController;
class BottomSheetPresentationControllerDelegate;
class BottomSheetViewAnimationDelegate;

// What a screen keeps to show other screens as bottom sheets: the sheet's
// shape, and the controller of the sheet it showed last.
class BottomSheetTransitioningDelegate : public QObject {
    Q_OBJECT
public:
    BottomSheetTransitioningDelegate(
        BottomSheetParameters parameters, int startTargetIndex = 0,
        BottomSheetPresentationControllerDelegate* presentationDelegate = nullptr,
        BottomSheetViewAnimationDelegate* animationDelegate = nullptr, QObject* parent = nullptr);

    // Shows `presented` as a sheet over `host`; the sheet owns it from now on.
    BottomSheetPresentationController* present(QWidget* presented, QWidget* host, bool animated = true);
    BottomSheetPresentationController* presentationController() const { return m_weakPresentationController; }

    // Springs the current sheet to content height `index`.
    void transition(int index);
    void reset();
    // New heights; the sheet keeps its height when the new list has it,
    // otherwise it moves to the first one.
    void reload(const QList<double>& contentHeights);

    const BottomSheetParameters& parameters() const { return m_parameters; }
    int startTargetIndex() const { return m_startTargetIndex; }

private:
    BottomSheetParameters m_parameters;
    int m_startTargetIndex;
    BottomSheetPresentationControllerDelegate* m_presentationDelegate;
    BottomSheetViewAnimationDelegate* m_animationDelegate;
    QPointer<BottomSheetPresentationController> m_weakPresentationController;
};

}  // namespace copybook::ui
