#pragma once

#include <QPointF>
#include <QRect>
#include <optional>

class QMouseEvent;

namespace copybook::ui {

// Whether a press and its release on a widget are a tap: the release on
// the widget, no farther from where the press went down than the drag
// distance. A drag that ends on the widget (across a list, say, where
// the list does not scroll) is no tap, and neither is a release whose
// press went elsewhere.
class TapRecognizer {
public:
    // A left press on the widget (or passed on from a child of it).
    void press(const QMouseEvent& event);
    // The release ends the press either way; true when the two made a tap
    // inside `rect`, the widget's own.
    bool release(const QMouseEvent& event, const QRect& rect);

private:
    std::optional<QPointF> m_pressAt;  // on the screen: the widget may move under it
};

}  // namespace copybook::ui
