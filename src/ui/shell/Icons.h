#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace copybook::ui {

// The interface's SVG icons by asset name (":/icons/<name>.svg"), drawn in
// one colour: the icon set draws with "currentColor", which we fill in.
class Icons {
public:
    static QPixmap pixmap(const QString& name, int size, const QColor& color = Qt::black, qreal dpr = 2.0);
    static QIcon icon(const QString& name, const QColor& color = Qt::black, int size = 26);
    static bool exists(const QString& name);
};

}  // namespace copybook::ui
