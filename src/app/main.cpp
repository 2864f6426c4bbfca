#include "app/cli/CommandLine.h"
#include "core/fonts/FontConfigWarmup.h"
#include "core/platform/HeapReuse.h"
#include "core/platform/LibraryFolder.h"
#include "ui/app/AppArguments.h"

#include <QLibrary>
#include <cstdio>

namespace {

// The screens are a library of their own, loaded only to start the app, so
// that a command never loads QtWidgets. It stays loaded until the process ends.
int startApp(int argc, char** argv) {
    copybook::FontConfigWarmup fontConfig;
    QLibrary screens(copybook::libraryFolder() + QStringLiteral("/libcopybook_ui.so"));
    using AppMain = int (*)(int, char**, copybook::FontConfigWarmup*);
    AppMain appMain =
        screens.load() ? reinterpret_cast<AppMain>(screens.resolve("copybook_app_main")) : nullptr;
    if (!appMain) {
        std::fprintf(stderr, "copybook: cannot load the app's screens: %s\n",
                     qPrintable(screens.errorString()));
        return 1;
    }
    return appMain(argc, argv, &fontConfig);
}

}  // namespace

int main(int argc, char** argv) {
    // `copybook` alone starts the app; with a command it works headless.
    copybook::keepFreedMemoryForReuse();
    if (copybook::AppArguments::wantsApp(argc, argv)) return startApp(argc, argv);
    return copybook::cli::run(argc, argv);
}
