#include "ui/panels/ColorSwatchesView.h"

#include "core/model/Color.h"

#include <QMouseEvent>
#include <QPainter>

namespace copybook::ui {

namespace {
constexpr int kInset = 2;
constexpr int kBorder = 2;
}  // namespace

ColorSwatchesView::ColorSwatchesView(int swatchWidth, int height, int trailingSpace, QWidget* parent)
    : QWidget(parent), m_swatchWidth(swatchWidth), m_height(height), m_trailingSpace(trailingSpace) {}

void ColorSwatchesView::setList(const QStringList& list) {
    m_list = list;
    resize(sizeHint());
    update();
}

void ColorSwatchesView::setMarked(int index) {
    m_marked = index;
    update();
}

QSize ColorSwatchesView::sizeHint() const {
    return {int(m_list.size()) * m_swatchWidth + m_trailingSpace, m_height};
}

void ColorSwatchesView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const int first = std::max(0, event->rect().left() / m_swatchWidth);
    const int last = std::min(int(m_list.size()) - 1, event->rect().right() / m_swatchWidth);
    for (int i = first; i <= last; ++i) {
        const QRect cell(i * m_swatchWidth, 0, m_swatchWidth, m_height);
        const QRect swatch = cell.adjusted(kInset, kInset, -kInset, -kInset);
        p.fillRect(swatch, colorFromHex(m_list[i]));
        // A hairline edge, so white and the palest colours show on the
        // panel's white.
        p.setPen(QPen(QColor(0, 0, 0, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(swatch).adjusted(0.5, 0.5, -0.5, -0.5));
        if (i == m_marked) {
            QPen pen(QColor(0, 0, 0, int(255 * 0.8)), kBorder);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(cell).adjusted(kBorder / 2.0, kBorder / 2.0, -kBorder / 2.0, -kBorder / 2.0));
        }
    }
}

void ColorSwatchesView::mousePressEvent(QMouseEvent* event) {
    // The press is the swatch's: passed on, the sheet around the panel
    // would take it for the start of a drag whose release it never gets.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void ColorSwatchesView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    const int index = int(event->position().x()) / m_swatchWidth;
    if (index >= 0 && index < m_list.size()) Q_EMIT swatchClicked(index);
}

}  // namespace copybook::ui
