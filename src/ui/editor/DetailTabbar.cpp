#include "editor/DetailTabbar.h"

#include "editor/DetailTabbarCell.h"

#include <QGraphicsDropShadowEffect>
#include <QScrollArea>
#include <QScroller>
#include <cmath>

namespace copybook::ui {

DetailTabbar::DetailTabbar(QWidget* parent)
    : QWidget(parent), m_data(shownTabs()), m_scroll(new QScrollArea(this)), m_strip(new QWidget) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(10);
    shadow->setColor(QColor(0, 0, 0, qRound(255 * 0.1)));
    setGraphicsEffect(shadow);

    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_strip->setAutoFillBackground(false);
    m_scroll->setWidget(m_strip);
    QScroller::grabGesture(m_scroll->viewport(), QScroller::LeftMouseButtonGesture);
    for (TabbarType type : m_data) {
        auto* cell = new DetailTabbarCell(type, m_strip);
        connect(cell, &DetailTabbarCell::clicked, this, [this, cell] {
            if (onTapItem) onTapItem(cell->type(), cell);
        });
        m_cells.append(cell);
    }
}

DetailTabbarCell* DetailTabbar::cellFor(TabbarType type) const {
    for (DetailTabbarCell* cell : m_cells)
        if (cell->type() == type) return cell;
    return nullptr;
}

void DetailTabbar::applyLayout(const DetailTabbarLayout& layout) {
    m_layout = layout;
    placeStrip();
}

void DetailTabbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeStrip();
}

void DetailTabbar::placeStrip() {
    const double itemWidth = m_layout.itemSize.width();
    const int itemHeight = int(std::lround(m_layout.itemSize.height()));
    if (itemWidth <= 0) return;
    const int stripWidth = int(std::lround(itemWidth * m_cells.size()));
    for (int i = 0; i < m_cells.size(); ++i) {
        const int left = int(std::lround(i * itemWidth));
        const int right = int(std::lround((i + 1) * itemWidth));
        m_cells[i]->setGeometry(left, 0, right - left, itemHeight);
    }
    m_strip->resize(stripWidth, itemHeight);
    const int visible = std::min(int(std::lround(m_layout.stripWidth)), width());
    const int x = int(std::lround(m_layout.stripX));
    m_scroll->setGeometry(std::min(x, std::max(0, width() - visible)), 0, visible, itemHeight);
}

}  // namespace copybook::ui
