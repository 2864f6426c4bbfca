/*
 * Acts as the composition root: it builds the shell's services in dependency order, creates the
 * main window, and gathers every service pointer into one `AppServices` that is handed to each
 * screen. It then builds the font opener and the three tab screens, each wrapped in its own
 * navigation stack. Finally it installs the tab bar and restores the window's saved state. The
 * window lives until this object is destroyed.
 */
#include "shell/AppDelegate.h"

#include "drafts/DraftsPlaceholderViewController.h"
#include "fonts/ChosenFontViewController.h"
#include "fonts/FontOpener.h"
#include "fonts/HomeFontsViewController.h"
#include "fonts/ListCardViewController.h"
#include "settings/SettingsListViewController.h"
#include "shell/AlertHelper.h"
#include "shell/Hud.h"
#include "shell/MainWindow.h"
#include "shell/NavigationStack.h"
#include "shell/Rater.h"
#include "shell/Router.h"
#include "shell/TabBarController.h"

namespace copybook::ui {

namespace {
// Walks up the parent chain to the nearest navigation stack; null when the widget is on none.
NavigationStack* stackOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* s = qobject_cast<NavigationStack*>(w)) return s;
    return nullptr;
}
}  // namespace

// A null desktop or preference store is replaced with the default one, so only tests need to pass
// their own.
AppDelegate::AppDelegate(CoreInstances core, LaunchOptions options, std::unique_ptr<DesktopServices> desktop,
                         std::unique_ptr<PreferenceStore> preferences)
    : m_core(std::move(core)),
      m_options(std::move(options)),
      m_desktop(desktop ? std::move(desktop) : std::make_unique<DesktopServices>()),
      m_preferences(preferences ? std::move(preferences) : std::make_unique<PreferenceStore>()),
      m_settingsValues(UiSettings::load()),
      m_device(m_options.forcePhone) {
    // Each service needs the one before it: the router needs the device, the alerts need the
    // router, and the rater needs the alerts and the desktop.
    m_router = std::make_unique<Router>(m_device);
    m_alerts = std::make_unique<AlertHelper>(*m_router, m_device);
    m_rater = std::make_unique<Rater>(*m_alerts, *m_desktop, m_settingsValues.reviewPrefix, m_settingsValues.appId);

    m_window = new MainWindow(*m_preferences, *m_router);
    // Closing the window does not delete it; the destructor does that.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    // Until a window is set, `isPad` counts the device as a tablet unless the phone layout is
    // forced.
    m_device.setWindow(m_window);
    m_router->setWindow(m_window);

    // Only pointers are copied; `AppServices` does not own what they point to.
    m_services.catalogue = m_core.catalogue;
    m_services.likedFonts = m_core.likedFonts;
    m_services.likedTexts = m_core.likedTexts;
    m_services.contents = m_core.contents;
    m_services.names = m_core.names;
    m_services.downloader = m_core.downloader;
    m_services.preferences = m_preferences.get();
    m_services.settings = &m_settingsValues;
    m_services.device = &m_device;
    m_services.router = m_router.get();
    m_services.alerts = m_alerts.get();
    m_services.rater = m_rater.get();
    m_services.impact = &m_impact;
    m_services.desktop = m_desktop.get();
    // The heads-up display lies over everything, presented screens included.
    m_services.hud = new Hud(m_window);

    // The opened font's page goes on the stack of the list it was picked in.
    m_opener = new FontOpener(
        m_services,
        [this](ListCardViewController* list, const HZFont& font) {
            NavigationStack* stack = stackOf(list);
            // A list that is not inside a navigation stack opens nothing.
            if (!stack) return;
            stack->push(new ChosenFontViewController(font, m_services), true);
            if (QWidget* focused = list->window()->focusWidget()) focused->clearFocus();
        },
        this);

    m_home = new HomeFontsViewController(m_services, m_core.homeSections, m_core.searchSections, m_opener);
    auto* drafts = new DraftsPlaceholderViewController;
    m_settings = new SettingsListViewController(m_services, m_options.language);
    // The stacks and the tab items are listed in the same order: library, drafts, settings.
    const QList<NavigationStack*> stacks = {new NavigationStack(m_home), new NavigationStack(drafts),
                                            new NavigationStack(m_settings)};
    const QList<TabBar::Item> items = {
        //: Accessible name of the font library tab
        {QStringLiteral("home2_n"), QStringLiteral("home2"), qtTrId("font_library")},
        //: Accessible name of the drafts tab
        {QStringLiteral("directboxdefault_n"), QStringLiteral("directboxdefault"), qtTrId("my_drafts")},
        //: Accessible name of the settings tab
        {QStringLiteral("setting_n"), QStringLiteral("setting"), qtTrId("settings")},
    };
    m_window->setTabs(new TabBarController(stacks, items));
    // Runs after the tabs are set, so there is a full window to restore.
    m_window->restoreState();
}

// `m_window` is a `QPointer`, so this becomes a delete of null if the window is already gone.
AppDelegate::~AppDelegate() { delete m_window; }

MainWindow* AppDelegate::window() const { return m_window; }

}  // namespace copybook::ui
