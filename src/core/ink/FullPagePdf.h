#pragma once

#include "core/ink/Drawing.h"

#include <QByteArray>
#include <QRectF>
#include <QSizeF>

namespace copybook {

// The handwriting of a whole canvas as one PDF page, the answer to a
// full-page screenshot: 768 points wide, down to 100 points under the
// lowest stroke, painted in raster strips of 1024 points at two pixels per
// point so a page of any length stays within bounded memory.
class FullPagePdf {
public:
    static constexpr double kWidth = 768;
    static constexpr double kExtraHeight = 100;
    static constexpr double kStripHeight = 1024;
    static constexpr double kStripScale = 2;

    // The page for `drawing` (an empty drawing gets the extra height alone).
    static QSizeF pageSize(const Drawing& drawing);

    // Where the screen's visible part of the canvas lies on `page`, in PDF
    // terms (origin at the page's bottom left, y upwards). `visible` is in
    // the canvas's content coordinates (screen points, the content offset
    // in its y); `contentWidth` is the canvas content's width on screen, so
    // contentWidth / kWidth is the zoom. Clipped to the page.
    static QRectF visibleRect(const QSizeF& page, const QRectF& visible, double contentWidth);

    // The PDF document; empty when it could not be made.
    static QByteArray render(const Drawing& drawing, const QSizeF& page);
};

}  // namespace copybook
