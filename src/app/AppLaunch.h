#pragma once

namespace copybook {

// True when the arguments name no command (only --home, --lang, --phone):
// then `copybook` starts the app instead of the command line.
bool wantsApp(int argc, char** argv);
// Starts the window and runs until it closes.
int runApp(int argc, char** argv);

}  // namespace copybook
