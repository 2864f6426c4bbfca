/*
 * Defines the logging categories, each named under "copybook." so filter rules can select them.
 */
#include "core/platform/Logging.h"

Q_LOGGING_CATEGORY(lcStore, "copybook.store")
Q_LOGGING_CATEGORY(lcSheet, "copybook.sheet")
Q_LOGGING_CATEGORY(lcFonts, "copybook.fonts")
Q_LOGGING_CATEGORY(lcCatalog, "copybook.catalog")
Q_LOGGING_CATEGORY(lcInk, "copybook.ink")
