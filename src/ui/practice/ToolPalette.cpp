/*
 * Builds a row of checkable buttons in three exclusive button groups (tool, width step, ink
 * colour) and turns whatever is checked into one CanvasTool. Each button's group id is its index,
 * so the tool ids follow ToolIndex and the colour ids index m_colors. A user click or a select
 * call runs changed(), which rebuilds the whole tool from the three checked ids through tool() and
 * widthFor() and emits it. The constructor checks pen, the middle width and the first colour
 * before any signal is connected.
 */
#include "ui/practice/ToolPalette.h"

#include "ui/shell/Icons.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace copybook::ui {

namespace {

// Compact buttons are 27 by 34 points with 20-point icons; otherwise they are 40 by 40 with
// 26-point icons.
QToolButton* toggle(QWidget* parent, bool compact) {
    auto* b = new QToolButton(parent);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setFixedSize(compact ? 27 : 40, compact ? 34 : 40);
    b->setIconSize(compact ? QSize(20, 20) : QSize(26, 26));
    return b;
}

// A 52 by 52 pixmap at device pixel ratio 2 is 26 by 26 points, so (13, 13) is its centre and
// `diameter` is in points.
QIcon widthIcon(double diameter) {
    QPixmap pm(QSize(52, 52));
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(13, 13), diameter / 2, diameter / 2);
    return QIcon(pm);
}

// A 20-point disc with a faint outline, so that a white or pale ink still shows against the panel.
QIcon colorIcon(const QColor& color) {
    QPixmap pm(QSize(52, 52));
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.drawEllipse(QPointF(13, 13), 10, 10);
    return QIcon(pm);
}

}  // namespace

double ToolPalette::widthFor(int tool, int step) {
    // Rows follow ToolIndex (pen, pencil, marker, eraseWhole, erasePartial) and columns the width
    // steps. Clamping keeps a checkedId of -1 (nothing checked) on row 0 or column 0. For example,
    // widthFor(3, 2) gives 32, which tool() halves to an eraser radius of 16.
    static constexpr double widths[5][3] = {{2, 4, 7}, {2, 3.5, 6}, {10, 16, 24}, {8, 16, 32}, {6, 12, 24}};
    return widths[std::clamp(tool, 0, 4)][std::clamp(step, 0, 2)];
}

ToolPalette::ToolPalette(const QList<QColor>& colors, bool compact, QWidget* parent)
    : QWidget(parent), m_colors(colors) {
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(compact ? 10 : 16, 8, compact ? 10 : 16, 8);
    row->setSpacing(compact ? 0 : 4);
    const int groupGap = compact ? 6 : 20;
    const QStringList icons = {QStringLiteral("tool_pen"), QStringLiteral("tool_pencil"),
                               QStringLiteral("tool_marker"), QStringLiteral("tool_eraser"),
                               QStringLiteral("tool_eraser_partial")};
    //: Tool tips of the practice palette
    const QStringList tips = {qtTrId("tool_pen"), qtTrId("tool_pencil"), qtTrId("tool_marker"),
                              qtTrId("tool_eraser"), qtTrId("tool_eraser_partial")};
    // Together with the closing stretch, this centres the button row in the palette.
    row->addStretch();
    for (int i = 0; i < icons.size(); ++i) {
        auto* b = toggle(this, compact);
        b->setIcon(Icons::icon(icons[i]));
        b->setToolTip(tips[i]);
        b->setAccessibleName(tips[i]);
        // The icon list is in ToolIndex order, so id i is the matching enum value.
        m_tools.addButton(b, i);
        row->addWidget(b);
    }
    row->addSpacing(groupGap);
    for (int i = 0; i < 3; ++i) {
        auto* b = toggle(this, compact);
        // The icon diameters of 4, 9 and 14 points only show which step is larger. The drawn width
        // comes from widthFor().
        b->setIcon(widthIcon(4 + i * 5));
        //: Accessible name of a width button of the practice palette; %1 is 1 to 3
        b->setAccessibleName(qtTrId("tool_width").arg(i + 1));
        m_widths.addButton(b, i);
        row->addWidget(b);
    }
    row->addSpacing(groupGap);
    for (int i = 0; i < m_colors.size(); ++i) {
        auto* b = toggle(this, compact);
        b->setIcon(colorIcon(m_colors[i]));
        //: Accessible name of an ink colour button of the practice palette; %1 is 1 to 3
        b->setAccessibleName(qtTrId("tool_color").arg(i + 1));
        m_colorButtons.addButton(b, i);
        row->addWidget(b);
    }
    row->addStretch();
    // setChecked does not emit idClicked, so this initial choice sends no toolChanged.
    m_tools.button(pen)->setChecked(true);
    m_widths.button(1)->setChecked(true);
    // With no colours there is no button 0. tool() then falls back to black ink.
    if (!m_colors.isEmpty()) m_colorButtons.button(0)->setChecked(true);
    connect(&m_tools, &QButtonGroup::idClicked, this, [this] { changed(); });
    connect(&m_widths, &QButtonGroup::idClicked, this, [this] { changed(); });
    connect(&m_colorButtons, &QButtonGroup::idClicked, this, [this] { changed(); });
}

// The erasers return early with only their kind and radius. The ink tools also get a width and a
// colour. The default branch catches pen as well as -1.
CanvasTool ToolPalette::tool() const {
    CanvasTool t;
    const int index = m_tools.checkedId();
    const double width = widthFor(index, m_widths.checkedId());
    switch (index) {
        case eraseWhole:
            t.kind = CanvasTool::Kind::eraseWhole;
            t.eraserRadius = width / 2;
            return t;
        case erasePartial:
            t.kind = CanvasTool::Kind::erasePartial;
            t.eraserRadius = width / 2;
            return t;
        case pencil:
            t.ink.tool = InkTool::pencil;
            break;
        case marker:
            t.ink.tool = InkTool::marker;
            break;
        default:
            t.ink.tool = InkTool::pen;
            break;
    }
    t.ink.width = width;
    // QList::value returns the black fallback when the colour id is -1 or out of range.
    QColor c = m_colors.value(m_colorButtons.checkedId(), QColor(Qt::black));
    // A marker lays translucent ink, so the sheet shows through.
    if (index == marker) c.setAlphaF(0.45f);
    t.ink.color = c.rgba();
    return t;
}

void ToolPalette::selectTool(int index) {
    // An index that matches no button leaves the checks as they were, but the current tool is
    // still emitted.
    if (auto* b = m_tools.button(index)) b->setChecked(true);
    changed();
}

void ToolPalette::selectWidth(int index) {
    if (auto* b = m_widths.button(index)) b->setChecked(true);
    changed();
}

void ToolPalette::selectColor(int index) {
    if (auto* b = m_colorButtons.button(index)) b->setChecked(true);
    changed();
}

void ToolPalette::changed() { Q_EMIT toolChanged(tool()); }

// Only the panel is drawn here, with the buttons painted as children over it. It is a rounded
// rectangle inset 8 points at the sides and 2 at the top and bottom, nearly opaque white with a
// faint outline.
void ToolPalette::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(8, 2, -8, -2), 14, 14);
    p.fillPath(path, QColor(255, 255, 255, 240));
    p.setPen(QPen(QColor(0, 0, 0, 30), 1));
    p.drawPath(path);
}

}  // namespace copybook::ui
