#pragma once

#include "core/model/Content.h"
#include "core/model/HZFont.h"

namespace copybook {
class AppPaths;
class AppSettings;
class ContentManager;
class FileProblems;
class FontProvider;
class PencilDraftManager;
class PencilDrawingManager;
class PhotoAlbum;
class UsageEventLog;
class Preferences;
class FontLibraryViewModel;
class GlyphCache;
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
class IdleInhibitor;
class Rater;
class Router;
class ScreenshotService;
struct UiSettings;

// What the screens are handed at construction: the core's per-home
// instances (borrowed from the composition root, `copybook::AppServices`)
// and the shell's services. Copied freely; nothing here is owned.
struct ScreenServices {
    FontLibraryViewModel* catalogue = nullptr;
    LikeManager<HZFont>* likedFonts = nullptr;
    LikeManager<Content>* likedTexts = nullptr;
    ContentManager* contents = nullptr;
    SystemNameMap* names = nullptr;
    FontProvider* fontProvider = nullptr;
    // The home's folders, and the configured values (defaults, the home's
    // settings.ini, overrides) the screens read and the preferences edit.
    const AppPaths* paths = nullptr;
    AppSettings* appSettings = nullptr;
    Preferences* preferences = nullptr;
    UiSettings* settings = nullptr;
    PencilDraftManager* drafts = nullptr;
    PencilDrawingManager* drawings = nullptr;
    UsageEventLog* events = nullptr;
    PhotoAlbum* album = nullptr;
    // Where the stores a screen makes (the sheet's) report what went wrong.
    FileProblems* fileProblems = nullptr;
    // What the previews and the PNG export paint glyphs from; may be null
    // (then they draw outlines).
    GlyphCache* glyphCache = nullptr;

    DeviceInfo* device = nullptr;
    Router* router = nullptr;
    AlertHelper* alerts = nullptr;
    Hud* hud = nullptr;
    // Keeps the screen on while a font downloads; may be null.
    IdleInhibitor* idle = nullptr;
    Rater* rater = nullptr;
    EasyImpact* impact = nullptr;
    DesktopServices* desktop = nullptr;
    // Full-page screenshots; may be null.
    ScreenshotService* screenshots = nullptr;
};

}  // namespace copybook::ui
