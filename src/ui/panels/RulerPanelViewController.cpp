#include "panels/RulerPanelViewController.h"

#include "panels/ScrollDegreeSliderView.h"
#include "shell/EasyImpact.h"
#include "shell/Style.h"

#include <QLabel>

namespace copybook::ui {

RulerPanelViewController::RulerPanelViewController(double fontSize, const PanelEnvironment& environment,
                                                   QWidget* parent)
    : BasePopupViewController(parent), fontSize_(fontSize), environment_(environment), filter_(fontSize, 1) {
    const QRect frame(0, 0, environment_.shorterSide(), kRulerHeight);
    degreeSliderView_ = new ScrollDegreeSliderView(QString(), kTicksPerSegment, this, frame, kMinimum,
                                                   maximumFor(environment_.tablet), 1, kTickSpacing);
    degreeSliderView_->setScrollByHand(true);
    connect(degreeSliderView_, &ScrollDegreeSliderView::degreeSliderDidScroll, this,
            &RulerPanelViewController::degreeSliderDidScroll);
    connect(degreeSliderView_, &ScrollDegreeSliderView::degreeSliderDidEndScroll, this,
            &RulerPanelViewController::degreeSliderDidEndScroll);
    degreeSliderView_->setCurrentValue(float(fontSize_), true);

    //: Hint under the size rulers
    messageLabel_ = new QLabel(qtTrId("adjust_position_tip"), this);
    messageLabel_->setFont(style::systemFont(12));
    messageLabel_->setStyleSheet(QStringLiteral("color: %1;").arg(style::secondaryText.name()));
    messageLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void RulerPanelViewController::resizeEvent(QResizeEvent* event) {
    BasePopupViewController::resizeEvent(event);
    const QSize ruler = degreeSliderView_->size();
    degreeSliderView_->move((width() - ruler.width()) / 2, (height() - ruler.height()) / 2);
    messageLabel_->setGeometry(0, degreeSliderView_->geometry().bottom() + 1 + 4, width(),
                               messageLabel_->sizeHint().height());
}

void RulerPanelViewController::degreeSliderDidScroll(float value) {
    for (double v : filter_.didScroll(value, degreeSliderView_->draging())) {
        if (environment_.impact) environment_.impact->impact();
        Q_EMIT sliderCompletion(v);
    }
}

void RulerPanelViewController::degreeSliderDidEndScroll(float value) {
    for (double v : filter_.didEndScroll(value, degreeSliderView_->draging())) Q_EMIT sliderCompletion(v);
}

}  // namespace copybook::ui
