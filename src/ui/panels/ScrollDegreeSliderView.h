#pragma once

#include "ui/panels/RulerScale.h"
#include "ui/widgets/KineticScroller.h"
#include "ui/widgets/VelocityTracker.h"

#include <QWidget>
#include <optional>

class QLabel;
class QTimer;
class QVariantAnimation;

namespace copybook::ui {

class FrameTicker;

// A horizontal ruler dragged under a fixed centre marker, like a tape
// measure: the value under the marker is shown in a box above it and
// reported while the ruler moves and once when it comes to rest (snapped
// to a tick). Receivers that want only the user's changes test draging().
class ScrollDegreeSliderView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kValueTop = 10;
    static constexpr int kStripTop = 50;
    static constexpr int kStripHeight = 70;

    ScrollDegreeSliderView(const QString& rulerUnit, int betweenNum, QWidget* parent, const QRect& frame,
                           float minValue, float maxValue, float step, int tickSpacing);

    // Shows `value` and scrolls to its tick; reports scrolls, never an end.
    void setCurrentValue(float value, bool animated);
    // Shows the value `position` steps from the minimum and scrolls there.
    void setRealValueAndAnimated(double position, bool animated);
    float currentValue();

    bool draging() const { return m_draging; }
    bool scrollByHand() const { return m_scrollByHand; }
    void setScrollByHand(bool on) { m_scrollByHand = on; }
    float fileRealValue() const { return m_fileRealValue; }
    int stepNum() const { return m_scale.stepNum(); }
    const RulerScale& scale() const { return m_scale; }
    double offset() const { return m_scroller.offset(); }
    QString valueText() const;
    // What times the glide after a flick, frame by frame.
    FrameTicker* frameTicker() const { return m_ticker; }

Q_SIGNALS:
    void degreeSliderDidScroll(float value);
    void degreeSliderDidEndScroll(float value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void scrollTo(double offset);
    void didScroll();
    void comeToRest();
    void paintTicks(QPainter& p, const QRect& strip);
    void paintLabel(QPainter& p, double x, double top, const QString& text);

    RulerScale m_scale;
    QString m_rulerUnit;
    bool m_scrollByHand = true;
    bool m_draging = false;
    float m_fileRealValue = 0;
    KineticScroller m_scroller;
    QLabel* m_valueBox;
    QLabel* m_unitLabel;
    FrameTicker* m_ticker;
    QVariantAnimation* m_scrollAnimation;
    QTimer* m_wheelRest;
    std::optional<double> m_pressX;
    double m_wheelDelta = 0;
    VelocityTracker m_velocity;
};

}  // namespace copybook::ui
