#pragma once

#include "core/model/BookConfig.h"
#include "core/model/ModeType.h"
#include "core/sheet/WatermarkFooter.h"

class QPrinter;

namespace copybook::ui {

// Prints a sheet on the printer's paper as vectors, dealt onto pages
// between rows, the footer at the foot of the last page. The sheet keeps
// the rows it was laid out with at `layoutWidth` (the editor's sheet),
// scaled to the paper's printable width; a width of 0 lays the text out
// anew at the printable width itself.
class SheetPrinter {
public:
    static constexpr double kMarginMm = 10;

    SheetPrinter(const BookConfig& config, ModeType mode, bool dePunctuation, SheetFooter footer,
                 double layoutWidth = 0)
        : m_config(config),
          m_mode(mode),
          m_dePunctuation(dePunctuation),
          m_footer(std::move(footer)),
          m_layoutWidth(layoutWidth) {}

    // The pages printed, 0 when the printer could not start.
    int print(QPrinter& printer) const;

private:
    BookConfig m_config;
    ModeType m_mode;
    bool m_dePunctuation;
    SheetFooter m_footer;
    double m_layoutWidth;
};

}  // namespace copybook::ui
