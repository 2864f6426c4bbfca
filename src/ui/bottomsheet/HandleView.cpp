/*
 * A small rounded pill button that draws the grab handle and passes pointer presses on to its
 * parent.
 */
#include "ui/bottomsheet/HandleView.h"

#include <QMouseEvent>
#include <QPainter>

namespace copybook::ui {

HandleView::HandleView(QWidget* parent) : QAbstractButton(parent) {
    // Kept out of keyboard focus.
    setFocusPolicy(Qt::NoFocus);
    //: Accessibility label of the bottom sheet's grab handle
    setAccessibleName(qtTrId("handle_view_accessibility_label"));
    setFixedSize(kWidth, kHeight);
}

void HandleView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A dark palette (lightness under 128) gets the darker pill.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    p.setPen(Qt::NoPen);
    p.setBrush(dark ? QColor(67, 67, 89) : QColor(195, 204, 217));
    p.drawRoundedRect(rect(), 2, 2);
}

// Ignored presses and releases go on to the parent sheet to start its drag, so the pointer never
// clicks this button.
void HandleView::mousePressEvent(QMouseEvent* event) { event->ignore(); }
void HandleView::mouseReleaseEvent(QMouseEvent* event) { event->ignore(); }

}  // namespace copybook::ui
