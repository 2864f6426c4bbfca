#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QScrollArea;

namespace copybook::ui {

// The interface's shared colours and the system font at a size in points
// (one point is one device-independent pixel on screen). Every colour that
// text is drawn in reads at 4.5:1 or better on the surfaces it sits on
// (base, white, the pink cards): the yellow is far too light for that, so it
// marks, fills and underlines, and text that belongs to it takes its dark
// shade.
namespace style {
inline const QColor base{0xF9, 0xF9, 0xF9};
inline const QColor pink{0xF4, 0xB6, 0xCC};
inline const QColor yellow{0xF5, 0xD5, 0x48};
inline const QColor accentText{0x7A, 0x5C, 0x00};
inline const QColor unselected{0x70, 0x70, 0x70};
inline const QColor secondaryText{0x4D, 0x4D, 0x4D};
inline const QColor sectionHeader{0x6D, 0x6D, 0x72};
inline const QColor arrowGrey{0xC2, 0xC2, 0xC2};

QFont systemFont(qreal size, QFont::Weight weight = QFont::Normal);
// The header subtitle beside the app's name: dark accent text on a yellow
// underline.
QString accentSubtitleSheet();
// A scroll area that shows the screen's background and a thin scroll bar.
void makeTransparentScrollArea(QScrollArea* area);
}  // namespace style

}  // namespace copybook::ui
