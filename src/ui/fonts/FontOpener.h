#pragma once

#include "core/fonts/FontProvider.h"
#include "core/model/HZFont.h"
#include "ui/shell/ScreenServices.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace copybook::ui {

class DownloadingView;
class ListCardViewController;

// The selection flow of the font lists over the core's font provider: a
// font that is ready opens at once; a missing one is downloaded under the
// overlay (cancel, retry), extracted off the main thread and registered,
// then opened. However the job ends, its overlay goes (unless it failed
// and offers retry); a font whose list has gone meanwhile is not opened.
class FontOpener : public QObject {
    Q_OBJECT
public:
    using OpenAction = std::function<void(ListCardViewController*, const HZFont&)>;

    FontOpener(ScreenServices services, OpenAction open, QObject* parent = nullptr);

    void openFont(ListCardViewController* list, const HZFont& font);
    void cancelDownload();

private:
    void startJob(const HZFont& font);
    void onProgress(double fraction);
    void onFinished(const FontProvider::Result& result);
    void removeOverlay();

    ScreenServices m_services;
    OpenAction m_open;
    // The list whose selection the running job serves, and the job's
    // overlay: a child of the window, which outlives the list.
    QPointer<ListCardViewController> m_list;
    QPointer<DownloadingView> m_overlay;
};

}  // namespace copybook::ui
