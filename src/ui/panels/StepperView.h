#pragma once

#include "ui/panels/StepperModel.h"

#include <QWidget>

namespace copybook::ui {

class SingleShotTimer;

// A minus/plus stepper. A press steps at once and, while held, repeats
// until the button is let go or the value reaches its end.
class StepperView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{94, 32};

    StepperView(double minimum, double maximum, double value, QWidget* parent = nullptr);

    double value() const { return m_model.value(); }
    // Programmatic: no signal.
    void setValue(double value);
    bool isHeld() const { return m_heldDirection != 0; }
    QSize sizeHint() const override { return kSize; }
    // Which half a point falls on: -1 minus, +1 plus.
    int directionAt(const QPoint& p) const { return p.x() < width() / 2 ? -1 : 1; }
    // What times the repeats while held; a test runs it on its own time.
    SingleShotTimer* repeatTimer() const { return m_repeatTimer; }

Q_SIGNALS:
    void valueChanged(double value);
    // The finger left the stepper (inside or outside).
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void repeat();

    StepperModel m_model;
    int m_heldDirection = 0;
    int m_repeats = 0;
    SingleShotTimer* m_repeatTimer;
};

}  // namespace copybook::ui
