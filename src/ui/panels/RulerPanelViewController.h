#pragma once

#include "ui/panels/BasePopupViewController.h"
#include "ui/panels/PanelEnvironment.h"
#include "ui/panels/RulerReportFilter.h"

class QLabel;

namespace copybook::ui {

class ScrollDegreeSliderView;

// A panel that picks one size on a ruler: it opens at the given value and
// reports each tick the user drags across (with a light tick in the hand)
// and the value the ruler comes to rest at. Scrolls it makes itself are
// not reported.
class RulerPanelViewController : public BasePopupViewController {
    Q_OBJECT
public:
    static constexpr int kTickSpacing = 12;
    static constexpr int kTicksPerSegment = 5;
    static constexpr float kMinimum = 8;
    static constexpr int kRulerHeight = 130;

    static float maximumFor(bool tablet) { return tablet ? 400 : 250; }

    double fontSize() const { return m_fontSize; }
    double lastValue() const { return m_filter.lastValue(); }
    ScrollDegreeSliderView* degreeSliderView() const { return m_degreeSliderView; }
    QLabel* messageLabel() const { return m_messageLabel; }

Q_SIGNALS:
    void sliderCompletion(double value);

protected:
    RulerPanelViewController(double fontSize, const PanelEnvironment& environment, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;

private:
    void degreeSliderDidScroll(float value);
    void degreeSliderDidEndScroll(float value);

    double m_fontSize;
    PanelEnvironment m_environment;
    RulerReportFilter m_filter;
    ScrollDegreeSliderView* m_degreeSliderView;
    QLabel* m_messageLabel;
};

}  // namespace copybook::ui
