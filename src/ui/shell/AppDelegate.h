#pragma once

#include "catalog/HZFontSection.h"
#include "shell/AppServices.h"
#include "shell/DesktopServices.h"
#include "shell/DeviceInfo.h"
#include "shell/EasyImpact.h"
#include "shell/PreferenceStore.h"
#include "shell/UiSettings.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace copybook::ui {

class AlertHelper;
class FontOpener;
class HomeFontsViewController;
class Hud;
class MainWindow;
class Rater;
class Router;
class SettingsListViewController;

// The process-wide instances of the core, made by whoever starts the app
// (the app itself, the screen renderer, a test) and handed over whole.
struct CoreInstances {
    FontLibraryViewModel* catalogue = nullptr;
    LikeManager<HZFont>* likedFonts = nullptr;
    LikeManager<Content>* likedTexts = nullptr;
    ContentManager* contents = nullptr;
    SystemNameMap* names = nullptr;
    FontDownloader* downloader = nullptr;
    // Handwriting, classic, my collection; and all, handwriting, classic.
    QList<HZFontSection> homeSections;
    QList<HZFontSection> searchSections;
};

struct LaunchOptions {
    bool forcePhone = false;
    // The user's first preferred language ("en", "zh_CN", ...).
    QString language;
};

// Builds the window, its three tabs and the shell's services, and keeps
// them for the life of the app.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    AppDelegate(CoreInstances core, LaunchOptions options, std::unique_ptr<DesktopServices> desktop = {},
                std::unique_ptr<PreferenceStore> preferences = {});
    ~AppDelegate() override;

    MainWindow* window() const;
    const AppServices& services() const { return m_services; }
    HomeFontsViewController* home() const { return m_home; }
    SettingsListViewController* settings() const { return m_settings; }
    FontOpener* opener() const { return m_opener; }
    DesktopServices& desktop() const { return *m_desktop; }

private:
    CoreInstances m_core;
    LaunchOptions m_options;
    std::unique_ptr<DesktopServices> m_desktop;
    std::unique_ptr<PreferenceStore> m_preferences;
    UiSettings m_settingsValues;
    DeviceInfo m_device;
    EasyImpact m_impact;
    std::unique_ptr<Router> m_router;
    std::unique_ptr<AlertHelper> m_alerts;
    std::unique_ptr<Rater> m_rater;
    AppServices m_services;
    QPointer<MainWindow> m_window;
    HomeFontsViewController* m_home = nullptr;
    SettingsListViewController* m_settings = nullptr;
    FontOpener* m_opener = nullptr;
};

}  // namespace copybook::ui
