#pragma once

#include "panels/BasePopupViewController.h"
#include "panels/PanelEnvironment.h"

#include <QPointF>

class QLabel;
class QPushButton;

namespace copybook::ui {

class StepperView;

// The text offset panel: a horizontal and a vertical stepper (whole
// points, -100 to 100), a button that puts both back to 0, and a button
// that asks for the text size that fills the rows ("fit to lines"; the
// editor does the fitting). It reports (x, y) on every change and again
// when a stepper is let go.
class TextAdjustViewController : public BasePopupViewController {
    Q_OBJECT
public:
    static constexpr double kMinimum = -100;
    static constexpr double kMaximum = 100;

    TextAdjustViewController(const QPointF& offset, const PanelEnvironment& environment,
                             QWidget* parent = nullptr);

    QPointF offset() const;
    StepperView* xStepper() const { return xStepper_; }
    StepperView* yStepper() const { return yStepper_; }
    QLabel* xLabel() const { return xLabel_; }
    QLabel* yLabel() const { return yLabel_; }
    QPushButton* restoreButton() const { return restoreButton_; }
    QPushButton* fitButton() const { return fitButton_; }

    // Shows an offset the sheet took from elsewhere (a fit), without reporting it.
    void showOffset(const QPointF& offset);

    void valueDidChangeAction();
    void stepperAction();
    void restoreAction();

Q_SIGNALS:
    void sliderCompletion(const QPointF& offset);
    void fitToLinesRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateCaptions();

    StepperView* xStepper_;
    StepperView* yStepper_;
    QLabel* xLabel_;
    QLabel* yLabel_;
    QWidget* containerView_;
    QPushButton* restoreButton_;
    QPushButton* fitButton_;
};

}  // namespace copybook::ui
