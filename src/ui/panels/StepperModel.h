#pragma once

namespace copybook::ui {

// A whole-number stepper: a value kept inside its range, stepped by taps
// and, while a button is held, by auto-repeat.
class StepperModel {
public:
    // Held: the first repeat after this long, then one per interval, and
    // faster once the hold has gone on for a while.
    static constexpr int kInitialDelayMs = 500;
    static constexpr int kRepeatIntervalMs = 100;
    static constexpr int kFastRepeatIntervalMs = 50;
    static constexpr int kRepeatsBeforeFast = 20;

    StepperModel(double minimum = -100, double maximum = 100, double step = 1, double value = 0);

    double value() const { return m_value; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // Sets the value clamped to the range; returns whether it changed.
    bool setValue(double value);
    // One step up (+1) or down (-1); returns whether the value changed.
    bool stepBy(int direction);
    bool canStep(int direction) const;

    // How long after the previous step the next auto-repeat comes, given
    // how many repeats the hold has made so far.
    static int repeatDelayMs(int repeatsSoFar);

private:
    double m_minimum;
    double m_maximum;
    double m_step;
    double m_value;
};

}  // namespace copybook::ui
