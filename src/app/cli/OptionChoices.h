#pragma once

#include "app/cli/Choices.h"

namespace copybook::cli {

// The enumerated values of the commands' options, with the names people
// use and the names the code and files use.
const Choices& rulingChoices();    // values: LineType raw values
const Choices& modeChoices();      // values: ModeType raw values
const Choices& categoryChoices();  // values: ContentType raw values
const Choices& sectionChoices();   // values: FontSectionChoice

// The font catalogue's sections as `copybook fonts` offers them.
enum FontSectionChoice : int { sectionAll, sectionHandwriting, sectionClassic, sectionLiked };

}  // namespace copybook::cli
