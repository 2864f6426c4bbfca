#pragma once

#include <QString>
#include <cstring>

namespace copybook {

// What `copybook` was started with when it starts the app: only --home,
// --lang and --phone. Anything else names a command. Header-only, because
// the executable decides with it before it loads the screens' library.
struct AppArguments {
    QString home;
    QString lang;
    bool phone = false;
    bool other = false;

    static AppArguments parse(int argc, char** argv) {
        AppArguments a;
        for (int i = 1; i < argc; ++i) {
            if ((!std::strcmp(argv[i], "--home") || !std::strcmp(argv[i], "--lang")) && i + 1 < argc) {
                (std::strcmp(argv[i], "--home") ? a.lang : a.home) = QString::fromLocal8Bit(argv[i + 1]);
                ++i;
            } else if (!std::strcmp(argv[i], "--phone")) {
                a.phone = true;
            } else {
                a.other = true;
            }
        }
        return a;
    }
    // True when no command is named: then `copybook` starts the app.
    static bool wantsApp(int argc, char** argv) { return !parse(argc, argv).other; }
};

}  // namespace copybook
