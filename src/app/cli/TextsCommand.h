#pragma once

#include "app/cli/Command.h"

namespace copybook::cli {

// `copybook texts`: the library's texts of one category, or a search in it.
int runTexts(CommandContext& context);

}  // namespace copybook::cli
