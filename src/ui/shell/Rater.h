#pragma once

#include <QString>
#include <QUrl>

namespace copybook::ui {

class AlertHelper;
class DesktopServices;
class Hud;

// Asks for a review at most once per run, and opens the write-review page.
// The desktop has no built-in review prompt: the request is a small alert
// that offers the configured review address.
class Rater {
public:
    Rater(AlertHelper& alerts, DesktopServices& desktop, QString reviewPrefix, QString appId)
        : m_alerts(alerts),
          m_desktop(desktop),
          m_prefix(std::move(reviewPrefix)),
          m_appId(std::move(appId)) {}

    void requestRating();
    // Opens the review page; says so, and offers the address to copy, when
    // no browser takes it. `hud` confirms a copy and may be null.
    bool openStoreReview(Hud* hud = nullptr);
    // prefix + identifier + "?mt=8&action=write-review"; invalid when
    // either is missing.
    QUrl storeReviewUrl() const;
    bool hasRequested() const { return m_requested; }

private:
    AlertHelper& m_alerts;
    DesktopServices& m_desktop;
    QString m_prefix;
    QString m_appId;
    bool m_requested = false;
};

}  // namespace copybook::ui
