#pragma once

#include "fonts/FontProvider.h"
#include "model/HZFont.h"
#include "shell/ScreenServices.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace copybook::ui {

class DownloadingView;
class ListCardViewController;

// The selection flow of the font lists over the core's font provider: a
// font that is ready opens at once; a missing one is downloaded under the
// overlay (cancel, retry), extracted off the main thread and registered,
// then opened. Reports for a list that is gone are dropped.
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
    // The list whose selection the running job serves.
    QPointer<ListCardViewController> m_list;
};

}  // namespace copybook::ui
