/*
 * Builds fonts and style sheets from the shared palette in Style.h.
 */
#include "ui/shell/Style.h"

#include <QApplication>
#include <QScrollArea>

namespace copybook::ui::style {

QFont systemFont(qreal size, QFont::Weight weight) {
    QFont font = QApplication::font();
    // The size is rounded to whole pixels, so 12.5 becomes 13.
    font.setPixelSize(qRound(size));
    font.setWeight(weight);
    return font;
}

QString accentSubtitleSheet() {
    return QStringLiteral("color: %1; border-width: 0 0 3px 0; border-style: solid; border-color: %2;")
        .arg(accentText.name(), yellow.name());
}

void makeTransparentScrollArea(QScrollArea* area) {
    area->setFrameShape(QFrame::NoFrame);
    // Zero-height add-line and sub-line hide the arrow buttons, and transparent pages let the
    // background show through the track.
    area->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; }"
        "QScrollBar:vertical { width: 8px; background: transparent; margin: 2px; }"
        "QScrollBar::handle:vertical { background: rgba(0,0,0,0.22); border-radius: 2px; min-height: 40px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    // The viewport must not fill either, or it paints over the screen's background. Only a widget
    // already set is changed, so call this after setWidget.
    area->viewport()->setAutoFillBackground(false);
    // setWidget() makes the content paint its own background: undo that.
    if (QWidget* content = area->widget()) content->setAutoFillBackground(false);
}

}  // namespace copybook::ui::style
