#include "AppLaunch.h"
#include "cli/CommandLine.h"

int main(int argc, char** argv) {
    // `copybook` alone starts the app; with a command it works headless.
    if (copybook::wantsApp(argc, argv)) return copybook::runApp(argc, argv);
    return copybook::cli::run(argc, argv);
}
