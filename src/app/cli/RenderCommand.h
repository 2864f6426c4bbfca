#pragma once

#include "app/cli/Command.h"

namespace copybook::cli {

// `copybook render`: any sheet the model can describe, as a PDF or a PNG.
int runRender(CommandContext& context);

}  // namespace copybook::cli
