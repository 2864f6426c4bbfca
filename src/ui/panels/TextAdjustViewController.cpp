#include "panels/TextAdjustViewController.h"

#include "panels/StepperView.h"
#include "shell/Style.h"

#include <QLabel>
#include <QPushButton>

namespace copybook::ui {

namespace {
constexpr int kStepperGap = 30;  // from the centre to each stepper
constexpr int kCaptionGap = 12;
constexpr int kFitGap = 28;

QString caption(const char* id, double value) {
    // The full-width colon belongs to the caption format in every language.
    //: Between a label and its value (": " in English, "：" in Chinese)
    return qtTrId(id) + qtTrId("label_separator") + QString::asprintf("%.0f", value);
}
}  // namespace

TextAdjustViewController::TextAdjustViewController(const QPointF& offset, const PanelEnvironment&,
                                                   QWidget* parent)
    : BasePopupViewController(parent) {
    //: Title of the text offset panel
    setCustomTitle(qtTrId("text_offset"));
    containerView_ = new QWidget(this);
    containerView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    containerView_->resize(1, 1);

    xStepper_ = new StepperView(kMinimum, kMaximum, offset.x(), this);
    yStepper_ = new StepperView(kMinimum, kMaximum, offset.y(), this);
    QFont captionFont = font();
    captionFont.setPixelSize(16);
    xLabel_ = new QLabel(this);
    yLabel_ = new QLabel(this);
    for (QLabel* l : {xLabel_, yLabel_}) {
        l->setFont(captionFont);
        l->setStyleSheet(QStringLiteral("color: black;"));
        l->setAlignment(Qt::AlignCenter);
    }
    for (StepperView* s : {xStepper_, yStepper_}) {
        connect(s, &StepperView::valueChanged, this, &TextAdjustViewController::valueDidChangeAction);
        connect(s, &StepperView::released, this, &TextAdjustViewController::stepperAction);
    }

    QFont buttonFont = font();
    buttonFont.setPixelSize(14);
    buttonFont.setWeight(QFont::Medium);
    //: Button that puts both text offsets back to 0
    restoreButton_ = new QPushButton(qtTrId("restore_default"), this);
    restoreButton_->setFont(buttonFont);
    restoreButton_->setFlat(true);
    restoreButton_->setCursor(Qt::PointingHandCursor);
    restoreButton_->setStyleSheet(QStringLiteral("QPushButton { color: %1; border-width: 0 0 2px 0; "
                                                 "border-style: solid; border-color: %2; padding: 4px; }"
                                                 "QPushButton:pressed { color: black; }")
                                      .arg(style::accentText.name(), style::yellow.name()));
    connect(restoreButton_, &QPushButton::clicked, this, &TextAdjustViewController::restoreAction);

    //: Button that sets the text size so the text fills the ruled rows
    fitButton_ = new QPushButton(qtTrId("fit_to_lines"), this);
    fitButton_->setFont(buttonFont);
    fitButton_->setCursor(Qt::PointingHandCursor);
    fitButton_->setStyleSheet(
        QStringLiteral("QPushButton { color: black; background: #F5D548; border: none; border-radius: 16px; "
                       "padding: 6px 18px; }"
                       "QPushButton:pressed { background: #E2C23A; }"));
    connect(fitButton_, &QPushButton::clicked, this, &TextAdjustViewController::fitToLinesRequested);
    updateCaptions();
}

QPointF TextAdjustViewController::offset() const { return {xStepper_->value(), yStepper_->value()}; }

void TextAdjustViewController::updateCaptions() {
    //: Caption of the horizontal offset stepper
    xLabel_->setText(caption(QT_TRID_NOOP("horizontal_offset"), xStepper_->value()));
    //: Caption of the vertical offset stepper
    yLabel_->setText(caption(QT_TRID_NOOP("vertical_offset"), yStepper_->value()));
}

void TextAdjustViewController::showOffset(const QPointF& offset) {
    xStepper_->setValue(offset.x());
    yStepper_->setValue(offset.y());
    updateCaptions();
}

void TextAdjustViewController::valueDidChangeAction() {
    updateCaptions();
    Q_EMIT sliderCompletion(offset());
}

void TextAdjustViewController::stepperAction() { Q_EMIT sliderCompletion(offset()); }

void TextAdjustViewController::restoreAction() {
    xStepper_->setValue(0);
    yStepper_->setValue(0);
    updateCaptions();
    Q_EMIT sliderCompletion(offset());
}

void TextAdjustViewController::resizeEvent(QResizeEvent* event) {
    BasePopupViewController::resizeEvent(event);
    const QPoint c(width() / 2, height() / 2);
    containerView_->move(c);
    const QSize s = StepperView::kSize;
    xStepper_->move(c.x() - kStepperGap - s.width(), c.y() - s.height() / 2);
    yStepper_->move(c.x() + kStepperGap, c.y() - s.height() / 2);
    for (auto [label, stepper] : {std::pair{xLabel_, xStepper_}, std::pair{yLabel_, yStepper_}}) {
        const int w = std::max(label->sizeHint().width() + 40, s.width());
        const int h = label->sizeHint().height();
        label->setGeometry(stepper->geometry().center().x() - w / 2, stepper->y() - kCaptionGap - h, w, h);
    }
    const QSize restore = restoreButton_->sizeHint();
    restoreButton_->setGeometry(width() - 16 - restore.width(), kTitleHeight, restore.width(),
                                restore.height());
    const QSize fit = fitButton_->sizeHint().expandedTo(QSize(0, 32));
    fitButton_->setGeometry(c.x() - fit.width() / 2, xStepper_->geometry().bottom() + 1 + kFitGap,
                            fit.width(), fit.height());
}

}  // namespace copybook::ui
