/*
 * A spinner widget whose isAnimating() reads its timer. start() and stop() switch that timer
 * together with visibility.
 */
#pragma once

#include <QTimer>
#include <QWidget>

namespace copybook::ui {

// A small spinning arc for "loading".
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ActivityIndicator(QWidget* parent = nullptr);
    void start();
    void stop();
    bool isAnimating() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
};

}  // namespace copybook::ui
