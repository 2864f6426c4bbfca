/*
 * Holds one screen-saver inhibition on the D-Bus session bus as a cookie: inhibit() asks the
 * service for it, release() hands it back, and the destructor releases. The bus is reached through
 * bus(), and each call blocks for at most kCallTimeoutMs.
 */
#include "ui/platform/ScreenSaverInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLoggingCategory>

namespace copybook::ui {

namespace {
Q_LOGGING_CATEGORY(lcIdle, "copybook.idle")

// A screen saver that hangs must not freeze the editor.
constexpr int kCallTimeoutMs = 2000;
}  // namespace

// Keeps any given bus as is; with none, nothing touches D-Bus until bus() first runs.
ScreenSaverInhibitor::ScreenSaverInhibitor(std::optional<QDBusConnection> bus) : m_bus(std::move(bus)) {}

QDBusConnection& ScreenSaverInhibitor::bus() {
    if (!m_bus) m_bus = QDBusConnection::sessionBus();
    return *m_bus;
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() { release(); }

void ScreenSaverInhibitor::inhibit(const QString& reason) {
    // A held cookie means already inhibited, so a second call neither asks again nor changes the
    // reason.
    if (m_cookie) return;
    QDBusConnection& session = bus();
    // Any missing piece leaves m_cookie empty, so isInhibited() stays false.
    if (!session.isConnected() || !session.interface() ||
        !session.interface()->isServiceRegistered(QString::fromLatin1(kService)).value()) {
        qCDebug(lcIdle) << "no screen saver on the session bus: the screen may sleep";
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                       QString::fromLatin1(kService), QStringLiteral("Inhibit"));
    const QString app = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Copybook")
                                                                      : QCoreApplication::applicationName();
    call << app << reason;
    // An error reply or a timeout gives an invalid reply, and the screen stays uninhibited.
    const QDBusReply<uint> reply = session.call(call, QDBus::Block, kCallTimeoutMs);
    if (!reply.isValid()) {
        qCWarning(lcIdle).noquote() << "screen saver inhibit failed:" << reply.error().message();
        return;
    }
    m_cookie = reply.value();
}

void ScreenSaverInhibitor::release() {
    if (!m_cookie) return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                       QString::fromLatin1(kService), QStringLiteral("UnInhibit"));
    call << *m_cookie;
    // The cookie is dropped before the call, so even a failed UnInhibit counts as released and a
    // later inhibit() asks afresh.
    m_cookie.reset();
    const QDBusMessage reply = bus().call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        qCWarning(lcIdle).noquote() << "screen saver release failed:" << reply.errorMessage();
}

}  // namespace copybook::ui
