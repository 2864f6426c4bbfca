#pragma once

#include "ui/bottomsheet/HandleBackground.h"

#include <QList>
#include <optional>

namespace copybook::ui {

// How a bottom sheet is shaped; the presenting screen chooses these once.
struct BottomSheetParameters {
    // Heights the sheet may rest at; BottomSheetGeometry::kFitContent fits
    // the content. Empty means one fitted height.
    QList<double> contentHeights;
    HandleBackground handleBackground;
    // When set, a drag only starts within this many points (plus the handle
    // strip) of the sheet's top.
    std::optional<double> draggableHeight;
    // Keep the window's bottom safe area free below the content (desktop
    // windows have none, so this only matters where a platform reports one).
    bool useSafeAreaInsets = false;
    // The content's bottom follows the sheet's bottom instead of ending above it.
    bool stretchOnResize = false;
};

}  // namespace copybook::ui
