/*
 * Wraps the desktop's URL opening, mail detection and clipboard; the methods are virtual so tests
 * can override them. Mail detection asks `xdg-mime` which program handles `mailto:` links.
 */
#include "ui/shell/DesktopServices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace copybook::ui {

bool DesktopServices::openUrl(const QUrl& url) {
    // Invalid URLs are refused before they reach Qt.
    if (!url.isValid()) return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopServices::canSendMail() {
    // A mail program exists when the desktop names a handler for mailto:.
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Without `xdg-mime` on the path, mail counts as unavailable.
    if (xdgMime.isEmpty()) return false;
    QProcess process;
    process.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                            QStringLiteral("x-scheme-handler/mailto")});
    // Blocks the caller for up to 2000 ms; a timeout or a failed start counts as no mail program.
    if (!process.waitForFinished(2000)) return false;
    // Any non-blank answer, such as a handler's desktop file name, counts as a mail program.
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

void DesktopServices::copyToClipboard(const QString& text) {
    // The clipboard pointer is checked before use.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

}  // namespace copybook::ui
