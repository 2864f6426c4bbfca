#pragma once

#include <QString>
#include <QUrl>

namespace copybook::ui {

// The desktop's services the screens use: opening addresses (web pages,
// mailto:), whether a mail program is set up, the clipboard. Tests replace
// it to see what would have been opened.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    virtual bool openUrl(const QUrl& url);
    virtual bool canSendMail();
    virtual void copyToClipboard(const QString& text);
};

}  // namespace copybook::ui
