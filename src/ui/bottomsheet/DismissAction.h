#pragma once

#include <QPointF>

namespace copybook::ui {

// Why the user asked a bottom sheet to go away.
struct DismissAction {
    enum class Kind { drag, tap };
    Kind kind = Kind::tap;
    QPointF velocity;  // drag only, points per second

    static DismissAction drag(const QPointF& v) { return {Kind::drag, v}; }
    static DismissAction tap() { return {Kind::tap, {}}; }
};

}  // namespace copybook::ui
