#pragma once

namespace copybook::cli {

// Entry point of the `copybook` executable: `copybook render|fonts|texts`
// run headless; no command starts the application.
int run(int argc, char** argv);

}  // namespace copybook::cli
