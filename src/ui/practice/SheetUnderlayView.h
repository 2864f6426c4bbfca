#pragma once

#include "core/model/BookConfig.h"
#include "core/model/ModeType.h"

#include <QWidget>
#include <memory>

namespace copybook {
class GlyphCache;
class SheetRenderer;
}  // namespace copybook

namespace copybook::ui {

// The sheet under the practice canvas, painted through the sheet renderer
// at a fixed layout width and scaled to the widget, scrolled with the
// canvas. Kept small so the editor's preview widget can take its place.
class SheetUnderlayView : public QWidget {
    Q_OBJECT
public:
    explicit SheetUnderlayView(QWidget* parent = nullptr);
    ~SheetUnderlayView() override;

    // `layoutWidth`: the width the text wraps at, in sheet points; the
    // widget shows it scaled to its own width.
    void setSheet(const BookConfig& config, ModeType mode, bool dePunctuation, double layoutWidth);
    void setTextHidden(bool hidden);
    bool isTextHidden() const;
    // Where the sheet's glyphs are copied from; null draws outlines.
    void setGlyphCache(GlyphCache* cache);
    void setContentOffset(double offset);
    double contentOffset() const { return m_offset; }

    double scale() const;
    // In widget points: the laid-out text, a ruled row and the spacer row.
    double textContentHeight() const;
    double rowHeight() const;
    double rowSpacing() const;
    const SheetRenderer* renderer() const { return m_renderer.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GlyphCache* m_glyphCache = nullptr;
    std::unique_ptr<SheetRenderer> m_renderer;
    double m_offset = 0;
};

}  // namespace copybook::ui
