#pragma once

#include "core/model/Worksheet.h"

#include <QColor>

class QPainter;

namespace copybook {

// The band at the top of a worksheet page: a title, and a line for the
// pupil's name and the date. Nothing without either.
class WorksheetHeader {
public:
    explicit WorksheetHeader(const Worksheet& worksheet);

    bool isEmpty() const { return height() <= 0; }
    // In points, the same at every sheet width.
    double height() const;
    // Paints the band from y = 0 across `width`, in `ink`.
    void paint(QPainter& painter, double width, const QColor& ink) const;

private:
    bool m_nameDate = false;
    QString m_title;
};

}  // namespace copybook
