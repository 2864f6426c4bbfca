/*
 * Hooks a presenting screen can override around a sheet's dismissal. Every default allows the
 * dismissal and otherwise does nothing, so an override needs only the hooks it cares about.
 */
#pragma once

#include "ui/bottomsheet/DismissAction.h"

namespace copybook::ui {

class BottomSheetPresentationController;

// Lets the presenting screen veto or follow a sheet's dismissal.
class BottomSheetPresentationControllerDelegate {
public:
    virtual ~BottomSheetPresentationControllerDelegate() = default;
    // Returning false keeps the sheet.
    virtual bool shouldDismissBottomSheet(BottomSheetPresentationController*, const DismissAction&) {
        return true;
    }
    virtual void didRefuseDismissingBottomSheet(BottomSheetPresentationController*, const DismissAction&) {}
    virtual void willDismissBottomSheet(BottomSheetPresentationController*, const DismissAction&) {}
    virtual void didDismissBottomSheet(BottomSheetPresentationController*, const DismissAction&) {}
};

}  // namespace copybook::ui
