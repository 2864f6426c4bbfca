#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

namespace copybook::ui {

// A one-shot timeout of a widget (a message that leaves, a repeat that
// comes). It runs on real time unless it is handed to a test's own time
// (runOnManualTime): then no real timer runs, and advance() moves the time
// on, firing every timeout that falls within at once, in order, the ones a
// timeout starts included.
class SingleShotTimer : public QObject {
    Q_OBJECT
public:
    explicit SingleShotTimer(QObject* parent = nullptr);

    void start(int ms);
    void stop();
    bool isActive() const { return m_manual ? m_due.has_value() : m_timer.isActive(); }
    // The duration of the last start.
    int interval() const { return m_interval; }

    void runOnManualTime();
    void advance(int ms);

Q_SIGNALS:
    void timeout();

private:
    QTimer m_timer;
    bool m_manual = false;
    qint64 m_now = 0;
    std::optional<qint64> m_due;
    int m_interval = 0;
};

}  // namespace copybook::ui
