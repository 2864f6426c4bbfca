#include "ui/shell/AddressOpener.h"

#include "ui/shell/AlertHelper.h"
#include "ui/shell/DesktopServices.h"
#include "ui/shell/Hud.h"

#include <QPointer>

namespace copybook::ui {

bool openAddress(DesktopServices& desktop, AlertHelper& alerts, Hud* hud, const QUrl& address) {
    const bool usable = address.isValid() && !address.scheme().isEmpty();
    if (usable && desktop.openUrl(address)) return true;
    //: Title of the alert shown when a web page could not be opened
    const QString title = qtTrId("open_failed_title");
    if (!usable) {
        //: Message when the page has no address in this installation
        alerts.showAlert(title, qtTrId("address_missing_message"), std::nullopt, std::nullopt, qtTrId("ok"));
        return false;
    }
    const QString text = address.toString();
    QPointer<Hud> shown(hud);
    //: Message when no web browser opened the address; %1 is the address
    alerts.showAlert(title, qtTrId("open_failed_message").arg(text),
                     //: Copies the web address that could not be opened
                     AlertAction{qtTrId("copy_address"), [&desktop, shown, text] {
                                     desktop.copyToClipboard(text);
                                     if (shown) shown->showSuccess(qtTrId("copy_success"));
                                 }});
    return false;
}

}  // namespace copybook::ui
