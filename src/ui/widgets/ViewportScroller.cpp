#include "ui/widgets/ViewportScroller.h"

#include "ui/widgets/FrameTicker.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

namespace copybook::ui {

ViewportScroller::ViewportScroller(QAbstractScrollArea* area, Qt::Orientation orientation)
    : QObject(area),
      m_area(area),
      m_bar(orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar()),
      m_orientation(orientation) {
    const QScreen* screen = area->screen();
    m_ticker = new FrameTicker(screen ? screen->refreshRate() : 60.0, this);
    connect(m_ticker, &FrameTicker::frame, this, [this](double dt) {
        const bool moving = m_scroller.step(dt);
        show();
        if (!moving) m_ticker->stop();
    });
    // Someone else scrolled (a wheel, an arrow, an animation): the glide
    // gives way rather than pull the content back.
    connect(m_bar, &QScrollBar::valueChanged, this, [this] {
        if (!m_showing) stopGlide();
    });
    watch(area->viewport());
}

ViewportScroller::~ViewportScroller() = default;

bool ViewportScroller::isGliding() const { return m_ticker->isActive(); }

void ViewportScroller::watch(QObject* object) {
    if (!object->isWidgetType()) return;
    object->installEventFilter(this);
    for (QObject* child : object->children()) watch(child);
}

void ViewportScroller::cancel() {
    if (m_state == State::dragging) m_scroller.endDrag(0);
    m_state = State::idle;
    m_press.reset();
    stopGlide();
}

bool ViewportScroller::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded:
            watch(static_cast<QChildEvent*>(event)->child());
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return press(watched, static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            return move(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            return release(static_cast<QMouseEvent*>(event));
        case QEvent::Hide:
            if (watched == m_area->viewport()) cancel();
            break;
        default:
            break;
    }
    return false;
}

bool ViewportScroller::press(QObject* watched, QMouseEvent* event) {
    // A press replayed by this scroller, one passed on to a parent, another
    // button: all go their way.
    if (m_replaying || m_state != State::idle || event->button() != Qt::LeftButton) return false;
    // Nothing to scroll (a page that fits): the press is its widget's at
    // once, so a button shows down and a spin box's arrow repeats while
    // held, as they would outside a scroll area.
    if (m_bar->maximum() <= m_bar->minimum()) return false;
    m_caughtGlide = isGliding();
    stopGlide();
    m_pressTarget = qobject_cast<QWidget*>(watched);
    m_press.reset(static_cast<QMouseEvent*>(event->clone()));
    m_pressGlobal = event->globalPosition();
    m_velocity.reset();
    m_velocity.add(qint64(event->timestamp()), m_pressGlobal);
    m_state = State::pending;
    return true;
}

double ViewportScroller::along(const QPointF& p) const {
    return m_orientation == Qt::Horizontal ? p.x() : p.y();
}

bool ViewportScroller::move(QMouseEvent* event) {
    if (m_state == State::idle || m_state == State::passedOn) return false;
    const QPointF at = event->globalPosition();
    m_velocity.add(qint64(event->timestamp()), at);
    if (m_state == State::pending) {
        const QPointF moved = at - m_pressGlobal;
        if (std::abs(moved.x()) + std::abs(moved.y()) < QApplication::startDragDistance()) return true;
        const double across = m_orientation == Qt::Horizontal ? moved.y() : moved.x();
        if (std::abs(along(moved)) < std::abs(across) || m_bar->maximum() <= m_bar->minimum()) {
            // Not a scroll of this area: whatever was pressed takes this
            // movement and the rest of it.
            m_state = State::passedOn;
            replayPress();
            return false;
        }
        beginDrag();
    }
    // From the press, so the content stays under the pointer.
    m_scroller.dragTo(along(m_pressGlobal) - along(at));
    show();
    return true;
}

void ViewportScroller::beginDrag() {
    m_state = State::dragging;
    m_press.reset();
    m_scroller.setRange(m_bar->maximum() - m_bar->minimum(), m_orientation == Qt::Horizontal
                                                                 ? m_area->viewport()->width()
                                                                 : m_area->viewport()->height());
    m_scroller.scrollTo(m_bar->value() - m_bar->minimum());
    m_scroller.beginDrag();
}

bool ViewportScroller::release(QMouseEvent* event) {
    switch (m_state) {
        case State::idle:
            return false;
        case State::passedOn:
            m_state = State::idle;
            return false;
        case State::pending:
            m_state = State::idle;
            if (m_caughtGlide) {
                m_press.reset();
                return true;
            }
            // A tap: the held press arrives now, and this release after it.
            replayPress();
            return false;
        case State::dragging:
            break;
    }
    m_state = State::idle;
    m_velocity.add(qint64(event->timestamp()), event->globalPosition());
    // The content moves against the pointer's direction of travel.
    if (m_scroller.endDrag(-along(m_velocity.velocity()))) m_ticker->start();
    return true;
}

void ViewportScroller::replayPress() {
    const std::unique_ptr<QMouseEvent> press = std::move(m_press);
    if (!press || !m_pressTarget) return;
    m_replaying = true;
    QApplication::sendEvent(m_pressTarget, press.get());
    m_replaying = false;
}

void ViewportScroller::stopGlide() {
    m_ticker->stop();
    m_scroller.stop();
}

void ViewportScroller::show() {
    // The bar keeps the content inside its range; a pull past an end shows
    // as the end while the scroller springs back.
    m_showing = true;
    m_bar->setValue(m_bar->minimum() + int(std::lround(m_scroller.offset())));
    m_showing = false;
}

}  // namespace copybook::ui
