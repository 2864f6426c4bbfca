#pragma once

#include "core/model/HZFont.h"
#include "core/model/LineType.h"
#include "core/model/Worksheet.h"
#include "core/sheet/LineFit.h"

#include <QPointF>
#include <QString>
#include <variant>

namespace copybook {

// The edit actions every control of the editor ends in. Each carries its
// payload; `reduce` turns one into the next configuration.
namespace book_action {
struct loadBook {
    QString bookName;
};
struct lineCount {
    int count = 0;
};
struct updateContent {
    QString string;
};
struct font {
    HZFont font;
};
struct textSize {
    double size = 0;
};
struct rowHeight {
    double size = 0;
};  // a font size: rows are fitted to it
struct lineType {
    LineType type = LineType::sixian;
};
struct textColor {
    QString hex;
    double opacity = 1;
};
struct lineColor {
    QString hex;
};
struct backgroundColor {
    QString hex;
};
struct fontWeight {
    double weight = 0;
};
struct textAdjust {
    QPointF value;
};
struct unsymbol {
    bool value = false;
};
struct keepLineBreaks {
    bool value = false;
};  // line breaks start a new row
// Stands the letters on the lines: a placement measured from the face by
// measureLineFit. Not remembered as the font's offsets.
struct fitToLines {
    LineFit fit;
};
// The worksheet settings as a whole: what the Worksheet tab reports.
struct worksheet {
    Worksheet value;
};
}  // namespace book_action

using BookActionType =
    std::variant<book_action::loadBook, book_action::lineCount, book_action::updateContent, book_action::font,
                 book_action::textSize, book_action::rowHeight, book_action::lineType, book_action::textColor,
                 book_action::lineColor, book_action::backgroundColor, book_action::fontWeight,
                 book_action::textAdjust, book_action::unsymbol, book_action::keepLineBreaks,
                 book_action::fitToLines, book_action::worksheet>;

}  // namespace copybook
