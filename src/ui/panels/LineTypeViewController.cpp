#include "panels/LineTypeViewController.h"

#include "panels/LineTypeCollectionViewCell.h"

#include <QButtonGroup>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QVariantAnimation>
#include <cmath>

namespace copybook::ui {

LineTypeViewController::LineTypeViewController(LineType lineType, const PanelEnvironment&, QWidget* parent)
    : BasePopupViewController(parent),
      lineType_(lineType),
      lineTypes_(kLineTypePickerOrder.begin(), kLineTypePickerOrder.end()) {
    //: Title of the ruling panel
    setCustomTitle(qtTrId("wire_frame"));
    collectionView_ = new QScrollArea(this);
    collectionView_->setFrameShape(QFrame::NoFrame);
    collectionView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always there (a transparent track when nothing scrolls), so the grid's
    // width never changes under the cells.
    collectionView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    collectionView_->setWidgetResizable(false);
    collectionView_->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: white; }"
        "QScrollBar:vertical { width: 4px; background: transparent; }"
        "QScrollBar::handle:vertical { background: rgba(0,0,0,90); border-radius: 2px; min-height: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
    grid_ = new QWidget;
    collectionView_->setWidget(grid_);
    QScroller::grabGesture(collectionView_->viewport(), QScroller::LeftMouseButtonGesture);

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (LineType t : lineTypes_) {
        auto* cell = new LineTypeCollectionViewCell(t, grid_);
        group->addButton(cell);
        cells_.append(cell);
        connect(cell, &QAbstractButton::clicked, this, [this, t, index = int(cells_.size()) - 1] {
            centre(index, true);
            Q_EMIT onTapType(t);
        });
    }
    scrollAnimation_ = new QVariantAnimation(this);
    scrollAnimation_->setDuration(300);
    scrollAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(scrollAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { collectionView_->verticalScrollBar()->setValue(v.toInt()); });
}

LineTypeCollectionViewCell* LineTypeViewController::selectedCell() const {
    for (auto* c : cells_)
        if (c->isChecked()) return c;
    return nullptr;
}

GridMetrics LineTypeViewController::metrics() const {
    GridMetrics m;
    m.count = int(cells_.size());
    m.width = collectionView_->viewport()->width();
    return m;
}

int LineTypeViewController::targetScrollOffset() const {
    if (scrollAnimation_->state() == QAbstractAnimation::Running) return scrollAnimation_->endValue().toInt();
    return collectionView_->verticalScrollBar()->value();
}

void LineTypeViewController::layoutCells() {
    const GridMetrics m = metrics();
    grid_->resize(int(m.width), int(std::ceil(m.contentHeight())));
    for (int i = 0; i < cells_.size(); ++i) cells_[i]->setGeometry(m.cellRect(i).toAlignedRect());
}

void LineTypeViewController::centre(int index, bool animated) {
    const int target =
        int(std::lround(metrics().centringOffset(index, collectionView_->viewport()->height())));
    scrollAnimation_->stop();
    if (!animated || !isVisible()) {
        collectionView_->verticalScrollBar()->setValue(target);
        return;
    }
    scrollAnimation_->setStartValue(collectionView_->verticalScrollBar()->value());
    scrollAnimation_->setEndValue(target);
    scrollAnimation_->start();
}

void LineTypeViewController::resizeEvent(QResizeEvent* event) {
    BasePopupViewController::resizeEvent(event);
    collectionView_->setGeometry(contentRect());
    layoutCells();
}

void LineTypeViewController::showEvent(QShowEvent* event) {
    BasePopupViewController::showEvent(event);
    if (loaded_) return;
    loaded_ = true;
    const int index = int(lineTypes_.indexOf(lineType_));
    if (index < 0) return;
    cells_[index]->setChecked(true);
    layoutCells();
    centre(index, true);
}

}  // namespace copybook::ui
