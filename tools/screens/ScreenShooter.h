#pragma once

#include <QDir>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace copybook::tools {

// Saves pictures of a window as DIR/<screen>-<device>.png, after letting
// animations and deferred layout run their course.
class ScreenShooter {
public:
    ScreenShooter(QDir out, QString device) : m_out(std::move(out)), m_device(std::move(device)) {}

    static void settle(int milliseconds = 450);
    bool shoot(QWidget* window, const QString& screen);
    const QStringList& written() const { return m_written; }

private:
    QDir m_out;
    QString m_device;
    QStringList m_written;
};

}  // namespace copybook::tools
