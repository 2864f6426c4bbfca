/*
 * A transparent child that always covers its host: it takes the host's rect when built and again
 * on each host resize, through a filter on the host.
 */
#include "ui/bottomsheet/BottomSheetLayer.h"

#include <QEvent>

namespace copybook::ui {

BottomSheetLayer::BottomSheetLayer(QWidget* host) : QWidget(host) {
    setAttribute(Qt::WA_NoSystemBackground);
    setProperty("copybook.overlay", true);
    setGeometry(host->rect());
    host->installEventFilter(this);
    show();
    raise();
}

bool BottomSheetLayer::handleEscape() {
    Q_EMIT escapePressed();
    return true;
}

bool BottomSheetLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    // Returns false so the host still handles its own resize.
    return false;
}

}  // namespace copybook::ui
