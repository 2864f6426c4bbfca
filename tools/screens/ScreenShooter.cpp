/*
 * Grabs a widget into a PNG in the output folder named after the screen and the device. Before
 * each grab it pumps the event loop so pending work can finish, and it records each path it saves.
 */
#include "ScreenShooter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QThread>
#include <QWidget>

namespace copybook::tools {

void ScreenShooter::settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        // Each pass handles events for at most 20 ms and then sleeps 5 ms, so a wait can run
        // slightly past the requested time.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

bool ScreenShooter::shoot(QWidget* window, const QString& screen) {
    settle();
    const QString path = m_out.filePath(QStringLiteral("%1-%2.png").arg(screen, m_device));
    const QImage image = window->grab().toImage();
    if (!image.save(path)) return false;
    m_written << path;
    return true;
}

}  // namespace copybook::tools
