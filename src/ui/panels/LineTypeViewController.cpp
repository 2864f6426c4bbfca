/*
 * Builds the ruling panel. A scroll area holds a plain grid widget whose cells are placed by hand
 * from GridMetrics. An exclusive button group keeps one cell checked, and an eased animation
 * drives the vertical scroll bar. Clicking a cell centres it and emits onTapType with its style.
 * Cells are laid out on every resize; the first show checks the current style, then lays out and
 * centres it once, guarded by m_loaded.
 */
#include "ui/panels/LineTypeViewController.h"

#include "ui/panels/LineTypeCollectionViewCell.h"
#include "ui/widgets/ViewportScroller.h"

#include <QButtonGroup>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>
#include <cmath>

namespace copybook::ui {

LineTypeViewController::LineTypeViewController(LineType lineType, const PanelEnvironment&, QWidget* parent)
    : BasePopupViewController(parent),
      m_lineType(lineType),
      m_lineTypes(kLineTypePickerOrder.begin(), kLineTypePickerOrder.end()) {
    //: Title of the ruling panel
    setCustomTitle(qtTrId("wire_frame"));
    m_collectionView = new QScrollArea(this);
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always there (a transparent track when nothing scrolls), so the grid's
    // width never changes under the cells.
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // layoutCells sizes m_grid itself to the metrics' content height, so the scroll area must not
    // resize it.
    m_collectionView->setWidgetResizable(false);
    m_collectionView->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: white; }"
        "QScrollBar:vertical { width: 4px; background: transparent; }"
        "QScrollBar::handle:vertical { background: rgba(0,0,0,90); border-radius: 2px; min-height: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
    m_grid = new QWidget;
    m_collectionView->setWidget(m_grid);
    new ViewportScroller(m_collectionView, Qt::Vertical);

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (LineType t : m_lineTypes) {
        auto* cell = new LineTypeCollectionViewCell(t, m_grid);
        group->addButton(cell);
        m_cells.append(cell);
        // The captured index matches the cell's place in m_cells and m_lineTypes, since both are
        // filled in the same order.
        connect(cell, &QAbstractButton::clicked, this, [this, t, index = int(m_cells.size()) - 1] {
            centre(index, true);
            Q_EMIT onTapType(t);
        });
    }
    m_scrollAnimation = new QVariantAnimation(this);
    m_scrollAnimation->setDuration(300);
    m_scrollAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_scrollAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { m_collectionView->verticalScrollBar()->setValue(v.toInt()); });
}

LineTypeCollectionViewCell* LineTypeViewController::selectedCell() const {
    for (auto* c : m_cells)
        if (c->isChecked()) return c;
    return nullptr;
}

GridMetrics LineTypeViewController::metrics() const {
    GridMetrics m;
    m.count = int(m_cells.size());
    // The viewport width excludes the always-on scroll bar, so the cells never sit under it.
    m.width = m_collectionView->viewport()->width();
    return m;
}

int LineTypeViewController::targetScrollOffset() const {
    // While the animation runs this returns its destination, not the frame currently shown.
    if (m_scrollAnimation->state() == QAbstractAnimation::Running)
        return m_scrollAnimation->endValue().toInt();
    return m_collectionView->verticalScrollBar()->value();
}

void LineTypeViewController::layoutCells() {
    const GridMetrics m = metrics();
    // Rounding the height up keeps a fractional last row from being cut off.
    m_grid->resize(int(m.width), int(std::ceil(m.contentHeight())));
    for (int i = 0; i < m_cells.size(); ++i) m_cells[i]->setGeometry(m.cellRect(i).toAlignedRect());
}

void LineTypeViewController::centre(int index, bool animated) {
    const int target =
        int(std::lround(metrics().centringOffset(index, m_collectionView->viewport()->height())));
    // Stopping first lets a new target replace any scroll still in flight.
    m_scrollAnimation->stop();
    // When not animating, or while hidden, the bar jumps straight to the target.
    if (!animated || !isVisible()) {
        m_collectionView->verticalScrollBar()->setValue(target);
        return;
    }
    m_scrollAnimation->setStartValue(m_collectionView->verticalScrollBar()->value());
    m_scrollAnimation->setEndValue(target);
    m_scrollAnimation->start();
}

void LineTypeViewController::resizeEvent(QResizeEvent* event) {
    BasePopupViewController::resizeEvent(event);
    m_collectionView->setGeometry(contentRect());
    layoutCells();
}

void LineTypeViewController::showEvent(QShowEvent* event) {
    BasePopupViewController::showEvent(event);
    if (m_loaded) return;
    m_loaded = true;
    const int index = int(m_lineTypes.indexOf(m_lineType));
    if (index < 0) return;
    m_cells[index]->setChecked(true);
    // Laying out first gives the grid its full height; otherwise the scroll bar's range would be
    // too small and would clamp the centring offset.
    layoutCells();
    centre(index, true);
}

}  // namespace copybook::ui
