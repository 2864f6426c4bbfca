#pragma once

#include <QLoggingCategory>

// The screens' debug log ("copybook.ui"): what the user opened and why a
// screen could not do what was asked.
Q_DECLARE_LOGGING_CATEGORY(lcUi)
