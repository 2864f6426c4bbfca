#pragma once

#include "core/model/BookConfig.h"
#include "core/model/ModeType.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <memory>
#include <optional>

namespace copybook {
class GlyphCache;
class SheetRenderer;
}  // namespace copybook

namespace copybook::ui {

class ViewportScroller;

// The on-screen sheet. It paints through the same SheetRenderer as every
// export, so the lines it shows are the lines the PDF and PNG contain, at
// the same places. The sheet is laid out at `sheetWidth` points and shown
// scaled to the preview's width (a tablet in portrait shows its landscape
// sheet scaled down). Rows and text are one picture: scrolling moves both,
// line for line, and only the strip that scrolls in is painted.
//
// Gestures are reported, not acted on: the editor decides what a tap or a
// pinch does to the sheet.
class ContentPreviewView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ContentPreviewView(QWidget* parent = nullptr);
    ~ContentPreviewView() override;

    void setBookConfig(const BookConfig& config) { m_bookconfig = config; }
    const std::optional<BookConfig>& bookconfig() const { return m_bookconfig; }
    void setModeType(ModeType mode) { m_modeType = mode; }
    ModeType modeType() const { return m_modeType; }
    // The "dePunctuation" preference as the layout should see it.
    void setDePunctuation(bool on) { m_dePunctuation = on; }
    // The width the sheet is laid out at; 0 (the default) follows the
    // preview's own width.
    void setSheetWidth(double width);
    double sheetWidth() const;
    // Screen points per sheet point.
    double scale() const;

    // Lays the sheet out again from the configuration, mode and preference
    // set above and repaints; nothing happens without a configuration, and
    // nothing is repainted when none of them changed.
    void refresh();

    // Hidden text is not painted; the rows stay. Showing it again brings
    // back the configured colour and opacity.
    void setTextHidden(bool hidden);
    bool isTextHidden() const { return m_textHidden; }
    // Where the sheet's glyphs are copied from; null draws outlines.
    void setGlyphCache(GlyphCache* cache);

    // The renderer of the last refresh (null before the first): what export
    // and practice draw from, so they show what the preview shows.
    const SheetRenderer* renderer() const { return m_renderer.get(); }

    // The top of the visible part, in sheet points.
    double scrollOffset() const;
    void scrollToSheetY(double y);
    // How often the rows had to be drawn anew because their style, colour
    // or height changed (a text edit alone does not count).
    int rowReloadCount() const { return m_rowReloads; }

Q_SIGNALS:
    // A press and release without dragging.
    void tapped();
    // A pinch began (touch or touchpad), then changed by `factor` since the
    // last report.
    void pinchStarted();
    void pinchChanged(double factor);
    // Ctrl + wheel, in wheel angle units (120 per notch).
    void zoomWheel(int angleDelta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateScrollRange();
    double layoutWidth() const;

    std::optional<BookConfig> m_bookconfig;
    ModeType m_modeType = ModeType::mh;
    bool m_dePunctuation = false;
    bool m_textHidden = false;
    double m_sheetWidth = 0;
    GlyphCache* m_glyphCache = nullptr;
    std::unique_ptr<SheetRenderer> m_renderer;
    // What the renderer was made from, to know when a refresh changes nothing.
    BookConfig m_shownConfig;
    ModeType m_shownMode = ModeType::mh;
    bool m_shownDePunctuation = false;
    double m_shownWidth = 0;
    int m_rowReloads = 0;

    ViewportScroller* m_scroller = nullptr;
    std::optional<QPoint> m_pressAt;
};

}  // namespace copybook::ui
