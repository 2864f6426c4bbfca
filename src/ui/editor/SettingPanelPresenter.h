#pragma once

#include "core/sheet/BookAction.h"
#include "ui/editor/TabbarType.h"
#include "ui/panels/PanelEnvironment.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

namespace copybook {
struct BookConfig;
}

namespace copybook::ui {

class BottomSheetPresentationController;
class RulerPanelViewController;
class TextAdjustViewController;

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

    // Shows `offset` on the offset panel, when it is the one up: where the
    // sheet stands after `fitToLinesRequested` was answered.
    void showOffset(const QPointF& offset);

Q_SIGNALS:
    // A report that is one edit action.
    void actionReported(const copybook::BookActionType& action);
    // A colour, with the key of its page: "textColor", "lineColor" or "background".
    void colorReported(const QString& pageKey, const QString& hex, double opacity);
    // The offset panel asks for the placement that stands the letters on
    // the lines; whoever fits the sheet answers with `showOffset`, and the
    // steppers go on from there.
    void fitToLinesRequested();
    // A gesture's reports are over (a ruler came to rest, a stepper or the
    // opacity slider was let go, a tap was reported, a panel opened): what
    // is reported next belongs to a new gesture.
    void gestureEnded();

private:
    QWidget* makePanel(TabbarType type, const BookConfig& config, const PanelEnvironment& environment);
    void report(const BookActionType& action);
    void endGesture();
    void endGestureWhenRulerRests(RulerPanelViewController* panel);

    BottomSheetPresentationController* m_lineTypeSheet;
    BottomSheetPresentationController* m_colorSheet;
    QPointer<BottomSheetPresentationController> m_presented;
    QPointer<TextAdjustViewController> m_offsetPanel;
};

}  // namespace copybook::ui
