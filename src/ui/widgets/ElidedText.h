#pragma once

#include <QFont>
#include <QString>

namespace copybook::ui {

// `text` wrapped at word boundaries into lines `width` wide, its own line
// breaks kept, cut to the whole lines that fit in `maxLines`; when some of
// it is left over, the last line ends in "…". The lines come back joined by
// line feeds, for a label that does no wrapping of its own.
QString elideToLines(const QString& text, const QFont& font, qreal width, int maxLines);

}  // namespace copybook::ui
