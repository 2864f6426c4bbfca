#pragma once

#include <QString>

namespace copybook {

class FontConfigWarmup;
class Preferences;

// Starts the window and runs until it closes. `fontConfig`, when given, is
// waited for before the first font is asked for.
int runApp(int argc, char** argv, FontConfigWarmup* fontConfig = nullptr);

// The interface's language at start: --lang, else the one chosen in the
// preferences; empty for the system's.
QString startLanguage(const QString& commandLine, const Preferences& preferences);

}  // namespace copybook

// What `copybook` calls, once it has loaded this library, when no command
// is given.
extern "C" int copybook_app_main(int argc, char** argv, copybook::FontConfigWarmup* fontConfig);
