#pragma once

#include "ui/bottomsheet/TranslationTarget.h"

#include <QList>
#include <memory>
#include <vector>

namespace copybook::ui {

// The sheet's heights and regions as plain numbers, so the widget only
// applies them. Offsets are the sheet top's distance below the container top.
namespace BottomSheetGeometry {

// A content height that means "as tall as the content wants".
inline constexpr double kFitContent = -123456789;
// The strip that holds the handle; also the gap kept above the highest offset.
inline constexpr double kHandleStripHeight = 20;
// Room kept above the tallest sheet on the screen (a bar and the strip).
inline constexpr double kTopReserve = 64 + 20;
// A quarter of the distance between neighbours, and never more than this.
inline constexpr double kMaxThreshold = 75;

// What the sheet shows of a content height `c` (already resolved when it
// was kFitContent): the content plus the inset, no taller than the screen allows.
double visibleHeight(double c, double bottomInset, double screenHeight);
// The offset at which a sheet of `visible` height rests in a container `h` high.
double offsetFor(double visible, double h);
// The resting offsets, lowest on screen (largest offset) first.
QList<double> sortedOffsets(QList<double> offsets);
// Dim alpha for a sheet at `y`: 0 with the sheet off screen, 1 at the lowest
// resting offset and above.
double dimAlpha(double y, double h, double lowestOffset);

// The regions of finger offsets, from the resting offsets (largest first),
// the index `k` the sheet rests at, the container height and whether the
// sheet may be dragged away. Bottom limit, one range per offset, top limit.
std::vector<std::unique_ptr<TranslationTarget>> buildTargets(const QList<double>& offsets, int k, double h,
                                                             bool dismissible);
// The first region governing a finger offset, or null.
const TranslationTarget* targetFor(const std::vector<std::unique_ptr<TranslationTarget>>& targets,
                                   double offset);

}  // namespace BottomSheetGeometry

}  // namespace copybook::ui
