#include "panels/ColorPopupChildViewController.h"

#include "panels/ColorListViewController.h"
#include "panels/ColorPalette.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cmath>

namespace copybook::ui {

namespace {
constexpr int kTextPageLift = 30;
constexpr int kRowGap = 20;
constexpr QSize kTipSize(46, 28);
constexpr int kTipAboveThumb = 38;
}  // namespace

ColorPopupChildViewController::ColorPopupChildViewController(const QString& type, const QString& colorHex,
                                                             double colorOpacity, bool textPage,
                                                             const PanelEnvironment& environment,
                                                             QWidget* parent)
    : QWidget(parent), type_(type), colorHex_(colorHex), textPage_(textPage), environment_(environment) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    colorListVc_ = new ColorListViewController(colorHex_, this);
    colorListVc_->setList(ColorPalette::entries());
    connect(colorListVc_, &ColorListViewController::tapCompletion, this,
            &ColorPopupChildViewController::colorChosen);
    if (!textPage_) return;

    valueLabel_ = new QLabel(this);
    QFont font = valueLabel_->font();
    font.setPixelSize(14);
    valueLabel_->setFont(font);
    valueLabel_->setStyleSheet(QStringLiteral("color: black;"));

    opacitySlider_ = new QSlider(Qt::Horizontal, this);
    opacitySlider_->setRange(0, kSliderSteps);
    opacitySlider_->setValue(int(std::lround(std::clamp(colorOpacity, 0.0, 1.0) * kSliderSteps)));
    opacitySlider_->setTracking(true);
    opacitySlider_->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height: 4px; background: #E5E5EA; border-radius: 2px; }"
        "QSlider::sub-page:horizontal { background: rgba(245,213,72,77); border-radius: 2px; }"
        "QSlider::handle:horizontal { background: #F5D548; width: 26px; height: 26px; margin: -11px 0;"
        " border-radius: 13px; }"));
    connect(opacitySlider_, &QSlider::valueChanged, this,
            &ColorPopupChildViewController::valueSliderDidChange);
    connect(opacitySlider_, &QSlider::sliderReleased, this,
            &ColorPopupChildViewController::valueSliderDidEnd);

    valueTipLabel_ = new QLabel(this);
    valueTipLabel_->setFont(font);
    valueTipLabel_->setAlignment(Qt::AlignCenter);
    valueTipLabel_->setFixedSize(kTipSize);
    valueTipLabel_->setStyleSheet(QStringLiteral("background: white; color: black; border-radius: 8px;"));
    auto* shadow = new QGraphicsDropShadowEffect(valueTipLabel_);
    shadow->setOffset(0, 4);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 26));
    valueTipLabel_->setGraphicsEffect(shadow);
    valueTipLabel_->hide();
    updateCaption();
}

double ColorPopupChildViewController::opacity() const {
    return opacitySlider_ ? double(opacitySlider_->value()) / kSliderSteps : 1.0;
}

void ColorPopupChildViewController::colorChosen(const QString& hex) {
    Q_EMIT onTapColor(hex, opacity());
    colorHex_ = hex;
}

void ColorPopupChildViewController::valueSliderDidChange() {
    Q_EMIT onTapColor(colorHex_, opacity());
    updateCaption();
    valueTipLabel_->setText(QString::asprintf("%.0f%%", opacity() * 100));
    // Only a hand on the slider shows the bubble; keys and code do not.
    if (opacitySlider_->isSliderDown()) {
        placeTip();
        valueTipLabel_->show();
        valueTipLabel_->raise();
    }
}

void ColorPopupChildViewController::valueSliderDidEnd() {
    updateCaption();
    valueTipLabel_->hide();
}

void ColorPopupChildViewController::updateCaption() {
    //: Caption of the text opacity slider, followed by the percentage
    valueLabel_->setText(qtTrId("alpha") + QString::asprintf(" %.0f%%", opacity() * 100));
}

void ColorPopupChildViewController::placeTip() {
    QStyleOptionSlider option;
    option.initFrom(opacitySlider_);
    option.orientation = Qt::Horizontal;
    option.minimum = opacitySlider_->minimum();
    option.maximum = opacitySlider_->maximum();
    option.sliderPosition = opacitySlider_->sliderPosition();
    option.sliderValue = opacitySlider_->value();
    const QRect handle = opacitySlider_->style()->subControlRect(QStyle::CC_Slider, &option,
                                                                 QStyle::SC_SliderHandle, opacitySlider_);
    const QPoint centre = opacitySlider_->mapTo(this, handle.center());
    valueTipLabel_->move(centre.x() - kTipSize.width() / 2,
                         centre.y() - kTipAboveThumb - kTipSize.height() / 2);
}

void ColorPopupChildViewController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int stripTop = (height() - kStripHeight) / 2 - (textPage_ ? kTextPageLift : 0);
    colorListVc_->setGeometry(0, stripTop, width(), kStripHeight);
    if (!textPage_) return;
    int rowLeft = 20;
    int rowWidth = width() - 40;
    if (environment_.tablet) {
        rowWidth = std::min({500, environment_.shorterSide() - 52, width()});
        rowLeft = (width() - rowWidth) / 2;
    }
    const int rowTop = stripTop + kStripHeight + kRowGap;
    valueLabel_->setGeometry(rowLeft + 20, rowTop, 100, kOpacityRowHeight);
    const int sliderLeft = rowLeft + 20 + 100 + 4;
    opacitySlider_->setGeometry(sliderLeft, rowTop, std::max(0, rowLeft + rowWidth - 20 - sliderLeft),
                                kOpacityRowHeight);
}

}  // namespace copybook::ui
