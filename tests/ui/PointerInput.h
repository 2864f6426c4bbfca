#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Pointer input for the widget tests: a real press, moves and release, sent
// the way the window would deliver them, stamped with the time (in ms) the
// hand would have made them at, so speeds come out as chosen.
namespace copybook::ui::test {

// At a point fixed on the screen: `w` is the widget that took the press and
// keeps the rest, and may move under the pointer (content being scrolled).
inline void sendMouseAt(QWidget* w, QEvent::Type type, QPointF global, quint64 timestamp = 0) {
    const QPointF local = w->mapFromGlobal(global);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(w, &event);
}

inline void sendMouse(QWidget* w, QEvent::Type type, QPointF local, quint64 timestamp = 0) {
    sendMouseAt(w, type, w->mapToGlobal(local), timestamp);
}

}  // namespace copybook::ui::test
