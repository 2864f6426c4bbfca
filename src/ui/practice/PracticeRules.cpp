/*
 * Pure rules for the practice screen: sheet opacity, scrollable height and stored preferences,
 * computed from plain values.
 */
#include "ui/practice/PracticeRules.h"

#include <algorithm>

namespace copybook::ui {

PracticeRules::SheetOpacity PracticeRules::sheetOpacity(ModeType mode, double configured) {
    if (mode == ModeType::lm) return {kCopyingOpacity, false};
    // Tracing at 0.3 gives {0.3, true}; at 0.8 it gives {0.6, false}.
    if (configured < kTracingOpacityCap) return {configured, true};
    return {kTracingOpacityCap, false};
}

double PracticeRules::contentHeight(double canvasHeight, std::optional<double> lowestStrokeEdge, double zoom,
                                    ModeType mode, const SheetExtent& sheet) {
    double drawingHeight = canvasHeight;
    if (lowestStrokeEdge)
        drawingHeight = std::max(canvasHeight, (*lowestStrokeEdge + kOverscrollHeight) * zoom);
    double sheetHeight = sheet.textContentHeight + kContentHeightMargin;
    if (mode == ModeType::lm) sheetHeight += sheet.rowHeight + sheet.rowSpacing;
    return std::max(drawingHeight, sheetHeight);
}

bool PracticeRules::allowsFingerDrawing(const QVariant& stored, bool isPad, bool stylusSeen) {
    // A null or invalid value means no preference was stored.
    if (!stored.isValid() || stored.isNull()) return !(isPad && stylusSeen);
    return stored.toString() != QLatin1String("1");
}

double PracticeRules::tracingPaperOpacity(const QVariant& stored) {
    bool ok = false;
    const double value = stored.toDouble(&ok);
    if (!stored.isValid() || !ok) return kTracingPaperOpacity;
    // An unconvertible value falls back to 0.5; a number is clamped, so 1.4 becomes 1.0.
    return std::clamp(value, 0.0, 1.0);
}

}  // namespace copybook::ui
