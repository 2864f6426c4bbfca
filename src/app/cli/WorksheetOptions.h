#pragma once

#include "app/cli/Choices.h"
#include "core/model/Worksheet.h"

#include <QString>

class QCommandLineParser;

namespace copybook::cli {

// The values of the worksheet options that take a name.
const Choices& fillChoices();        // values: Worksheet::Fill
const Choices& traceStyleChoices();  // values: Worksheet::TraceStyle
const Choices& headerChoices();      // values: Worksheet::Header
const Choices& footerChoices();      // values: Worksheet::Footer
const Choices& linesChoices();       // values: Worksheet::Lines

// Sets the fields of `worksheet` that the worksheet options of `copybook
// render` give (--fill, --repeat, --practice-rows, --trace-style, --header,
// --title, --footer or --no-footer, --lines, --slant-angle); the others keep
// what a configuration file set. False with a one-line reason for a value
// the option does not take or options that contradict each other.
bool applyWorksheetOptions(const QCommandLineParser& parser, Worksheet& worksheet, QString* error);

// The lines of the --help text that list the named values.
QString describeWorksheetChoices();

}  // namespace copybook::cli
