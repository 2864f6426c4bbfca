#pragma once

#include <QString>

namespace copybook {
class PhotoAlbum;
class UsageEventLog;
}  // namespace copybook

namespace copybook::ui {

class IdleInhibitor;

// What the sheet editor needs beyond the shell's services: where the sheet
// is kept, the local usage log, the screen-awake switch and the Pictures
// folder. Made once by the composition root; nothing here is owned.
struct EditorServices {
    QString documentsFolder;
    UsageEventLog* events = nullptr;
    IdleInhibitor* idle = nullptr;
    PhotoAlbum* photos = nullptr;
};

}  // namespace copybook::ui
