#include "ui/app/FirstFrameProbe.h"

#include "ui/fonts/HZFontCellTableViewCell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace copybook {

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!m_seen && event->type() == QEvent::Paint && qobject_cast<ui::HZFontCellTableViewCell*>(watched)) {
        m_seen = true;
        // After this paint has reached the window's backing store.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace copybook
