#pragma once

#include "model/HZFont.h"
#include "shell/AppServices.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace copybook::ui {

class DownloadingView;
class ListCardViewController;

// The selection flow of the font lists: a font on disk is registered when
// needed and opened; a missing one is downloaded first under the overlay,
// with cancel and retry. Reports for a list that is gone are dropped.
class FontOpener : public QObject {
    Q_OBJECT
public:
    using OpenAction = std::function<void(ListCardViewController*, const HZFont&)>;

    FontOpener(AppServices services, OpenAction open, QObject* parent = nullptr);

    void openFont(ListCardViewController* list, const HZFont& font);
    void cancelDownload();

private:
    void startDownload(QPointer<ListCardViewController> list, const HZFont& font);
    void registerAndOpen(ListCardViewController* list, HZFont font);
    void removeOverlay(ListCardViewController* list);

    AppServices m_services;
    OpenAction m_open;
};

}  // namespace copybook::ui
