#pragma once

class QWidget;

namespace copybook::ui {

// When a control marks its focus: only while the keyboard moves the focus
// in its window (Tab, a shortcut), the way Qt's own styles ring theirs. A
// tap or a click leaves no mark, nor does the focus a closing dialog hands
// along the Tab order, which would otherwise frame a card nobody chose.
class FocusRing {
public:
    static bool shown(const QWidget& widget);
    // A press of the mouse, a finger or a pen on `widget`: the pointer is in
    // use now, and the marks in its window go.
    static void pointerPressed(QWidget& widget);
};

}  // namespace copybook::ui
