#pragma once

class QCommandLineParser;

namespace copybook::cli {

// The options of `copybook render`, for its parser and for the choice of
// platform it starts on (CommandPlatform).
void addRenderOptions(QCommandLineParser& parser);

}  // namespace copybook::cli
