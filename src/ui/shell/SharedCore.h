#pragma once

#include "shell/AppDelegate.h"

namespace copybook::ui {

// The composition root's one look at the core's process-wide instances:
// everything below receives them from here.
CoreInstances sharedCoreInstances();

}  // namespace copybook::ui
