#pragma once

#include <QString>
#include <QUrl>

namespace copybook {
class AppSettings;
}

namespace copybook::ui {

// The configured addresses the screens use (store, review, policy pages,
// feedback mail, the recommended applications), read once at start.
struct UiSettings {
    QString storeAddress;
    QString reviewPrefix;
    QString appId;
    QString feedbackMail;
    QString privacyAddress;
    QString privacyAddressZh;
    QString termsAddress;
    QString termsAddressZh;
    QString versebrookAddress;
    QString inkhavenAddress;

    // From the shipped defaults and the home's settings.ini (`settings`).
    static UiSettings load(const AppSettings& settings);
    // The policy page for a user whose first preferred language is
    // `language` ("zh..." gets the Chinese one).
    static QString pick(const QString& language, const QString& other, const QString& chinese);
};

}  // namespace copybook::ui
