/*
 * Lays the settings tabs side by side on a strip inside a sideways scroll area, and keeps two
 * chevron buttons over its ends in step with the scroll position. The strip is sized and placed
 * only from the DetailTabbarLayout given to applyLayout, and again on each resize; until a layout
 * arrives, placeStrip does nothing. Any change of the scroll bar's value or range places the
 * chevrons again and shows or hides them. A chevron click scrolls by a page, and an event filter
 * turns the wheel into sideways scrolling and scrolls a focused tab clear of the chevrons.
 */
#include "ui/editor/DetailTabbar.h"

#include "ui/editor/DetailTabbarCell.h"

#include "ui/shell/Icons.h"
#include "ui/widgets/ViewportScroller.h"

#include <QGraphicsDropShadowEffect>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

namespace copybook::ui {

namespace {
constexpr int kChevronWidth = 28;

// Builds one chevron from the right arrow; the backward one is the same pixmap mirrored. It starts
// hidden and is shown only by updateChevrons.
QToolButton* chevron(bool forward, QWidget* parent) {
    auto* b = new QToolButton(parent);
    QPixmap icon = Icons::pixmap(QStringLiteral("right_arrow"), 18, Qt::black, parent->devicePixelRatioF());
    if (!forward) icon = icon.transformed(QTransform().scale(-1, 1));
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(18, 18));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setStyleSheet(
        QStringLiteral("QToolButton { background: white; border: none; }"
                       "QToolButton:pressed { background: #E5E5E5; }"));
    //: Accessible names of the settings bar's arrows that scroll to more tabs
    b->setAccessibleName(qtTrId(forward ? "more_tabs_next" : "more_tabs_previous"));
    b->hide();
    return b;
}
}  // namespace

DetailTabbar::DetailTabbar(QWidget* parent)
    : QWidget(parent),
      m_data(shownTabs()),
      m_scroll(new QScrollArea(this)),
      m_strip(new QWidget),
      m_previous(chevron(false, this)),
      m_next(chevron(true, this)) {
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
    // Not resizable, so the strip keeps its own width of all the tabs; the part wider than the
    // scroll area is what scrolls.
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_strip->setAutoFillBackground(false);
    m_scroll->setWidget(m_strip);
    new ViewportScroller(m_scroll, Qt::Horizontal);
    for (TabbarType type : m_data) {
        auto* cell = new DetailTabbarCell(type, m_strip);
        connect(cell, &DetailTabbarCell::clicked, this,
                [this, cell] { Q_EMIT itemTapped(cell->type(), cell); });
        // Watched for FocusIn, so a tab reached with the Tab key is scrolled into sight.
        cell->installEventFilter(this);
        m_cells.append(cell);
    }
    m_scroll->viewport()->installEventFilter(this);
    QScrollBar* bar = m_scroll->horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &DetailTabbar::updateChevrons);
    // Resizing the strip changes the range without changing the value, so the chevrons must follow
    // both signals.
    connect(bar, &QScrollBar::rangeChanged, this, &DetailTabbar::updateChevrons);
    connect(m_previous, &QToolButton::clicked, this, [this] { scrollByPage(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { scrollByPage(1); });
}

// Narrows the scroll area's rectangle by each chevron that is visible; with both hidden it is the
// whole scroll area.
QRect DetailTabbar::clearArea() const {
    QRect area = m_scroll->geometry();
    if (m_previous->isVisible()) area.setLeft(m_previous->geometry().right() + 1);
    if (m_next->isVisible()) area.setRight(m_next->geometry().left() - 1);
    return area;
}

void DetailTabbar::updateChevrons() {
    const QScrollBar* bar = m_scroll->horizontalScrollBar();
    const QRect area = m_scroll->geometry();
    m_previous->setGeometry(area.left(), area.top(), kChevronWidth, area.height());
    m_next->setGeometry(area.right() + 1 - kChevronWidth, area.top(), kChevronWidth, area.height());
    // At the start of the range only the next chevron shows, at the end only the previous one, and
    // with nothing to scroll neither.
    m_previous->setVisible(bar->value() > bar->minimum());
    m_next->setVisible(bar->value() < bar->maximum());
    // Raised so they stay above the scroll area, which is created before them.
    m_previous->raise();
    m_next->raise();
}

void DetailTabbar::scrollByPage(int direction) {
    QScrollBar* bar = m_scroll->horizontalScrollBar();
    // A page is the viewport less both chevrons. For example, a 390-pixel viewport moves 334
    // pixels. It never drops below 1, so a click always moves.
    const int page = std::max(1, m_scroll->viewport()->width() - 2 * kChevronWidth);
    bar->setValue(bar->value() + direction * page);
}

bool DetailTabbar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        // A mouse wheel turns up and down: either way moves the strip.
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Without pixel deltas, one wheel notch of 120 angle units moves the strip 60 pixels.
        const QPoint delta = wheel->pixelDelta().isNull() ? wheel->angleDelta() / 2 : wheel->pixelDelta();
        QScrollBar* bar = m_scroll->horizontalScrollBar();
        // The larger axis wins, and it is subtracted, so turning the wheel down (negative y) moves
        // the strip toward later tabs.
        bar->setValue(bar->value() - (std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y()));
        return true;
    }
    if (event->type() == QEvent::FocusIn)
        if (auto* cell = qobject_cast<DetailTabbarCell*>(watched))
            m_scroll->ensureWidgetVisible(cell, kChevronWidth, 0);
    return QWidget::eventFilter(watched, event);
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
    // Nothing is placed before a layout with a width has arrived.
    if (itemWidth <= 0) return;
    const int stripWidth = int(std::lround(itemWidth * m_cells.size()));
    for (int i = 0; i < m_cells.size(); ++i) {
        // Edges are rounded from the running total, so cells meet without gaps. With width 68.18,
        // cell 0 spans 0–68 and cell 1 spans 68–136.
        const int left = int(std::lround(i * itemWidth));
        const int right = int(std::lround((i + 1) * itemWidth));
        m_cells[i]->setGeometry(left, 0, right - left, itemHeight);
    }
    m_strip->resize(stripWidth, itemHeight);
    const int visible = std::min(int(std::lround(m_layout.stripWidth)), width());
    const int x = int(std::lround(m_layout.stripX));
    // The visible part is clamped into the bar. For example, a strip starting at 40 that is 300
    // wide in a 320-wide bar starts at 20 instead.
    m_scroll->setGeometry(std::min(x, std::max(0, width() - visible)), 0, visible, itemHeight);
    updateChevrons();
}

}  // namespace copybook::ui
