/*
 * Hosts a size ruler and passes its values on through a RulerReportFilter. Each value the filter
 * lets through during a scroll emits sliderCompletion with a light impact when haptics exist. The
 * value at rest is emitted once more, without an impact. The ruler spans the shorter screen side
 * and is centred on every resize, with the hint label just below it.
 */
#include "ui/panels/RulerPanelViewController.h"

#include "ui/panels/ScrollDegreeSliderView.h"
#include "ui/shell/EasyImpact.h"
#include "ui/shell/Style.h"

#include <QLabel>

namespace copybook::ui {

RulerPanelViewController::RulerPanelViewController(double fontSize, const PanelEnvironment& environment,
                                                   QWidget* parent)
    : BasePopupViewController(parent),
      m_fontSize(fontSize),
      m_environment(environment),
      m_filter(fontSize, 1) {
    const QRect frame(0, 0, m_environment.shorterSide(), kRulerHeight);
    m_degreeSliderView = new ScrollDegreeSliderView(QString(), kTicksPerSegment, this, frame, kMinimum,
                                                    maximumFor(m_environment.tablet), 1, kTickSpacing);
    m_degreeSliderView->setScrollByHand(true);
    connect(m_degreeSliderView, &ScrollDegreeSliderView::degreeSliderDidScroll, this,
            &RulerPanelViewController::degreeSliderDidScroll);
    connect(m_degreeSliderView, &ScrollDegreeSliderView::degreeSliderDidEndScroll, this,
            &RulerPanelViewController::degreeSliderDidEndScroll);
    // The signals are already connected here, so this opening scroll passes through the filter,
    // which drops it unless the ruler reports a drag.
    m_degreeSliderView->setCurrentValue(float(m_fontSize), true);

    //: Hint under the size rulers
    m_messageLabel = new QLabel(qtTrId("adjust_position_tip"), this);
    m_messageLabel->setFont(style::systemFont(12));
    m_messageLabel->setStyleSheet(QStringLiteral("color: %1;").arg(style::secondaryText.name()));
    m_messageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void RulerPanelViewController::resizeEvent(QResizeEvent* event) {
    BasePopupViewController::resizeEvent(event);
    const QSize ruler = m_degreeSliderView->size();
    m_degreeSliderView->move((width() - ruler.width()) / 2, (height() - ruler.height()) / 2);
    // bottom() is the ruler's last row, so +1 reaches its edge and +4 leaves a gap before the
    // label.
    m_messageLabel->setGeometry(0, m_degreeSliderView->geometry().bottom() + 1 + 4, width(),
                                m_messageLabel->sizeHint().height());
}

void RulerPanelViewController::degreeSliderDidScroll(float value) {
    // One scroll event can yield several values, one per tick crossed, and each gets its own
    // impact.
    for (double v : m_filter.didScroll(value, m_degreeSliderView->draging())) {
        if (m_environment.impact) m_environment.impact->impact();
        Q_EMIT sliderCompletion(v);
    }
}

void RulerPanelViewController::degreeSliderDidEndScroll(float value) {
    for (double v : m_filter.didEndScroll(value, m_degreeSliderView->draging())) Q_EMIT sliderCompletion(v);
}

}  // namespace copybook::ui
