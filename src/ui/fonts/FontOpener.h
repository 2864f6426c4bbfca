#pragma once

#include "core/fonts/FontProvider.h"
#include "core/model/HZFont.h"
#include "ui/shell/ScreenServices.h"

#include <QObject>
#include <QPointer>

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
    explicit FontOpener(ScreenServices services, QObject* parent = nullptr);

    void openFont(ListCardViewController* list, const HZFont& font);
    void cancelDownload();

Q_SIGNALS:
    // `font` is ready to draw with, for `list` that asked (still there).
    void fontReady(ListCardViewController* list, const HZFont& font);

private:
    void startJob(const HZFont& font);
    void onProgress(double fraction);
    void onFinished(const FontProvider::Result& result);
    void removeOverlay();

    ScreenServices m_services;
    // The list whose selection the running job serves, and the job's
    // overlay: a child of the window, which outlives the list.
    QPointer<ListCardViewController> m_list;
    QPointer<DownloadingView> m_overlay;
};

}  // namespace copybook::ui
