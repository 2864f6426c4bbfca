#pragma once

#include "ui/practice/CanvasTool.h"

#include <QButtonGroup>
#include <QColor>
#include <QList>
#include <QWidget>

namespace copybook::ui {

// The tools under the canvas: pen, pencil, marker and the two erasers, three
// widths for each, and the colours of the sheet. Every choice goes out as
// the whole tool.
class ToolPalette : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 64;
    enum ToolIndex { pen = 0, pencil, marker, eraseWhole, erasePartial };

    // `compact`: a phone's width, smaller buttons and gaps.
    ToolPalette(const QList<QColor>& colors, bool compact, QWidget* parent = nullptr);

    CanvasTool tool() const;
    void selectTool(int index);
    void selectWidth(int index);
    void selectColor(int index);
    int toolIndex() const { return m_tools.checkedId(); }

    // The nominal width of tool `tool` at width step `step` (0 to 2); for the
    // erasers, the radius.
    static double widthFor(int tool, int step);

Q_SIGNALS:
    void toolChanged(const copybook::ui::CanvasTool& tool);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();

    QList<QColor> m_colors;
    QButtonGroup m_tools;
    QButtonGroup m_widths;
    QButtonGroup m_colorButtons;
};

}  // namespace copybook::ui
