/*
 * Shows a palette as a horizontally scrolling strip of swatches with a shuffle button on its
 * right. setList finds the swatch to mark for the current colour. A tap (through the swatch view's
 * signal) or a shuffle goes through chooseSwatch, which marks the swatch, centres it and emits
 * tapCompletion with its hex text. Centring animates the horizontal scroll bar's value unless the
 * widget is hidden. The first show centres the marked swatch once.
 */
#include "ui/panels/ColorListViewController.h"

#include "ui/panels/ColorPalette.h"
#include "ui/panels/ColorSwatchesView.h"
#include "ui/shell/Icons.h"
#include "ui/widgets/ViewportScroller.h"

#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVariantAnimation>

namespace copybook::ui {

ColorListViewController::ColorListViewController(const QString& colorHex, QWidget* parent)
    : QWidget(parent), m_colorHex(colorHex) {
    setAttribute(Qt::WA_TranslucentBackground);
    m_collectionView = new QScrollArea(this);
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not resizable, so the swatch view keeps the width its sizeHint gives it and the strip can
    // scroll past the viewport.
    m_collectionView->setWidgetResizable(false);
    m_collectionView->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; } QScrollArea > QWidget > QWidget { background: transparent; "
        "}"
        "QScrollBar:horizontal { height: 4px; background: transparent; margin: 0 8px; }"
        "QScrollBar::handle:horizontal { background: rgba(0,0,0,90); border-radius: 2px; min-width: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
    m_swatches = new ColorSwatchesView(kSwatchWidth, kItemHeight, kTrailingSpace);
    m_collectionView->setWidget(m_swatches);
    new ViewportScroller(m_collectionView, Qt::Horizontal);
    connect(m_swatches, &ColorSwatchesView::swatchClicked, this, &ColorListViewController::chooseSwatch);

    m_randomButton = new QToolButton(this);
    m_randomButton->setIcon(Icons::icon(QStringLiteral("shuffle"), Qt::black, 24));
    m_randomButton->setIconSize(QSize(24, 24));
    m_randomButton->setAutoRaise(true);
    //: Accessibility name of the button that picks a random colour
    m_randomButton->setAccessibleName(qtTrId("shuffle_color"));
    connect(m_randomButton, &QToolButton::clicked, this, &ColorListViewController::randomAction);

    m_scrollAnimation = new QVariantAnimation(this);
    m_scrollAnimation->setDuration(300);
    m_scrollAnimation->setEasingCurve(QEasingCurve::OutCubic);
    // Each animation step writes straight into the scroll bar, so the scroll bar's value is the
    // only scroll state.
    connect(m_scrollAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { m_collectionView->horizontalScrollBar()->setValue(v.toInt()); });
    // Default randomness: a position in [0, n). bounded() needs n above zero, which randomAction
    // ensures by returning early on an empty list.
    m_random = [](int n) { return int(QRandomGenerator::global()->bounded(n)); };
}

void ColorListViewController::setList(const QStringList& list) {
    m_list = list;
    // With no exact match, including a null colour, position 0 is marked.
    m_indexPath = ColorPalette::markedIndex(m_list, m_colorHex);
    m_swatches->setList(m_list);
    m_swatches->setMarked(m_indexPath);
}

int ColorListViewController::targetScrollOffset() const {
    // While an animation runs, the scroll bar's value is only part of the way there, so the
    // animation's end value is reported instead.
    if (m_scrollAnimation->state() == QAbstractAnimation::Running)
        return m_scrollAnimation->endValue().toInt();
    return m_collectionView->horizontalScrollBar()->value();
}

void ColorListViewController::chooseSwatch(int index) {
    // Out-of-range positions are ignored, so nothing is marked and no signal is emitted.
    if (index < 0 || index >= m_list.size()) return;
    m_indexPath = index;
    m_swatches->setMarked(index);
    centre(index, true);
    Q_EMIT tapCompletion(m_list[index]);
}

void ColorListViewController::randomAction() {
    if (m_list.isEmpty()) return;
    // The random position is mapped to the first position of that entry's text, so a colour listed
    // twice is always marked where markedIndex would mark it.
    chooseSwatch(ColorPalette::shuffledIndex(m_list, m_random(int(m_list.size()))));
}

void ColorListViewController::centre(int index, bool animated) {
    // The offset comes from the strip metrics for the current viewport width and is rounded to
    // whole pixels.
    const int target =
        int(std::lround(metrics().centringOffset(index, m_collectionView->viewport()->width())));
    // Stopping first keeps a running animation from writing its later values over the new target.
    m_scrollAnimation->stop();
    // A hidden strip is not animated; it jumps straight to the target.
    if (!animated || !isVisible()) {
        m_collectionView->horizontalScrollBar()->setValue(target);
        return;
    }
    m_scrollAnimation->setStartValue(m_collectionView->horizontalScrollBar()->value());
    m_scrollAnimation->setEndValue(target);
    m_scrollAnimation->start();
}

void ColorListViewController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // For a width of 400 the strip takes 340 and the button sits at x 340, 60 wide. The strip's
    // width never goes below zero.
    m_collectionView->setGeometry(0, 0, std::max(0, width() - kShuffleWidth), height());
    m_randomButton->setGeometry(width() - kShuffleWidth, 0, kShuffleWidth, height());
}

void ColorListViewController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show centres; after it, the strip keeps whatever position the user scrolled
    // to.
    if (m_firstLoad) return;
    m_firstLoad = true;
    if (!m_colorHex.isNull()) centre(m_indexPath, true);
}

}  // namespace copybook::ui
