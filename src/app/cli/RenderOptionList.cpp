/*
 * Registers the options of `copybook render` on a command-line parser. runRender calls
 * addRenderOptions before parsing, and buildOptions, eachLineJobs and sizeOptions then read each
 * option by the exact name given here, so a name changed here must be changed wherever it is read
 * too.
 */
#include "app/cli/RenderOptionList.h"

#include <QCommandLineParser>

namespace copybook::cli {

// Each entry gives a name (or a list of names), a help text and, for some, a value name. Entries
// with a value name take an argument. Those without one, such as --keep-lines, --no-fit and
// --landscape, are plain switches that the render code only tests with isSet. The ranges and
// defaults written in the help texts are only words for --help, and the checks are made when the
// options are read: --margin, for example, is bounded to 0 to 50 by numberOption in buildOptions.
// A limit changed in one place must be changed in the other.
void addRenderOptions(QCommandLineParser& p) {
    // The entries are added in this order, and --help lists them in the same order, so each name
    // must appear only once in the list. The last entry makes -o and --output one option, so
    // p.value("output") returns the value whichever spelling was used. An empty result there sends
    // the sheet to the app's tmp folder, and eachLineJobs looks for {line} or {n} in that same
    // value.
    p.addOptions({
        {"text", "The practice text.", "TEXT"},
        {"text-file", "Read the practice text from FILE (UTF-8).", "FILE"},
        {"text-from", "Use the library text of this title, from any category (see 'copybook texts').",
         "TITLE"},
        {"keep-lines", "Start each line of the text on a new ruled row (a poem verse by verse)."},
        {"config",
         "Start from a sheet configuration (JSON): any of its keys, the rest take the defaults "
         "(see examples/sheet.json).",
         "FILE"},
        {"font", "Font family, catalogue font, or .ttf/.otf/.woff2 file.", "FONT"},
        {"font-server", "Address of the font server (overrides the setting).", "URL"},
        {"ruling", "Ruling style (listed below; any case).", "STYLE"},
        {"size",
         "Text size in points, 1 to 2000. The rows keep their height when one is set (--row-height or the "
         "configuration), else they follow the text's line height.",
         "POINTS"},
        {"row-height", "Height of a ruled row in points, 1 to 4000; the text keeps its size.", "POINTS"},
        {"mode", "Practice mode: tracing or copying (listed below).", "MODE"},
        {"text-color", "Text colour, hex (000000).", "HEX"},
        {"text-opacity", "Text opacity, 0 to 1.", "VALUE"},
        {"line-color",
         "Ruling colour, hex (FF0000): every line, the four-line baseline included (without it that line is "
         "pink).",
         "HEX"},
        {"lines", "A preset for the lines: print (greys for a black-and-white printer; listed below).",
         "PRESET"},
        {"background", "Background colour, hex (FFFFFF).", "HEX"},
        {"offset", "Text offset in points against the rows, each -10000 to 10000.", "X,Y"},
        {"no-fit", "Keep the size and offsets as given: do not stand the letters on the lines."},
        {"paper",
         "Lay the sheet out on pages: a4 or letter (default: one tall page). Rows are 14 mm "
         "high unless --size, --row-height or --config say otherwise.",
         "PAPER"},
        {"landscape", "With --paper: turn the pages sideways."},
        {"margin", "With --paper: the margin around each page in millimetres, 0 to 50 (default 12).", "MM"},
        {"no-punctuation", "Hide punctuation marks."},
        {"width", "Sheet width in points, 16 to 14400 (default 1024).", "POINTS"},
        {"scale", "PNG pixels per point (default 2).", "FACTOR"},
        {"footer",
         "The footer: app (the QR code and the app's name, the default) or none. It never adds a page: "
         "without room on the last page it is drawn smaller in the bottom margin, or left out with a note.",
         "FOOTER"},
        {"no-footer", "Leave out the footer with the QR code (--footer none)."},
        {"fill", "Write the model again and again until its row, or the page, is full: row or page.",
         "WHERE"},
        {"repeat", "Write the whole model N times, each time from a new row (1 to 50).", "N"},
        {"practice-rows", "N empty ruled rows under every model row (0 to 8; copying mode is 1).", "N"},
        {"trace-style", "How the model's letters are drawn: solid, dotted, outline or fade (listed below).",
         "STYLE"},
        {"header", "A line at the top of every page: name-date (\"Name ____  Date ____\").", "HEADER"},
        {"title", "A title above the header line (at most 200 characters).", "TEXT"},
        {"slant-angle",
         "The slant of the slanted guides (slant rulings) in degrees from the horizontal, 45 to 80 "
         "(default 50), or auto: the face's own italic angle when it has one.",
         "DEG"},
        {"each-line",
         "One sheet per line of FILE (UTF-8; empty lines skipped), each line as the text, in one run. "
         "{line} and {n} in -o and --title stand for the line and its number (01, 02, ...).",
         "FILE"},
        {{"o", "output"},
         "Write to OUT.pdf or OUT.png (default: a PDF in the app's tmp folder). PNG pages on paper are "
         "OUT-01.png, OUT-02.png, ...",
         "OUT"},
    });
}

}  // namespace copybook::cli
