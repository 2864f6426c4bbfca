#pragma once

#include <QUrl>

namespace copybook::ui {

class AlertHelper;
class DesktopServices;
class Hud;

// Opens a web address in the desktop's browser. When no browser takes it
// (none is set up, or it refused), the user is told so and offered the
// address to copy, instead of the click doing nothing; an address that is
// not configured says that. `hud` confirms the copy and may be null.
// Returns whether the browser took the address.
bool openAddress(DesktopServices& desktop, AlertHelper& alerts, Hud* hud, const QUrl& address);

}  // namespace copybook::ui
