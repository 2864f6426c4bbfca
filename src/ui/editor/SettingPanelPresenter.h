#pragma once

#include "core/sheet/BookAction.h"
#include "ui/editor/TabbarType.h"
#include "ui/panels/PanelEnvironment.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace copybook {
struct BookConfig;
}

namespace copybook::ui {

class BottomSheetPresentationController;
class RulerPanelViewController;

// Which panel a settings tab opens, with the sheet's values at that moment,
// shown as a bottom sheet; and what each of the panel's reports becomes.
// One panel is shown at a time; it goes when the presenter goes.
class SettingPanelPresenter : public QObject {
    Q_OBJECT
public:
    static constexpr double kSheetHeight = 300;

    explicit SettingPanelPresenter(QObject* parent = nullptr);
    ~SettingPanelPresenter() override;

    // Shows the panel of `type` over `host`; null for a tab without a panel.
    QWidget* open(TabbarType type, const BookConfig& config, const PanelEnvironment& environment,
                  QWidget* host);
    // The panel on screen, while its sheet is up.
    QWidget* presentedPanel() const;
    void dismiss(bool animated = true);

    BottomSheetPresentationController* lineTypePopupPresenter() const { return m_lineTypeSheet; }
    BottomSheetPresentationController* colorPopupPresenter() const { return m_colorSheet; }

    // A report that is one edit action.
    std::function<void(const BookActionType&)> onAction;
    // A colour, with the key of its page: "textColor", "lineColor" or "background".
    std::function<void(const QString& pageKey, const QString& hex, double opacity)> onColor;
    // The offset panel asks for the placement that stands the letters on
    // the lines; the answer is the offset the sheet has after it.
    std::function<QPointF()> onFitToLines;
    // A gesture's reports are over (a ruler came to rest, a stepper or the
    // opacity slider was let go, a tap was reported, a panel opened): what
    // is reported next belongs to a new gesture.
    std::function<void()> onGestureEnd;

private:
    QWidget* makePanel(TabbarType type, const BookConfig& config, const PanelEnvironment& environment);
    void report(const BookActionType& action);
    void endGesture();
    void endGestureWhenRulerRests(RulerPanelViewController* panel);

    BottomSheetPresentationController* m_lineTypeSheet;
    BottomSheetPresentationController* m_colorSheet;
    QPointer<BottomSheetPresentationController> m_presented;
};

}  // namespace copybook::ui
