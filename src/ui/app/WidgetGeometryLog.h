#pragma once

#include <QObject>
#include <QTimer>

namespace copybook::ui {

// Where the buttons, the canvas and the draft cards stand on screen, written to the debug
// log ("copybook.ui") once the screen has settled after something appeared:
// what a test driving the real app with pointer events needs to aim at, as
// a person would by looking. Installed only when that log is on.
class WidgetGeometryLog : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 600;

    explicit WidgetGeometryLog(QObject* parent = nullptr);

    // One "geometry" line per visible button (by its text or accessible
    // name), canvas and draft card (by its title), in global coordinates, after a "geometry settled"
    // line.
    void logVisible() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer m_settle;
};

}  // namespace copybook::ui
