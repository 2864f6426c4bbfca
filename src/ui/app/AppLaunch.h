#pragma once

namespace copybook {

// Starts the window and runs until it closes.
int runApp(int argc, char** argv);

}  // namespace copybook

// What `copybook` calls, once it has loaded this library, when no command
// is given.
extern "C" int copybook_app_main(int argc, char** argv);
