#pragma once

#include "core/ink/Drawing.h"
#include "ui/practice/CanvasTool.h"
#include "ui/practice/StrokeBuilder.h"
#include "ui/practice/StrokeLayer.h"

#include <QColor>
#include <QImage>
#include <QUndoStack>
#include <QWidget>
#include <optional>

class QTabletEvent;
class QTouchEvent;

namespace copybook::ui {

// The writing surface: a drawing 768 points wide stretched to the widget's
// width, scrolling vertically over whatever lies below it (it paints only
// its paper colour, clear by default).
//
// A stylus (QTabletEvent) always draws; the mouse and touch are the finger,
// which draws only when finger drawing is allowed and otherwise scrolls.
// The first stylus press says so (stylusSeen), so that the screen can
// apply the rules meant for a machine with a stylus.
// Committed strokes live in a StrokeLayer of the visible area at the device
// pixel ratio, which renders only what scrolled in or changed; the stroke
// being drawn is painted over it, and each sample repaints only the
// rectangle it changed, padded by the pen's radius. The offset moves in
// whole device pixels so that the layer's pixels can move with it; a
// scroll by whole widget pixels moves the window's painted pixels too, and
// paints only the strip that came into view.
class StylusCanvasView : public QWidget {
    Q_OBJECT
public:
    explicit StylusCanvasView(QWidget* parent = nullptr);

    // The undo history keeps this many steps, each only what it changed.
    static constexpr int kUndoLimit = 1000;

    const Drawing& drawing() const { return m_layer.drawing(); }
    // The committed strokes as the canvas keeps their pixels.
    const StrokeLayer& strokeLayer() const { return m_layer; }
    // Replaces the drawing as an undoable step ("clear" is this with an
    // empty drawing).
    void replaceDrawing(const Drawing& drawing, const QString& stepName);
    // Replaces the drawing with no undo step (loading a draft).
    void setDrawing(const Drawing& drawing);
    QUndoStack& undoStack() { return m_undo; }

    const CanvasTool& tool() const { return m_tool; }
    void setTool(const CanvasTool& tool);
    bool allowsFingerDrawing() const { return m_allowsFingerDrawing; }
    void setAllowsFingerDrawing(bool allowed) { m_allowsFingerDrawing = allowed; }
    void setPaperColor(const QColor& color);
    QColor paperColor() const { return m_paper; }

    double zoom() const;
    // Scrolling, in screen points: the offset of the widget's top into the
    // content, kept within the content less the visible height and the
    // bottom inset the palette covers.
    double contentOffset() const { return m_offset; }
    void setContentOffset(double offset);
    double contentHeight() const { return m_contentHeight; }
    void setContentHeight(double height);
    double bottomInset() const { return m_bottomInset; }
    void setBottomInset(double inset);
    double maximumOffset() const;

    // Widget point to drawing point and back.
    QPointF toDrawing(QPointF widgetPoint) const;
    QRectF toWidget(const QRectF& drawingRect) const;
    // The rectangle the last input sample asked to repaint, in widget
    // coordinates (what benchmarks and tests look at).
    QRect lastDirtyRect() const { return m_lastDirty; }
    bool isDrawing() const { return m_live.has_value(); }

Q_SIGNALS:
    void drawingChanged();
    // A stylus touched the canvas (once per canvas).
    void stylusSeen();
    void scrolled(double offset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    enum class Phase { begin, move, end };
    void pointer(Phase phase, const InputSample& sample);
    void finger(Phase phase, QPointF widgetPoint, double time);
    void eraseAlong(QPointF from, QPointF to);
    void commitLive();
    void applyChange(const DrawingChange& change);
    void syncLayer();
    void repaintDrawingRect(const QRectF& drawingRect);
    double pixelsPerPoint() const;

    CanvasTool m_tool;
    QUndoStack m_undo;
    bool m_allowsFingerDrawing = false;
    QColor m_paper = Qt::transparent;
    double m_offset = 0;
    double m_contentHeight = 0;
    double m_bottomInset = 0;

    std::optional<StrokeBuilder> m_live;
    std::optional<Drawing> m_eraseStart;  // the drawing when an erase gesture began
    QPointF m_lastErase;
    bool m_panning = false;
    double m_panLastY = 0;
    bool m_stylusDown = false;
    bool m_stylusSeen = false;

    StrokeLayer m_layer;
    QRect m_lastDirty;
};

}  // namespace copybook::ui
