#pragma once

#include "ui/widgets/KineticScroller.h"
#include "ui/widgets/VelocityTracker.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <memory>

class QAbstractScrollArea;
class QMouseEvent;
class QScrollBar;
class QWidget;

namespace copybook::ui {

class FrameTicker;

// Drag-to-scroll for a scroll area, along one axis, with the glide and
// spring of KineticScroller. A press on the viewport (or anything inside
// it) is held until the pointer either moves past the drag distance or is
// released: a drag along the axis pans the content and a flick glides on
// from the speed the events' own timestamps give; a release without a drag
// hands the press and the release to the widget under it at once, so a tap
// selects as a click does, with no delay. A drag across the axis is not a
// scroll: the press goes to its widget and the movement follows it, so a
// sheet around the area can still be dragged. A press that stops a glide
// only stops it. While the content fits and nothing scrolls, presses go
// their way at once. Wheels are left to the area.
class ViewportScroller : public QObject {
    Q_OBJECT
public:
    ViewportScroller(QAbstractScrollArea* area, Qt::Orientation orientation);
    ~ViewportScroller() override;

    bool isDragging() const { return m_state == State::dragging; }
    bool isGliding() const;
    // What times the glide after a flick, frame by frame.
    FrameTicker* frameTicker() const { return m_ticker; }
    // Another gesture (a pinch) took over: the drag ends where it is and the
    // held press is dropped.
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { idle, pending, dragging, passedOn };

    void watch(QObject* object);
    bool press(QObject* watched, QMouseEvent* event);
    bool move(QMouseEvent* event);
    bool release(QMouseEvent* event);
    void beginDrag();
    void replayPress();
    void stopGlide();
    void show();
    double along(const QPointF& p) const;

    QAbstractScrollArea* m_area;
    QScrollBar* m_bar;
    Qt::Orientation m_orientation;
    KineticScroller m_scroller;
    VelocityTracker m_velocity;
    FrameTicker* m_ticker;
    State m_state = State::idle;
    QPointer<QWidget> m_pressTarget;
    std::unique_ptr<QMouseEvent> m_press;
    QPointF m_pressGlobal;
    bool m_caughtGlide = false;
    bool m_replaying = false;
    bool m_showing = false;
};

}  // namespace copybook::ui
