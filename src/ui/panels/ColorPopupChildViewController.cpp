/*
 * Builds one page of the colour panel: a palette strip, and on the text page an opacity row with a
 * caption label, a slider and a floating percentage tip. Taps on the strip come back through
 * colorChosen. Slider moves come through valueSliderDidChange. Both emit onTapColor with a hex and
 * the opacity. The stored hex changes only on a tap, so later slider moves report the last colour
 * chosen. Pages that are not the text page never create the slider or labels, and opacity() then
 * reports 1.0.
 */
#include "ui/panels/ColorPopupChildViewController.h"

#include "ui/panels/ColorListViewController.h"
#include "ui/panels/ColorPalette.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cmath>

namespace copybook::ui {

namespace {
// How far the strip is raised on the text page to make room for the opacity row below it.
constexpr int kTextPageLift = 30;
constexpr int kRowGap = 20;
constexpr QSize kTipSize(46, 28);
// The distance from the slider thumb's centre up to the tip's centre.
constexpr int kTipAboveThumb = 38;
}  // namespace

ColorPopupChildViewController::ColorPopupChildViewController(const QString& type, const QString& colorHex,
                                                             double colorOpacity, bool textPage,
                                                             const PanelEnvironment& environment,
                                                             QWidget* parent)
    : QWidget(parent), m_type(type), m_colorHex(colorHex), m_textPage(textPage), m_environment(environment) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    m_colorListVc = new ColorListViewController(m_colorHex, this);
    m_colorListVc->setList(ColorPalette::entries());
    connect(m_colorListVc, &ColorListViewController::tapCompletion, this,
            &ColorPopupChildViewController::colorChosen);
    // Other pages stop here, leaving the slider and both labels null. Code below that uses them
    // only runs for the text page.
    if (!m_textPage) return;

    m_valueLabel = new QLabel(this);
    QFont font = m_valueLabel->font();
    font.setPixelSize(14);
    m_valueLabel->setFont(font);
    m_valueLabel->setStyleSheet(QStringLiteral("color: black;"));

    m_opacitySlider = new QSlider(Qt::Horizontal, this);
    m_opacitySlider->setRange(0, kSliderSteps);
    // Opacity is clamped to [0, 1] and scaled to the 1000 slider steps, so 0.456 becomes 456. The
    // value is set before the signals are connected, so building the page reports nothing.
    m_opacitySlider->setValue(int(std::lround(std::clamp(colorOpacity, 0.0, 1.0) * kSliderSteps)));
    m_opacitySlider->setTracking(true);
    m_opacitySlider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height: 4px; background: #E5E5EA; border-radius: 2px; }"
        "QSlider::sub-page:horizontal { background: rgba(245,213,72,77); border-radius: 2px; }"
        "QSlider::handle:horizontal { background: #F5D548; width: 26px; height: 26px; margin: -11px 0;"
        " border-radius: 13px; }"));
    connect(m_opacitySlider, &QSlider::valueChanged, this,
            &ColorPopupChildViewController::valueSliderDidChange);
    connect(m_opacitySlider, &QSlider::sliderReleased, this,
            &ColorPopupChildViewController::valueSliderDidEnd);

    m_valueTipLabel = new QLabel(this);
    m_valueTipLabel->setFont(font);
    m_valueTipLabel->setAlignment(Qt::AlignCenter);
    m_valueTipLabel->setFixedSize(kTipSize);
    m_valueTipLabel->setStyleSheet(QStringLiteral("background: white; color: black; border-radius: 8px;"));
    auto* shadow = new QGraphicsDropShadowEffect(m_valueTipLabel);
    shadow->setOffset(0, 4);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 26));
    m_valueTipLabel->setGraphicsEffect(shadow);
    m_valueTipLabel->hide();
    // Fills the caption for the starting value, since setting the slider value above happened
    // before any connection.
    updateCaption();
}

double ColorPopupChildViewController::opacity() const {
    // Steps back to a fraction: 456 / 1000 gives 0.456. Without a slider, full opacity is assumed.
    return m_opacitySlider ? double(m_opacitySlider->value()) / kSliderSteps : 1.0;
}

void ColorPopupChildViewController::colorChosen(const QString& hex) {
    // The signal carries the tapped hex itself. Storing it afterwards makes the slider report this
    // colour from now on.
    Q_EMIT onTapColor(hex, opacity());
    m_colorHex = hex;
}

void ColorPopupChildViewController::valueSliderDidChange() {
    // Every value change reports at once, with the stored colour.
    Q_EMIT onTapColor(m_colorHex, opacity());
    updateCaption();
    // Rounded to whole percent: 0.456 shows as "46%".
    m_valueTipLabel->setText(QString::asprintf("%.0f%%", opacity() * 100));
    // Only a hand on the slider shows the bubble; keys and code do not.
    if (m_opacitySlider->isSliderDown()) {
        placeTip();
        m_valueTipLabel->show();
        m_valueTipLabel->raise();
    }
}

void ColorPopupChildViewController::valueSliderDidEnd() {
    // Nothing is emitted here, since each move was already reported; the tip is only hidden.
    updateCaption();
    m_valueTipLabel->hide();
}

void ColorPopupChildViewController::updateCaption() {
    //: Caption of the text opacity slider, followed by the percentage
    m_valueLabel->setText(qtTrId("alpha") + QString::asprintf(" %.0f%%", opacity() * 100));
}

void ColorPopupChildViewController::placeTip() {
    // The handle's rectangle is taken from the slider's own style, so the tip follows the thumb
    // whatever the style draws.
    QStyleOptionSlider option;
    option.initFrom(m_opacitySlider);
    option.orientation = Qt::Horizontal;
    option.minimum = m_opacitySlider->minimum();
    option.maximum = m_opacitySlider->maximum();
    option.sliderPosition = m_opacitySlider->sliderPosition();
    option.sliderValue = m_opacitySlider->value();
    const QRect handle = m_opacitySlider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                                  QStyle::SC_SliderHandle, m_opacitySlider);
    // The handle's centre is mapped from slider coordinates into this page's coordinates, where
    // the tip label lives.
    const QPoint centre = m_opacitySlider->mapTo(this, handle.center());
    // Centres the tip over the thumb: a thumb centre at (200, 300) puts the tip's corner at (177,
    // 248).
    m_valueTipLabel->move(centre.x() - kTipSize.width() / 2,
                          centre.y() - kTipAboveThumb - kTipSize.height() / 2);
}

void ColorPopupChildViewController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The strip is centred vertically, then raised on the text page: for a height of 400, (400 −
    // 126) / 2 = 137, minus 30 gives 107.
    const int stripTop = (height() - kStripHeight) / 2 - (m_textPage ? kTextPageLift : 0);
    m_colorListVc->setGeometry(0, stripTop, width(), kStripHeight);
    if (!m_textPage) return;
    int rowLeft = 20;
    int rowWidth = width() - 40;
    if (m_environment.tablet) {
        // On a tablet the row is at most 500 wide, at most shorterSide() − 52 and at most the page
        // width, and it is centred. For a width of 1024 and a shorter side of 768 that gives 500,
        // starting at 262.
        rowWidth = std::min({500, m_environment.shorterSide() - 52, width()});
        rowLeft = (width() - rowWidth) / 2;
    }
    const int rowTop = stripTop + kStripHeight + kRowGap;
    m_valueLabel->setGeometry(rowLeft + 20, rowTop, 100, kOpacityRowHeight);
    // The caption takes the row's first 100 points after a 20 inset, and the slider starts 4
    // points after it.
    const int sliderLeft = rowLeft + 20 + 100 + 4;
    // The slider runs to 20 points short of the row's end, clamped at zero. For a 375-wide phone
    // page: left 144, width 191.
    m_opacitySlider->setGeometry(sliderLeft, rowTop, std::max(0, rowLeft + rowWidth - 20 - sliderLeft),
                                 kOpacityRowHeight);
}

}  // namespace copybook::ui
