#pragma once

#include "core/model/ModeType.h"

#include <QVariant>
#include <optional>

namespace copybook::ui {

// The practice screen's sizing and sheet rules, apart from any widget.
class PracticeRules {
public:
    static constexpr double kCanvasWidth = 768;
    static constexpr double kOverscrollHeight = 500;
    static constexpr double kCopyingOpacity = 1.0;
    static constexpr double kTracingOpacityCap = 0.6;
    static constexpr double kContentHeightMargin = 12;
    static constexpr double kTracingPaperOpacity = 0.5;

    struct SheetOpacity {
        double opacity;
        bool tellUser;  // "auto_opacity": the text is fainter than tracing wants
    };
    // Copying shows the text solid; tracing caps it, and says so when the
    // configured text is already below the cap (and kept as it is).
    static SheetOpacity sheetOpacity(ModeType mode, double configured);

    // The drawing is always 768 points wide, stretched to the canvas.
    static double zoom(double canvasWidthOnScreen) { return canvasWidthOnScreen / kCanvasWidth; }

    // The canvas's scrollable height on screen: room below the lowest stroke
    // (drawing points; none without strokes), and the whole sheet text with
    // a margin, in copying mode one more empty row for the last line.
    struct SheetExtent {
        double textContentHeight = 0;  // on screen
        double rowHeight = 0;          // on screen
        double rowSpacing = 0;         // on screen
    };
    static double contentHeight(double canvasHeight, std::optional<double> lowestStrokeEdge, double zoom,
                                ModeType mode, const SheetExtent& sheet);

    // "allowsFingerDrawingKey": "1" means stylus only, any other stored
    // value finger drawing; absent means stylus only on a tablet once a
    // stylus has been seen there (until then the mouse and the finger are
    // all there is to write with), finger drawing on a phone.
    static bool allowsFingerDrawing(const QVariant& stored, bool isPad, bool stylusSeen);
    static QString storedFingerDrawing(bool allowed) {
        return allowed ? QStringLiteral("0") : QStringLiteral("1");
    }

    // The canvas background in tracing mode: black at this opacity.
    static double tracingPaperOpacity(const QVariant& stored);
};

}  // namespace copybook::ui
