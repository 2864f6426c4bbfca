#pragma once

#include "ui/shell/AlertAction.h"
#include "ui/shell/AlertController.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace copybook {
class Preferences;
}

namespace copybook::ui {

class DeviceInfo;
class Router;

// Builds alerts and action sheets and presents them through the router.
class AlertHelper {
public:
    AlertHelper(Router& router, const DeviceInfo& device) : m_router(router), m_device(device) {}

    // The extra actions come first, the cancel button last; its title is
    // `cancelTitle` or the localised "cancel". A sheet is anchored at
    // `anchor` on a tablet.
    AlertController* showAlert(const QString& title, const QString& message,
                               const std::optional<AlertAction>& first = std::nullopt,
                               const std::optional<AlertAction>& second = std::nullopt,
                               const QString& cancelTitle = {}, std::function<void()> cancel = {},
                               AlertController::Style style = AlertController::Style::alert,
                               QWidget* anchor = nullptr);
    // An action sheet of any number of actions, in their order, with the
    // localised "cancel" last.
    AlertController* showActions(const QString& title, const QString& message,
                                 const QList<AlertAction>& actions, QWidget* anchor = nullptr);
    // A one-time tip: shown with an "ok" button unless `preferences` says
    // it was shown before under `key`, which it then records.
    void showTipOnce(Preferences& preferences, const QString& key, const QString& title,
                     const QString& message);

private:
    Router& m_router;
    const DeviceInfo& m_device;
};

}  // namespace copybook::ui
