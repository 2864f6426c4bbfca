#pragma once

#include "panels/ScrollDegreeSliderView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

// Pointer input for the panel tests: a real press, moves and release, sent
// the way the window would deliver them.
namespace copybook::ui::test {

inline void sendMouse(QWidget* w, QEvent::Type type, QPointF local) {
    const QPointF global = w->mapToGlobal(local);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Drags the ruler's strip by `dx` points in `moves` even steps, then holds
// still before letting go, so the ruler comes to rest without gliding.
inline void dragRuler(ScrollDegreeSliderView* ruler, double dx, int moves) {
    const double y = ScrollDegreeSliderView::kStripTop + 30;
    const double x0 = ruler->width() / 2.0;
    sendMouse(ruler, QEvent::MouseButtonPress, {x0, y});
    for (int i = 1; i <= moves; ++i) {
        QTest::qWait(10);
        sendMouse(ruler, QEvent::MouseMove, {x0 + dx * i / moves, y});
    }
    QTest::qWait(150);
    sendMouse(ruler, QEvent::MouseMove, {x0 + dx, y});
    sendMouse(ruler, QEvent::MouseButtonRelease, {x0 + dx, y});
}

}  // namespace copybook::ui::test
