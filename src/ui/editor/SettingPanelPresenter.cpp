/*
 * Builds one panel per settings tab from the sheet's current values and shows it in one of two
 * bottom sheets. Each panel's signals become actionReported, colorReported or fitToLinesRequested,
 * followed by gestureEnded where a gesture is over. The colour panel has its own sheet; every
 * other panel shares the line-type sheet. Opening a panel first removes the one shown and ends the
 * gesture, so the old panel's reports never fold into the new one's.
 */
#include "ui/editor/SettingPanelPresenter.h"

#include "core/model/BookConfig.h"
#include "ui/bottomsheet/BottomSheetPresentationController.h"
#include "ui/bottomsheet/BottomSheetView.h"
#include "ui/panels/ColorPopupContainerViewController.h"
#include "ui/panels/LineTypeViewController.h"
#include "ui/panels/ScrollDegreeSliderView.h"
#include "ui/panels/StepperView.h"
#include "ui/panels/TextAdjustViewController.h"
#include "ui/panels/TextRowHeightViewController.h"
#include "ui/panels/TextSizeViewController.h"
#include "ui/panels/WorksheetViewController.h"

#include <QPushButton>
#include <QSlider>

namespace copybook::ui {

namespace {

// Desktop windows have no bottom safe area, so the sheet is the height alone.
BottomSheetParameters panelSheet() {
    // Both sheets are built from these same parameters, so every panel is shown at kSheetHeight.
    BottomSheetParameters p;
    p.contentHeights = {SettingPanelPresenter::kSheetHeight};
    p.handleBackground = HandleBackground::solid(Qt::transparent);
    return p;
}

}  // namespace

SettingPanelPresenter::SettingPanelPresenter(QObject* parent)
    : QObject(parent),
      m_lineTypeSheet(new BottomSheetPresentationController(panelSheet(), 0, this)),
      m_colorSheet(new BottomSheetPresentationController(panelSheet(), 0, this)) {}

SettingPanelPresenter::~SettingPanelPresenter() {
    // The panel's reports have nowhere to go any more.
    dismiss(false);
}

// m_presented stays null until the first open, so this returns null before any panel was shown.
QWidget* SettingPanelPresenter::presentedPanel() const {
    return m_presented ? m_presented->presentedWidget() : nullptr;
}

void SettingPanelPresenter::dismiss(bool animated) {
    if (m_presented) m_presented->dismiss(animated);
}

QWidget* SettingPanelPresenter::open(TabbarType type, const BookConfig& config,
                                     const PanelEnvironment& environment, QWidget* host) {
    // The panel is made before anything is dismissed, so a tab without a panel leaves the current
    // one on screen.
    QWidget* panel = makePanel(type, config, environment);
    if (!panel) return nullptr;
    // The old sheet goes without animation, before the new one is presented; endGesture then
    // closes whatever the old panel reported.
    dismiss(false);
    endGesture();
    // Only the colour tab uses m_colorSheet; all other tabs share m_lineTypeSheet.
    m_presented = type == TabbarType::color ? m_colorSheet : m_lineTypeSheet;
    m_presented->present(panel, host, true);
    return panel;
}

void SettingPanelPresenter::report(const BookActionType& action) { Q_EMIT actionReported(action); }

void SettingPanelPresenter::endGesture() { Q_EMIT gestureEnded(); }

// m_offsetPanel is a guarded pointer, set when the offset panel is made; once that panel is
// destroyed it reads null and the offset is dropped.
void SettingPanelPresenter::showOffset(const QPointF& offset) {
    if (m_offsetPanel) m_offsetPanel->showOffset(offset);
}

void SettingPanelPresenter::endGestureWhenRulerRests(RulerPanelViewController* panel) {
    // The panel reports the resting value first: it connected before us.
    connect(panel->degreeSliderView(), &ScrollDegreeSliderView::degreeSliderDidEndScroll, this,
            &SettingPanelPresenter::endGesture);
}

QWidget* SettingPanelPresenter::makePanel(TabbarType type, const BookConfig& config,
                                          const PanelEnvironment& environment) {
    switch (type) {
        case TabbarType::lineType: {
            auto* panel = new LineTypeViewController(config.lineType, environment);
            // A line-type tap is a whole gesture, so the action and its end are reported together.
            connect(panel, &LineTypeViewController::onTapType, this, [this](LineType t) {
                report(book_action::lineType{t});
                endGesture();
            });
            return panel;
        }
        case TabbarType::color: {
            auto* panel = new ColorPopupContainerViewController(config.textColorHex, config.textColorAlpha,
                                                                config.lineColorHex,
                                                                config.backgroundColorHex, environment);
            connect(panel, &ColorPopupContainerViewController::onTapColor, this,
                    [this, panel](const QString& pageKey, const QString& hex, double opacity) {
                        Q_EMIT colorReported(pageKey, hex, opacity);
                        // A swatch tap or a key on the slider is a gesture of its own.
                        const auto* slider = panel->findChild<QSlider*>();
                        if (!slider || !slider->isSliderDown()) endGesture();
                    });
            // The slider's last report came while it was still down.
            if (auto* slider = panel->findChild<QSlider*>())
                connect(slider, &QSlider::sliderReleased, this, &SettingPanelPresenter::endGesture);
            return panel;
        }
        case TabbarType::textSize: {
            // The ruler may report many values in one drag; the gesture ends only when the ruler
            // comes to rest, so the whole drag is one gesture.
            auto* panel = new TextSizeViewController(config.fontSize, environment);
            connect(panel, &RulerPanelViewController::sliderCompletion, this,
                    [this](double size) { report(book_action::textSize{size}); });
            endGestureWhenRulerRests(panel);
            return panel;
        }
        case TabbarType::rowHeight: {
            // The row-height ruler also starts from config.fontSize; its reports become rowHeight
            // actions.
            auto* panel = new TextRowHeightViewController(config.fontSize, environment);
            connect(panel, &RulerPanelViewController::sliderCompletion, this,
                    [this](double size) { report(book_action::rowHeight{size}); });
            endGestureWhenRulerRests(panel);
            return panel;
        }
        case TabbarType::textOffset: {
            // Starts from the sheet's horizontal and vertical offsets taken as one point; each
            // report becomes one textAdjust action.
            auto* panel = new TextAdjustViewController(
                QPointF(config.horizontalOffsetX, config.verticalOffsetY), environment);
            connect(panel, &TextAdjustViewController::sliderCompletion, this,
                    [this](const QPointF& offset) { report(book_action::textAdjust{offset}); });
            // The steppers go on from the fitted offset, not from the one
            // before: the answer comes back through `showOffset`.
            m_offsetPanel = panel;
            connect(panel, &TextAdjustViewController::fitToLinesRequested, this,
                    &SettingPanelPresenter::fitToLinesRequested);
            // Made after the panel's own connections: each ends the gesture
            // after the panel's last report of it.
            for (StepperView* stepper : {panel->xStepper(), panel->yStepper()})
                connect(stepper, &StepperView::released, this, &SettingPanelPresenter::endGesture);
            // Restore is a single tap, so its click ends the gesture the same way a stepper's
            // release does.
            connect(panel->restoreButton(), &QPushButton::clicked, this, &SettingPanelPresenter::endGesture);
            return panel;
        }
        case TabbarType::worksheet: {
            // A change may be reported several times in one gesture; changeEnded closes the
            // gesture.
            auto* panel = new WorksheetViewController(config.worksheet, environment);
            connect(panel, &WorksheetViewController::worksheetChanged, this,
                    [this](const Worksheet& w) { report(book_action::worksheet{w}); });
            connect(panel, &WorksheetViewController::changeEnded, this, &SettingPanelPresenter::endGesture);
            return panel;
        }
        // These tabs have no panel: open returns null and the current sheet stays as it is.
        case TabbarType::weight:
        case TabbarType::unsymbol:
            return nullptr;
    }
    return nullptr;
}

}  // namespace copybook::ui
