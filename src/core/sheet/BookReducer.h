#pragma once

#include "core/model/BookConfig.h"
#include "core/sheet/BookAction.h"

namespace copybook {

// The next configuration for an action; a pure function of its inputs.
// `font` puts the offsets to 0: the offsets a font remembers
// (`FontOffsetMemory`) are the caller's to fill in, and `textAdjust` is
// the caller's to remember, so that replaying a configuration never
// touches preferences.
BookConfig reduce(const BookActionType& action, const BookConfig& config);

}  // namespace copybook
