/*
 * Defines the lcUi logging category that the header declares.
 */
#include "ui/shell/UiLogging.h"

Q_LOGGING_CATEGORY(lcUi, "copybook.ui")
