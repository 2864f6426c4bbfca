#pragma once

#include "app/cli/Command.h"

namespace copybook::cli {

// `copybook fonts`: the font catalogue, one section, optionally searched.
int runFonts(CommandContext& context);

}  // namespace copybook::cli
