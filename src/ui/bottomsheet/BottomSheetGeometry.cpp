/*
 * Pure arithmetic for a bottom sheet: it turns content heights into resting offsets, a dim level,
 * and a chain of drag regions that decide how a finger offset becomes sheet movement. buildTargets
 * expects offsets ordered as sortedOffsets returns them, largest first. targetFor returns the
 * first region that contains an offset, so the order in which buildTargets pushes the regions
 * decides who wins on a shared boundary.
 */
#include "ui/bottomsheet/BottomSheetGeometry.h"

#include "ui/bottomsheet/LimitTarget.h"
#include "ui/bottomsheet/RangeTarget.h"

#include <algorithm>
#include <cmath>

namespace copybook::ui::BottomSheetGeometry {

double visibleHeight(double c, double bottomInset, double screenHeight) {
    // Example: content 300, inset 34, screen 800 gives min(334, 800 - 84 = 716) = 334.
    return std::min(bottomInset + c, screenHeight - kTopReserve);
}

double offsetFor(double visible, double h) {
    // Example: container 800, visible 334 gives 800 - 354 = 446. The clamp keeps even the tallest
    // sheet at least the strip height below the top.
    return std::max(kHandleStripHeight, h - (visible + kHandleStripHeight));
}

QList<double> sortedOffsets(QList<double> offsets) {
    std::sort(offsets.begin(), offsets.end(), std::greater<>());
    return offsets;
}

double dimAlpha(double y, double h, double lowestOffset) {
    const double span = h - lowestOffset;
    // With no span to blend over, the result is all or nothing: opaque while the sheet is above
    // the container bottom.
    if (span <= 0) return y < h ? 1.0 : 0.0;
    // Example: h 800, lowest 446, y 623 gives 177 / 354 = 0.5.
    return std::clamp((h - y) / span, 0.0, 1.0);
}

std::vector<std::unique_ptr<TranslationTarget>> buildTargets(const QList<double>& o, int k, double h,
                                                             bool dismissible) {
    std::vector<std::unique_ptr<TranslationTarget>> targets;
    const int n = int(o.size());
    if (n == 0) return targets;
    k = std::clamp(k, 0, n - 1);

    QList<double> thresholds;
    // The bottom threshold measures from the largest offset down to the container bottom, and only
    // a dismissible sheet gets one.
    thresholds.append(dismissible ? std::min((h - o[0]) * 0.25, kMaxThreshold) : 0.0);
    for (int i = 0; i + 1 < n; ++i)
        thresholds.append(std::min(std::abs(o[i] - o[i + 1]) * 0.25, kMaxThreshold));
    thresholds.append(0.0);

    // Each boundary lies a threshold away from the resting target, on the
    // far side of it: leaving it in either direction takes that much travel.
    QList<double> m(n + 1);
    // Example: offsets [446, 200], h 800, dismissible. Thresholds are [75, 61.5, 0]. With k = 0, m
    // = [521, 384.5, 200]; with k = 1, m[1] becomes 200 + 61.5 = 261.5, so the boundary between
    // the two offsets moves toward whichever one the sheet rests at.
    for (int i = 0; i <= n; ++i) m[i] = i <= k ? o[i] + thresholds[i] : o[i - 1] - thresholds[i];

    const auto band = [](double offset) {
        return TranslationBehavior::rubberBand(std::min(std::abs(offset) * 0.25, kMaxThreshold));
    };
    targets.push_back(std::make_unique<LimitTarget>(
        dismissible ? h : o[0], m[0], dismissible ? TranslationBehavior::linear() : band(o[0]), true, true));
    for (int i = 0; i < n; ++i) targets.push_back(std::make_unique<RangeTarget>(o[i], m[i + 1], m[i]));
    // Beyond the highest offset the sheet rubber-bands.
    targets.push_back(std::make_unique<LimitTarget>(o[n - 1], o[n - 1], band(o[n - 1]), false, false));
    return targets;
}

const TranslationTarget* targetFor(const std::vector<std::unique_ptr<TranslationTarget>>& targets,
                                   double offset) {
    for (const auto& t : targets)
        if (t->contains(offset)) return t.get();
    return nullptr;
}

}  // namespace copybook::ui::BottomSheetGeometry
