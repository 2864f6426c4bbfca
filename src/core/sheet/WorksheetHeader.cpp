#include "core/sheet/WorksheetHeader.h"

#include "core/sheet/FooterText.h"

#include <QPainter>

namespace copybook {

namespace {
constexpr double kMargin = 24;
constexpr double kTitleHeight = 44;
constexpr double kTitleSize = 22;
constexpr double kNameDateHeight = 52;
constexpr double kLabelSize = 15;
// The date's line is shorter than the name's: the two share the width.
constexpr double kNameShare = 0.62;
}  // namespace

WorksheetHeader::WorksheetHeader(const Worksheet& worksheet)
    : m_nameDate(worksheet.header == Worksheet::Header::nameDate),
      m_title(worksheet.title.value_or(QString()).trimmed()) {}

double WorksheetHeader::height() const {
    return (m_title.isEmpty() ? 0 : kTitleHeight) + (m_nameDate ? kNameDateHeight : 0);
}

void WorksheetHeader::paint(QPainter& painter, double width, const QColor& ink) const {
    if (isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(ink);
    double top = 0;
    if (!m_title.isEmpty()) {
        const FooterText title(m_title, kTitleSize, true, painter.device());
        title.draw(painter, QRectF(kMargin, top + 8, width - 2 * kMargin, kTitleHeight - 8));
        top += kTitleHeight;
    }
    if (m_nameDate) {
        // A label, then a line to write on that ends where the next begins.
        const double baseline = top + kNameDateHeight - 14;
        auto field = [&](const QString& label, double left, double right) {
            const FooterText text(label, kLabelSize, false, painter.device());
            text.draw(painter, QRectF(left, baseline - 22, text.width() + 2, 24));
            painter.drawLine(QPointF(left + text.width() + 8, baseline), QPointF(right, baseline));
        };
        const double split = kMargin + (width - 2 * kMargin) * kNameShare;
        //: Label of the line at the top of a worksheet where the pupil writes their name
        field(qtTrId("worksheet_name"), kMargin, split - 24);
        //: Label of the line at the top of a worksheet where the date goes
        field(qtTrId("worksheet_date"), split, width - kMargin);
    }
    painter.restore();
}

}  // namespace copybook
