#pragma once

#include <QColor>
#include <QWidget>

namespace copybook::ui {

// A progress ring: a grey track and an arc from the top, clockwise, as long
// as the progress (not clamped: past 1 it runs on round the ring).
class CircleRingView : public QWidget {
    Q_OBJECT
public:
    explicit CircleRingView(QWidget* parent = nullptr);

    double progress = 0;
    QColor progerssColor;
    QColor progerssBackgroundColor;
    double progerWidth = 4;

    void setProgress(double value);
    // Start and sweep of the arc in degrees, counter-clockwise from three
    // o'clock as QPainter counts (the sweep is negative: clockwise).
    static double startAngle() { return 90; }
    static double sweepAngle(double progress) { return -360.0 * progress; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace copybook::ui
