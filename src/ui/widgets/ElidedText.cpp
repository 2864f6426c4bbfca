/*
 * Breaks text into wrapped lines with QTextLayout, paragraph by paragraph, and cuts the result to
 * the lines that fit. If lines are dropped, the last kept line is shortened and given an ellipsis.
 */
#include "ui/widgets/ElidedText.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>

namespace copybook::ui {

QString elideToLines(const QString& text, const QFont& font, qreal width, int maxLines) {
    if (maxLines <= 0 || width <= 0) return {};
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // One line more than fits is enough to know that the text goes on.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // Collection stops once maxLines + 1 lines exist.
        if (lines.size() > maxLines) break;
        if (paragraph.isEmpty()) {
            // An empty paragraph still takes a blank line.
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid() && lines.size() <= maxLines;
             line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    if (lines.size() <= maxLines) return lines.join(QLatin1Char('\n'));
    lines.resize(maxLines);
    const QFontMetricsF metrics(font);
    const QString ellipsis(QChar(0x2026));
    QString& last = lines.last();
    while (!last.isEmpty() && metrics.horizontalAdvance(last + ellipsis) > width) last.chop(1);
    last = last.trimmed() + ellipsis;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace copybook::ui
