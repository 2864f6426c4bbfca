/*
 * Builds the text offset panel: two steppers with captions, a restore button and a fit button,
 * placed around the centre on each resize. A stepper's valueChanged refreshes the captions and
 * emits sliderCompletion with both values; its released emits the same values again. Restore
 * zeroes both steppers and emits once. showOffset and StepperView::setValue emit nothing, so a
 * value set from outside is not reported back.
 */
#include "ui/panels/TextAdjustViewController.h"

#include "ui/panels/StepperView.h"
#include "ui/shell/Style.h"

#include <QLabel>
#include <QPushButton>

namespace copybook::ui {

namespace {
constexpr int kStepperGap = 30;  // from the centre to each stepper
constexpr int kCaptionGap = 12;
constexpr int kFitGap = 28;

// The value is printed with no decimals, so -3 shows as the translated label, the separator, then
// "-3".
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
    m_containerView = new QWidget(this);
    // It takes no mouse events, so its 1×1 box at the centre never catches a click meant for the
    // controls.
    m_containerView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_containerView->resize(1, 1);

    // StepperView steps by 1, and the model clamps the starting offsets into -100..100.
    m_xStepper = new StepperView(kMinimum, kMaximum, offset.x(), this);
    m_yStepper = new StepperView(kMinimum, kMaximum, offset.y(), this);
    QFont captionFont = font();
    captionFont.setPixelSize(16);
    m_xLabel = new QLabel(this);
    m_yLabel = new QLabel(this);
    for (QLabel* l : {m_xLabel, m_yLabel}) {
        l->setFont(captionFont);
        l->setStyleSheet(QStringLiteral("color: black;"));
        l->setAlignment(Qt::AlignCenter);
    }
    // valueChanged fires on each step, auto-repeat included; released fires on mouse up and after
    // each key step.
    for (StepperView* s : {m_xStepper, m_yStepper}) {
        connect(s, &StepperView::valueChanged, this, &TextAdjustViewController::valueDidChangeAction);
        connect(s, &StepperView::released, this, &TextAdjustViewController::stepperAction);
    }

    QFont buttonFont = font();
    buttonFont.setPixelSize(14);
    buttonFont.setWeight(QFont::Medium);
    //: Button that puts both text offsets back to 0
    m_restoreButton = new QPushButton(qtTrId("restore_default"), this);
    m_restoreButton->setFont(buttonFont);
    m_restoreButton->setFlat(true);
    m_restoreButton->setCursor(Qt::PointingHandCursor);
    m_restoreButton->setStyleSheet(QStringLiteral("QPushButton { color: %1; border-width: 0 0 2px 0; "
                                                  "border-style: solid; border-color: %2; padding: 4px; }"
                                                  "QPushButton:pressed { color: black; }")
                                       .arg(style::accentText.name(), style::yellow.name()));
    connect(m_restoreButton, &QPushButton::clicked, this, &TextAdjustViewController::restoreAction);

    //: Button that sets the text size so the text fills the ruled rows
    m_fitButton = new QPushButton(qtTrId("fit_to_lines"), this);
    m_fitButton->setFont(buttonFont);
    m_fitButton->setCursor(Qt::PointingHandCursor);
    m_fitButton->setStyleSheet(
        QStringLiteral("QPushButton { color: black; background: #F5D548; border: none; border-radius: 16px; "
                       "padding: 6px 18px; }"
                       "QPushButton:pressed { background: #E2C23A; }"));
    connect(m_fitButton, &QPushButton::clicked, this, &TextAdjustViewController::fitToLinesRequested);
    // Building the steppers emits nothing, so the captions are filled here from the start values.
    updateCaptions();
}

QPointF TextAdjustViewController::offset() const { return {m_xStepper->value(), m_yStepper->value()}; }

void TextAdjustViewController::updateCaptions() {
    //: Caption of the horizontal offset stepper
    m_xLabel->setText(caption(QT_TRID_NOOP("horizontal_offset"), m_xStepper->value()));
    //: Caption of the vertical offset stepper
    m_yLabel->setText(caption(QT_TRID_NOOP("vertical_offset"), m_yStepper->value()));
}

void TextAdjustViewController::showOffset(const QPointF& offset) {
    m_xStepper->setValue(offset.x());
    m_yStepper->setValue(offset.y());
    updateCaptions();
}

void TextAdjustViewController::valueDidChangeAction() {
    updateCaptions();
    Q_EMIT sliderCompletion(offset());
}

// The offset is reported again unchanged so receivers can take it as the end of a change.
void TextAdjustViewController::stepperAction() { Q_EMIT sliderCompletion(offset()); }

// setValue emits nothing, so the captions are refreshed here and one report is sent, even when
// both were already 0.
void TextAdjustViewController::restoreAction() {
    m_xStepper->setValue(0);
    m_yStepper->setValue(0);
    updateCaptions();
    Q_EMIT sliderCompletion(offset());
}

void TextAdjustViewController::resizeEvent(QResizeEvent* event) {
    BasePopupViewController::resizeEvent(event);
    const QPoint c(width() / 2, height() / 2);
    m_containerView->move(c);
    const QSize s = StepperView::kSize;
    // For a 400×200 panel the centre is (200, 100): the x stepper goes to (76, 84) and the y
    // stepper to (230, 84), each 30 from the centre.
    m_xStepper->move(c.x() - kStepperGap - s.width(), c.y() - s.height() / 2);
    m_yStepper->move(c.x() + kStepperGap, c.y() - s.height() / 2);
    for (auto [label, stepper] : {std::pair{m_xLabel, m_xStepper}, std::pair{m_yLabel, m_yStepper}}) {
        // A caption is as wide as its text plus 40 but never narrower than a stepper, centred over
        // it, with its bottom 12 above the stepper's top; a 20-high caption over a stepper at y 84
        // sits at y 52.
        const int w = std::max(label->sizeHint().width() + 40, s.width());
        const int h = label->sizeHint().height();
        label->setGeometry(stepper->geometry().center().x() - w / 2, stepper->y() - kCaptionGap - h, w, h);
    }
    const QSize restore = m_restoreButton->sizeHint();
    // Restore sits in the top-right corner, 16 from the right edge, just below the title band.
    m_restoreButton->setGeometry(width() - 16 - restore.width(), kTitleHeight, restore.width(),
                                 restore.height());
    // The fit button is at least 32 high; geometry().bottom() is one short of the lower edge, so
    // with the stepper at 84..115 the button's top is 116 + 28 = 144.
    const QSize fit = m_fitButton->sizeHint().expandedTo(QSize(0, 32));
    m_fitButton->setGeometry(c.x() - fit.width() / 2, m_xStepper->geometry().bottom() + 1 + kFitGap,
                             fit.width(), fit.height());
}

}  // namespace copybook::ui
