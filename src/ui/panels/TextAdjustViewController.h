#pragma once

#include "ui/panels/BasePopupViewController.h"
#include "ui/panels/PanelEnvironment.h"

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
    StepperView* xStepper() const { return m_xStepper; }
    StepperView* yStepper() const { return m_yStepper; }
    QLabel* xLabel() const { return m_xLabel; }
    QLabel* yLabel() const { return m_yLabel; }
    QPushButton* restoreButton() const { return m_restoreButton; }
    QPushButton* fitButton() const { return m_fitButton; }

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

    StepperView* m_xStepper;
    StepperView* m_yStepper;
    QLabel* m_xLabel;
    QLabel* m_yLabel;
    QWidget* m_containerView;
    QPushButton* m_restoreButton;
    QPushButton* m_fitButton;
};

}  // namespace copybook::ui
