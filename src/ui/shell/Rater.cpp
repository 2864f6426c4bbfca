#include "ui/shell/Rater.h"

#include "ui/shell/AddressOpener.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DesktopServices.h"

#include <QTimer>

namespace copybook::ui {

QUrl Rater::storeReviewUrl() const {
    if (m_prefix.isEmpty() || m_appId.isEmpty()) return {};
    const QUrl url(m_prefix + m_appId + QStringLiteral("?mt=8&action=write-review"), QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl();
}

bool Rater::openStoreReview(Hud* hud) { return openAddress(m_desktop, m_alerts, hud, storeReviewUrl()); }

void Rater::requestRating() {
    if (m_requested) return;
    m_requested = true;
    QTimer::singleShot(0, [this] {
        if (!storeReviewUrl().isValid()) return;
        //: Title of the review request
        //: Text of the review request
        m_alerts.showAlert(qtTrId("rate_request_title"), qtTrId("rate_request_message"),
                           //: Button that opens the review page
                           AlertAction{qtTrId("rate_us"), [this] { openStoreReview(); }}, std::nullopt,
                           //: Button that turns the review request down
                           qtTrId("not_now"));
    });
}

}  // namespace copybook::ui
