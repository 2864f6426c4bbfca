#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace copybook::ui {

// For driving the app from outside (the end-to-end test moves the real
// mouse): once the windows have stopped moving for a moment, writes where
// every visible button is on the screen to the "copybook.ui" debug log,
// one line per button between "clickable map begin" and "end", then one
// "area" line per other widget that has an accessible name; and where the
// keyboard goes, one "focus" line per change (what the keys sent so far
// have done, for a test to wait on). Installed only when that log is on.
class ClickableMapLog : public QObject {
    Q_OBJECT
public:
    explicit ClickableMapLog(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void write() const;
    void focusChanged(QWidget* old, QWidget* now) const;

private:
    QTimer m_quiet;
};

}  // namespace copybook::ui
