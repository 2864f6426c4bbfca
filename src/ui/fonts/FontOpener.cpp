#include "fonts/FontOpener.h"

#include "catalog/FontLibraryViewModel.h"
#include "catalog/SystemNameMap.h"
#include "fonts/DownloadingView.h"
#include "fonts/FontDownloader.h"
#include "fonts/FontRegistrar.h"
#include "fonts/FontSelection.h"
#include "fonts/ListCardViewController.h"
#include "shell/Hud.h"
#include "shell/Router.h"

namespace copybook::ui {

FontOpener::FontOpener(AppServices services, OpenAction open, QObject* parent)
    : QObject(parent), m_services(services), m_open(std::move(open)) {}

void FontOpener::openFont(ListCardViewController* list, const HZFont& selected) {
    HZFont font = selected;
    const QString name = font.name.value_or(QString());
    const auto mapped = m_services.names ? m_services.names->value(name) : std::nullopt;
    const FontSelection selection = FontSelection::decide(font, FontLibraryViewModel::isDownloaded(font), mapped);
    switch (selection.step) {
    case FontSelection::Step::openWithMappedFace:
        font.systemName = selection.face;
        m_open(list, font);
        return;
    case FontSelection::Step::registerFace:
        registerAndOpen(list, font);
        return;
    case FontSelection::Step::openUnchanged:
        m_open(list, font);
        return;
    case FontSelection::Step::download:
        break;
    }

    QWidget* window = m_services.router ? m_services.router->window() : nullptr;
    auto* overlay = new DownloadingView(window);
    QPointer<ListCardViewController> weakList = list;
    overlay->retryCompletion = [this, weakList, font] {
        if (!weakList || !weakList->downloadingView) return;
        //: Status while a failed download is tried again
        weakList->downloadingView->showRetryingWithTitle(qtTrId("neterror_try"));
        weakList->downloadingView->setProgress(0);
        startDownload(weakList, font);
    };
    overlay->cancelCompletion = [this] { cancelDownload(); };
    //: Status while a font downloads
    overlay->showWithTitle(qtTrId("wait_loading"));
    overlay->setProgress(0);
    if (list->downloadingView) list->downloadingView->deleteLater();
    list->downloadingView = overlay;
    startDownload(weakList, font);
}

void FontOpener::startDownload(QPointer<ListCardViewController> list, const HZFont& font) {
    if (!m_services.downloader) return;
    m_services.downloader->downloadFont(
        font,
        [this, list, font](bool success, double fraction, bool finished, const std::optional<DownloadError>& error) {
            if (!list) return;
            if (!finished) {
                if (list->downloadingView) list->downloadingView->setProgress(fraction);
                return;
            }
            if (error && error->isCancelled()) return;  // the overlay went with the cancel
            if (error || !success) {
                //: Status of a font download that failed
                if (list->downloadingView) list->downloadingView->showFailedWithTitle(qtTrId("download_failed"));
                return;
            }
            removeOverlay(list);
            openFont(list, font);
        },
        list.data());
}

void FontOpener::cancelDownload() {
    if (m_services.downloader) m_services.downloader->cancelDownload();
    // Every list's overlay is a child of the window: remove whichever is up.
    if (QWidget* window = m_services.router ? m_services.router->window() : nullptr)
        for (DownloadingView* v : window->findChildren<DownloadingView*>(QString(), Qt::FindDirectChildrenOnly)) {
            v->hide();
            v->deleteLater();
        }
}

void FontOpener::removeOverlay(ListCardViewController* list) {
    if (!list->downloadingView) return;
    list->downloadingView->hide();
    list->downloadingView->deleteLater();
    list->downloadingView = nullptr;
}

void FontOpener::registerAndOpen(ListCardViewController* list, HZFont font) {
    if (!m_services.names) return;
    QPointer<ListCardViewController> weakList = list;
    const auto showError = [this](const QString& text) {
        if (m_services.hud) m_services.hud->showError(text);
    };
    FontRegistrar::registerFont(
        font,
        [this, weakList, font, showError](bool success, const std::optional<QString>& face) mutable {
            if (!weakList) return;
            if (!success) return;
            if (!face) {
                showError(QString());
                return;
            }
            font.systemName = *face;
            m_services.names->set(font.name.value_or(QString()), *face);
            m_open(weakList, font);
        },
        showError, *m_services.names);
}

}  // namespace copybook::ui
