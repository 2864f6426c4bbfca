/*
 * Builds an alert or action sheet, adds its buttons in order with a cancel button always last, and
 * hands it to the router to present. The controller is returned so callers can reach its text
 * field or buttons. The one-time tip reads and writes a preference flag before it shows its alert.
 */
#include "ui/shell/AlertHelper.h"

#include "core/platform/Preferences.h"

#include "ui/shell/DeviceInfo.h"
#include "ui/shell/Router.h"

namespace copybook::ui {

AlertController* AlertHelper::showAlert(const QString& title, const QString& message,
                                        const std::optional<AlertAction>& first,
                                        const std::optional<AlertAction>& second, const QString& cancelTitle,
                                        std::function<void()> cancel, AlertController::Style style,
                                        QWidget* anchor) {
    // The tablet or phone choice is read here, from the window's size at this moment.
    auto* alert = new AlertController(title, message, style, m_router, m_device.isPad(), anchor);
    if (first) alert->addAction(*first);
    if (second) alert->addAction(*second);
    //: Button that closes an alert without doing anything
    const QString cancelText = cancelTitle.isEmpty() ? qtTrId("cancel") : cancelTitle;
    // An empty `cancelTitle` falls back to the localised "cancel"; `cancel` may be an empty
    // function.
    alert->addAction({cancelText, std::move(cancel), AlertAction::Style::cancel});
    m_router.present(alert, false, false, true);
    return alert;
}

AlertController* AlertHelper::showActions(const QString& title, const QString& message,
                                          const QList<AlertAction>& actions, QWidget* anchor) {
    auto* alert = new AlertController(title, message, AlertController::Style::sheet, m_router,
                                      m_device.isPad(), anchor);
    for (const AlertAction& action : actions) alert->addAction(action);
    // This sheet's cancel button carries no callback of its own.
    alert->addAction({qtTrId("cancel"), {}, AlertAction::Style::cancel});
    m_router.present(alert, false, false, true);
    return alert;
}

void AlertHelper::showTipOnce(Preferences& preferences, const QString& key, const QString& title,
                              const QString& message) {
    // A key never set reads as false, so the tip shows; the flag is written before the alert
    // appears, so a second call with the same key returns here at once.
    if (preferences.value(key, false).toBool()) return;
    preferences.setValue(key, true);
    //: Button that closes a tip
    showAlert(title, message, std::nullopt, std::nullopt, qtTrId("ok"));
}

}  // namespace copybook::ui
