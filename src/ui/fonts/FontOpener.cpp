#include "ui/fonts/FontOpener.h"

#include "ui/fonts/DownloadingView.h"
#include "ui/fonts/ListCardViewController.h"
#include "ui/platform/IdleInhibitor.h"
#include "ui/shell/Hud.h"
#include "ui/shell/Router.h"
#include "ui/shell/UiLogging.h"

namespace copybook::ui {

FontOpener::FontOpener(ScreenServices services, QObject* parent) : QObject(parent), m_services(services) {
    connect(m_services.fontProvider, &FontProvider::progress, this, &FontOpener::onProgress);
    connect(m_services.fontProvider, &FontProvider::finished, this, &FontOpener::onFinished);
}

void FontOpener::openFont(ListCardViewController* list, const HZFont& font) {
    if (!font.name) {
        // Neither the download nor the registration can key a nameless font.
        //: Error when a font cannot be downloaded, extracted or registered
        m_services.hud->showError(qtTrId("load_font_failed"));
        return;
    }
    // Only an absent archive gets the overlay; a present one is extracted
    // and registered quickly enough to need none.
    if (!m_services.fontProvider->isPresent(font)) {
        removeOverlay();
        QWidget* window = m_services.router->window();
        auto* overlay = new DownloadingView(window);
        connect(overlay, &DownloadingView::retryRequested, this, [this, font] {
            if (!m_overlay) return;
            //: Status while a failed download is tried again
            m_overlay->showRetryingWithTitle(qtTrId("download_retrying"));
            m_overlay->setProgress(0);
            startJob(font);
        });
        connect(overlay, &DownloadingView::cancelRequested, this, &FontOpener::cancelDownload);
        //: Status while a font downloads
        overlay->showWithTitle(qtTrId("wait_loading"));
        overlay->setProgress(0);
        if (list->downloadingView) list->downloadingView->deleteLater();
        list->downloadingView = overlay;
        m_overlay = overlay;
        qCInfo(lcUi) << "download overlay shown";
        if (m_services.idle) m_services.idle->inhibit(QStringLiteral("Downloading a font"));
    }
    m_list = list;
    startJob(font);
}

void FontOpener::startJob(const HZFont& font) { m_services.fontProvider->provide(font); }

void FontOpener::onProgress(double fraction) {
    if (m_overlay) m_overlay->setProgress(fraction);
}

void FontOpener::onFinished(const FontProvider::Result& result) {
    // The screen may sleep again once the job has ended, however it ended.
    if (m_services.idle) m_services.idle->release();
    switch (result.outcome) {
        case FontProvider::Outcome::Cancelled:
            return;  // the overlay went with the cancel
        case FontProvider::Outcome::DownloadFailed:
            if (m_overlay && m_list) {
                //: Status of a font download that failed
                m_overlay->showFailedWithTitle(qtTrId("download_failed"));
                return;
            }
            // Nothing to retry for: the list that asked is gone.
            removeOverlay();
            m_services.hud->showError(qtTrId("download_failed"));
            return;
        case FontProvider::Outcome::LoadFailed:
            removeOverlay();
            m_services.hud->showError(qtTrId("load_font_failed"));
            return;
        case FontProvider::Outcome::NotAFont:
            removeOverlay();
            m_services.hud->showError(QString());
            return;
        case FontProvider::Outcome::Ready:
            break;
    }
    removeOverlay();
    ListCardViewController* list = m_list;
    m_list = nullptr;
    // The face stays registered; a list that has gone has nowhere to open it.
    if (list) Q_EMIT fontReady(list, result.font);
    // The face is registered and usable; only its extracted file stayed behind.
    if (result.cleanupFailed) m_services.hud->showError(qtTrId("load_font_failed"));
}

void FontOpener::cancelDownload() {
    m_services.fontProvider->cancel();
    removeOverlay();
}

void FontOpener::removeOverlay() {
    if (!m_overlay) return;
    m_overlay->hide();
    m_overlay->deleteLater();
    m_overlay = nullptr;
    qCInfo(lcUi) << "download overlay closed";
}

}  // namespace copybook::ui
