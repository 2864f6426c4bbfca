/*
 * Shades the host behind a sheet with black scaled by an alpha, draws a soft shadow just above the
 * sheet's top edge, and turns any press on it into tapped(); both setters repaint only when the
 * value changes.
 */
#include "ui/bottomsheet/DimView.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace copybook::ui {

namespace {
constexpr double kDimOpacity = 0.4;
constexpr int kShadowRadius = 10;
constexpr double kShadowOpacity = 0.25 * 0.2;
}  // namespace

DimView::DimView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }

void DimView::setAlpha(double alpha) {
    // qFuzzyCompare cannot handle 0, so both sides are shifted by 1.
    if (qFuzzyCompare(alpha + 1, m_alpha + 1)) return;
    m_alpha = alpha;
    update();
}

void DimView::setSheetTop(int y) {
    if (y == m_sheetTop) return;
    m_sheetTop = y;
    update();
}

void DimView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // At alpha 1 the shade is int(255 * 0.4) = 102 of 255.
    p.fillRect(rect(), QColor(0, 0, 0, int(255 * kDimOpacity * m_alpha)));
    // There is no shadow while the top is unset (-1) or outside the view.
    if (m_sheetTop > 0 && m_sheetTop < height()) {
        QLinearGradient shadow(0, m_sheetTop - kShadowRadius, 0, m_sheetTop + 1);
        shadow.setColorAt(0, QColor(0, 0, 0, 0));
        shadow.setColorAt(1, QColor(0, 0, 0, int(255 * kShadowOpacity)));
        p.fillRect(QRect(0, m_sheetTop - kShadowRadius, width(), kShadowRadius + 1), shadow);
    }
}

void DimView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT tapped();
}

}  // namespace copybook::ui
