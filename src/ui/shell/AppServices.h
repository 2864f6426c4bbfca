#pragma once

#include "model/Content.h"
#include "model/HZFont.h"

namespace copybook {
class ContentManager;
class FontDownloader;
class FontLibraryViewModel;
class SystemNameMap;
template <typename T>
class LikeManager;
}  // namespace copybook

namespace copybook::ui {

class AlertHelper;
class DesktopServices;
class DeviceInfo;
class EasyImpact;
class Hud;
class PreferenceStore;
class Rater;
class Router;
class UiSettings;

// What the screens are handed at construction: the process-wide instances
// of the core and the shell's services. Built once by the composition root
// (the app's start, or a test); nothing here is fetched from a global.
struct AppServices {
    FontLibraryViewModel* catalogue = nullptr;
    LikeManager<HZFont>* likedFonts = nullptr;
    LikeManager<Content>* likedTexts = nullptr;
    ContentManager* contents = nullptr;
    SystemNameMap* names = nullptr;
    FontDownloader* downloader = nullptr;
    PreferenceStore* preferences = nullptr;
    UiSettings* settings = nullptr;

    DeviceInfo* device = nullptr;
    Router* router = nullptr;
    AlertHelper* alerts = nullptr;
    Hud* hud = nullptr;
    Rater* rater = nullptr;
    EasyImpact* impact = nullptr;
    DesktopServices* desktop = nullptr;
};

}  // namespace copybook::ui
