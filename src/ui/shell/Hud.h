#pragma once

#include "ui/widgets/SingleShotTimer.h"

#include <QTimer>
#include <QWidget>

namespace copybook::ui {

// The heads-up display: a dark rounded box in the middle of the window
// that shows a spinner while something runs, or a message with a success,
// error or information mark (or none) for 2.5 to 3 seconds.
class Hud : public QWidget {
    Q_OBJECT
public:
    enum class State { hidden, busy, text, success, error, info };
    static constexpr int kMinMs = 2500;
    static constexpr int kMaxMs = 3000;

    explicit Hud(QWidget* window);

    void showBusy(const QString& status = {});
    // While busy, counts a long task up: `status` and the percentage done.
    // Nothing when the display shows something else by now.
    void showBusyProgress(const QString& status, double fraction);
    void showText(const QString& text);
    void showSuccess(const QString& text);
    void showError(const QString& text);
    void showInfo(const QString& text);
    void dismiss();

    State state() const { return m_state; }
    QString text() const { return m_text; }
    // How long a message stays: longer texts longer, within the bounds.
    static int displayMilliseconds(const QString& text);
    // What takes a message away; a test runs it on its own time.
    SingleShotTimer& dismissTimer() { return m_dismissTimer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showState(State state, const QString& text);
    QRect boxRect() const;

    State m_state = State::hidden;
    QString m_text;
    SingleShotTimer m_dismissTimer;
    QTimer m_spinTimer;
    int m_spinAngle = 0;
};

}  // namespace copybook::ui
