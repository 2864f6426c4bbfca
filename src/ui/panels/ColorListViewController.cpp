#include "panels/ColorListViewController.h"

#include "panels/ColorPalette.h"
#include "panels/ColorSwatchesView.h"
#include "shell/Icons.h"

#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QToolButton>
#include <QVariantAnimation>

namespace copybook::ui {

ColorListViewController::ColorListViewController(const QString& colorHex, QWidget* parent)
    : QWidget(parent), colorHex_(colorHex) {
    setAttribute(Qt::WA_TranslucentBackground);
    collectionView_ = new QScrollArea(this);
    collectionView_->setFrameShape(QFrame::NoFrame);
    collectionView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    collectionView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView_->setWidgetResizable(false);
    collectionView_->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; } QScrollArea > QWidget > QWidget { background: transparent; "
        "}"
        "QScrollBar:horizontal { height: 4px; background: transparent; margin: 0 8px; }"
        "QScrollBar::handle:horizontal { background: rgba(0,0,0,90); border-radius: 2px; min-width: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
    swatches_ = new ColorSwatchesView(kSwatchWidth, kItemHeight, kTrailingSpace);
    collectionView_->setWidget(swatches_);
    QScroller::grabGesture(collectionView_->viewport(), QScroller::LeftMouseButtonGesture);
    connect(swatches_, &ColorSwatchesView::swatchClicked, this, &ColorListViewController::chooseSwatch);

    randomButton_ = new QToolButton(this);
    randomButton_->setIcon(Icons::icon(QStringLiteral("shuffle"), Qt::black, 24));
    randomButton_->setIconSize(QSize(24, 24));
    randomButton_->setAutoRaise(true);
    //: Accessibility name of the button that picks a random colour
    randomButton_->setAccessibleName(qtTrId("shuffle_color"));
    connect(randomButton_, &QToolButton::clicked, this, &ColorListViewController::randomAction);

    scrollAnimation_ = new QVariantAnimation(this);
    scrollAnimation_->setDuration(300);
    scrollAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(scrollAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { collectionView_->horizontalScrollBar()->setValue(v.toInt()); });
    random_ = [](int n) { return int(QRandomGenerator::global()->bounded(n)); };
}

void ColorListViewController::setList(const QStringList& list) {
    list_ = list;
    indexPath_ = ColorPalette::markedIndex(list_, colorHex_);
    swatches_->setList(list_);
    swatches_->setMarked(indexPath_);
}

int ColorListViewController::targetScrollOffset() const {
    if (scrollAnimation_->state() == QAbstractAnimation::Running) return scrollAnimation_->endValue().toInt();
    return collectionView_->horizontalScrollBar()->value();
}

void ColorListViewController::chooseSwatch(int index) {
    if (index < 0 || index >= list_.size()) return;
    indexPath_ = index;
    swatches_->setMarked(index);
    centre(index, true);
    Q_EMIT tapCompletion(list_[index]);
}

void ColorListViewController::randomAction() {
    if (list_.isEmpty()) return;
    chooseSwatch(ColorPalette::shuffledIndex(list_, random_(int(list_.size()))));
}

void ColorListViewController::centre(int index, bool animated) {
    const int target =
        int(std::lround(metrics().centringOffset(index, collectionView_->viewport()->width())));
    scrollAnimation_->stop();
    if (!animated || !isVisible()) {
        collectionView_->horizontalScrollBar()->setValue(target);
        return;
    }
    scrollAnimation_->setStartValue(collectionView_->horizontalScrollBar()->value());
    scrollAnimation_->setEndValue(target);
    scrollAnimation_->start();
}

void ColorListViewController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    collectionView_->setGeometry(0, 0, std::max(0, width() - kShuffleWidth), height());
    randomButton_->setGeometry(width() - kShuffleWidth, 0, kShuffleWidth, height());
}

void ColorListViewController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (firstLoad_) return;
    firstLoad_ = true;
    if (!colorHex_.isNull()) centre(indexPath_, true);
}

}  // namespace copybook::ui
