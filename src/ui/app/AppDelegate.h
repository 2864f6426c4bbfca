#pragma once

#include "core/catalog/HZFontSection.h"
#include "ui/editor/EditorServices.h"
#include "ui/shell/DesktopServices.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/EasyImpact.h"
#include "ui/shell/ScreenServices.h"
#include "ui/shell/UiSettings.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace copybook {
class AppServices;
class PhotoAlbum;
class UsageEventLog;
}  // namespace copybook

namespace copybook::ui {

class AlertHelper;
class FileProblemNotifier;
class FontOpener;
class HomeFontsViewController;
class IdleInhibitor;
class Hud;
class MainWindow;
class Rater;
class Router;
class ScreenshotService;
class SettingsListViewController;
struct PdfRepresentation;

struct LaunchOptions {
    bool forcePhone = false;
    // The user's first preferred language ("en", "zh_CN", ...).
    QString language;
};

// Builds the window, its three tabs and the shell's services, and keeps
// them for the life of the app. The first tab is made at once, the others
// when first shown.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    // `core` is the composition root; it must outlive the delegate.
    AppDelegate(AppServices& core, LaunchOptions options, std::unique_ptr<DesktopServices> desktop = {});
    ~AppDelegate() override;

    MainWindow* window() const;
    const ScreenServices& services() const { return m_services; }
    const EditorServices& editorServices() const { return m_editorServices; }
    HomeFontsViewController* home() const { return m_home; }
    // Makes the settings tab if it is not made yet.
    SettingsListViewController* settings() const;
    FontOpener* opener() const { return m_opener; }
    FileProblemNotifier* fileProblems() const { return m_fileProblems; }
    DesktopServices& desktop() const { return *m_desktop; }

private:
    static constexpr int kSettingsTab = 2;

    void shareFullPage(const PdfRepresentation& page);

    AppServices& m_core;
    LaunchOptions m_options;
    std::unique_ptr<DesktopServices> m_desktop;
    UiSettings m_settingsValues;
    DeviceInfo m_device;
    EasyImpact m_impact;
    std::unique_ptr<Router> m_router;
    std::unique_ptr<AlertHelper> m_alerts;
    std::unique_ptr<Rater> m_rater;
    std::unique_ptr<UsageEventLog> m_events;
    std::unique_ptr<PhotoAlbum> m_album;
    ScreenServices m_services;
    std::unique_ptr<IdleInhibitor> m_idle;
    std::unique_ptr<ScreenshotService> m_screenshots;
    EditorServices m_editorServices;
    QPointer<MainWindow> m_window;
    HomeFontsViewController* m_home = nullptr;
    SettingsListViewController* m_settings = nullptr;
    FontOpener* m_opener = nullptr;
    FileProblemNotifier* m_fileProblems = nullptr;
};

}  // namespace copybook::ui
