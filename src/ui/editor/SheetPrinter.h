#pragma once

#include "model/BookConfig.h"
#include "model/ModeType.h"

class QPrinter;

namespace copybook::ui {

// Prints a sheet on the printer's paper as vectors: the sheet is laid out
// at the paper's printable width and dealt onto pages between rows, the
// footer at the foot of the last page. Returns the pages printed, 0 when
// the printer could not start.
class SheetPrinter {
public:
    static constexpr double kMarginMm = 10;

    SheetPrinter(const BookConfig& config, ModeType mode, bool dePunctuation)
        : m_config(config), m_mode(mode), m_dePunctuation(dePunctuation) {}

    int print(QPrinter& printer) const;

private:
    BookConfig m_config;
    ModeType m_mode;
    bool m_dePunctuation;
};

}  // namespace copybook::ui
