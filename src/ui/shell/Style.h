#pragma once

#include <QColor>
#include <QFont>

class QScrollArea;

namespace copybook::ui {

// The interface's shared colours and the system font at a size in points
// (one point is one device-independent pixel on screen).
namespace style {
inline const QColor base{0xF9, 0xF9, 0xF9};
inline const QColor pink{0xF4, 0xB6, 0xCC};
inline const QColor yellow{0xF5, 0xD5, 0x48};
inline const QColor unselected{0x97, 0x97, 0x97};
inline const QColor fieldBackground{0xE7, 0xE7, 0xE7};
inline const QColor arrowGrey{0xC2, 0xC2, 0xC2};

QFont systemFont(qreal size, QFont::Weight weight = QFont::Normal);
// A scroll area that shows the screen's background and a thin scroll bar.
void makeTransparentScrollArea(QScrollArea* area);
}  // namespace style

}  // namespace copybook::ui
