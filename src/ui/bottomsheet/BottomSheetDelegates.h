#pragma once

#include "ui/bottomsheet/DismissAction.h"

#include <QPointF>

namespace copybook::ui {

class BottomSheetView;

// Decides what a dismissal request means; without one the sheet stays.
class BottomSheetViewDismissalDelegate {
public:
    virtual ~BottomSheetViewDismissalDelegate() = default;
    virtual void dismissBottomSheet(BottomSheetView* view, const DismissAction& action) = 0;
};

// Follows the sheet's movement, frame by frame.
class BottomSheetViewAnimationDelegate {
public:
    virtual ~BottomSheetViewAnimationDelegate() = default;
    virtual void didAnimateBottomSheet(BottomSheetView* view, const QPointF& point) = 0;
    virtual void didCompleteBottomSheetAnimation(BottomSheetView* view, bool finished) = 0;
};

}  // namespace copybook::ui
