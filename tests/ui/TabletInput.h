#pragma once

// Stylus input for the canvas tests: a registered pen and its events.
#include <QApplication>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QWidget>

inline const QPointingDevice* stylus() {
    // Never freed: it must outlive the application, which unregisters devices.
    static const auto* device =
        new QPointingDevice(QStringLiteral("test stylus"), 42, QInputDevice::DeviceType::Stylus,
                            QPointingDevice::PointerType::Pen,
                            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure |
                                QInputDevice::Capability::XTilt | QInputDevice::Capability::YTilt,
                            1, 3);
    return device;
}

inline void sendTablet(QWidget* w, QEvent::Type type, QPointF pos, double pressure) {
    QTabletEvent e(type, stylus(), pos, w->mapToGlobal(pos), pressure, 0, 0, 0, 0, 0, Qt::KeyboardModifiers(),
                   type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton,
                   type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
    QApplication::sendEvent(w, &e);
}
