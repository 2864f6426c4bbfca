/*
 * Assembles the app shell in one constructor, in dependency order. It clears earlier runs'
 * leftovers, builds the router, alerts, rater, event log and photo album, then the main window. It
 * then fills ScreenServices and EditorServices with pointers to core services and to the
 * delegate's own objects; every screen reaches shared objects only through these, so they are
 * complete before the first controller is built. The font opener pushes picked fonts onto the
 * stack of the list they came from. The home tab is built at once and the other two tabs by makers
 * run on first show. Full-page screenshots are written to the temporary folder and offered in a
 * share dialog.
 */
#include "ui/app/AppDelegate.h"

#include "core/catalog/FontLibraryViewModel.h"
#include "core/platform/AppPaths.h"
#include "core/platform/PhotoAlbum.h"
#include "core/platform/UsageEventLog.h"
#include "core/services/AppServices.h"
#include "core/services/Leftovers.h"
#include "core/stores/PencilDraftManager.h"
#include "core/util/AtomicFile.h"
#include "ui/drafts/PencilDraftListViewController.h"
#include "ui/editor/FontDetailViewController.h"
#include "ui/fonts/FontOpener.h"
#include "ui/fonts/HomeFontsViewController.h"
#include "ui/fonts/ListCardViewController.h"
#include "ui/platform/ScreenSaverInhibitor.h"
#include "ui/platform/ScreenshotService.h"
#include "ui/practice/PencilKitViewController.h"
#include "ui/settings/SettingsListViewController.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/FileProblemNotifier.h"
#include "ui/shell/Hud.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/Rater.h"
#include "ui/shell/Router.h"
#include "ui/shell/TabBarController.h"
#include "ui/shell/UiLogging.h"
#include "ui/widgets/ButtonKeys.h"
#include "ui/widgets/ShareDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPushButton>
#include <QShortcut>

namespace copybook::ui {

namespace {
// Walks up the parent chain to the nearest NavigationStack; returns null when the widget is not
// inside one.
NavigationStack* stackOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* s = qobject_cast<NavigationStack*>(w)) return s;
    return nullptr;
}
}  // namespace

AppDelegate::AppDelegate(AppServices& core, LaunchOptions options, std::unique_ptr<DesktopServices> desktop)
    : m_core(core),
      m_options(std::move(options)),
      m_desktop(desktop ? std::move(desktop) : std::make_unique<DesktopServices>()),
      m_settingsValues(UiSettings::load(core.settings())),
      m_device(m_options.forcePhone) {
    // Before anything is exported or downloaded in this run.
    removeLeftoversOfEarlierRuns(m_core.home());
    // Each of these needs the one before it: the router needs the device, and the alerts need the
    // router. Reordering them would pass unbuilt objects.
    m_router = std::make_unique<Router>(m_device);
    m_alerts = std::make_unique<AlertHelper>(*m_router, m_device);
    m_rater =
        std::make_unique<Rater>(*m_alerts, *m_desktop, m_settingsValues.reviewPrefix, m_settingsValues.appId);
    // Usage events stay in the home; images the user exports go where their
    // other pictures are.
    m_events =
        std::make_unique<UsageEventLog>(m_core.home(), UsageEventLog::kMaxEvents, &m_core.fileProblems());
    m_album = std::make_unique<PhotoAlbum>(PhotoAlbum::defaultFolder(), m_core.preferences());

    // Enter presses the focused button in every window the app opens.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(new ButtonKeys(this));

    // The window has no parent, and WA_DeleteOnClose is turned off so that closing it does not
    // delete it. The destructor deletes it instead.
    m_window = new MainWindow(m_core.preferences(), *m_router);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    // The device and router learn the window only now, after both were built without it.
    m_device.setWindow(m_window);
    m_router->setWindow(m_window);

    // These pointers stay valid for the delegate's life, because the core must outlive it and the
    // unique_ptr members live as long as the delegate.
    m_services.catalogue = &m_core.fontCatalogue();
    m_services.glyphCache = &m_core.glyphCache();
    m_services.likedFonts = &m_core.likedFonts();
    m_services.likedTexts = &m_core.likedTexts();
    m_services.contents = &m_core.contentManager();
    m_services.names = &m_core.systemNames();
    m_services.fontProvider = &m_core.fontProvider();
    m_services.paths = &m_core.paths();
    m_services.appSettings = &m_core.settings();
    m_services.preferences = &m_core.preferences();
    m_services.settings = &m_settingsValues;
    m_services.drafts = &m_core.drafts();
    m_services.drawings = &m_core.drawings();
    m_services.events = m_events.get();
    m_services.album = m_album.get();
    m_services.fileProblems = &m_core.fileProblems();
    m_services.device = &m_device;
    m_services.router = m_router.get();
    m_services.alerts = m_alerts.get();
    m_services.rater = m_rater.get();
    m_services.impact = &m_impact;
    m_services.desktop = m_desktop.get();
    m_idle = std::make_unique<ScreenSaverInhibitor>();
    m_services.idle = m_idle.get();
    // The heads-up display lies over everything, presented screens included.
    m_services.hud = new Hud(m_window);
    // The stores have opened by now; what they set aside is told once the
    // window is up, and every failed save from here on as it fails.
    m_fileProblems = new FileProblemNotifier(m_core.fileProblems(), *m_alerts, m_services.hud, this);
    // A failed capture shows only a HUD error; a ready one goes to shareFullPage.
    m_screenshots = std::make_unique<ScreenshotService>();
    m_screenshots->installTrigger(m_window);
    connect(m_screenshots.get(), &ScreenshotService::fullPageReady, this, &AppDelegate::shareFullPage);
    connect(m_screenshots.get(), &ScreenshotService::fullPageFailed, this, [this] {
        if (m_services.hud) m_services.hud->showError(qtTrId("export_failed"));
    });
    m_services.screenshots = m_screenshots.get();

    // The editor gets its own smaller set of services, sharing the same event log, idle inhibitor
    // and album.
    m_editorServices.documentsFolder = m_core.documents();
    m_editorServices.events = m_events.get();
    m_editorServices.idle = m_idle.get();
    m_editorServices.photos = m_album.get();

    // The opened font's page goes on the stack of the list it was picked in.
    m_opener = new FontOpener(m_services, this);
    // Nothing opens when the list is not inside a navigation stack. After the push, the focus left
    // in the list's window is cleared.
    connect(m_opener, &FontOpener::fontReady, this, [this](ListCardViewController* list, const HZFont& font) {
        NavigationStack* stack = stackOf(list);
        if (!stack) return;
        qCInfo(lcUi) << "opened font" << font.name.value_or(QString()) << "drawn with"
                     << font.systemName.value_or(QString());
        auto* editor = new FontDetailViewController(font, m_services, m_editorServices);
        connect(editor, &FontDetailViewController::practiceRequested, this,
                [this](ModeType mode, const BookConfig& config) {
                    PencilKitViewController::present(m_services, mode, config);
                });
        stack->push(editor, true);
        if (QWidget* focused = list->window()->focusWidget()) focused->clearFocus();
    });

    // Home shows handwriting, classic and the user's collection; search shows all fonts,
    // handwriting and classic.
    const FontLibraryViewModel& catalogue = m_core.fontCatalogue();
    const QList<HZFontSection> homeSections = {HZFontSection::handwriting(catalogue),
                                               HZFontSection::classic(catalogue),
                                               HZFontSection::myCollection()};
    const QList<HZFontSection> searchSections = {HZFontSection::all(catalogue),
                                                 HZFontSection::handwriting(catalogue),
                                                 HZFontSection::classic(catalogue)};
    // Built now and shared with the first stack maker, which only wraps it.
    m_home = new HomeFontsViewController(m_services, homeSections, searchSections, m_opener);
    // The drafts and the settings are made when their tab is first shown.
    const QList<TabBarController::StackMaker> stacks = {
        [this] { return new NavigationStack(m_home); },
        [this] {
            // Each time it runs, this maker builds a new drafts list and connects its open request
            // to presenting that draft.
            auto* drafts = new PencilDraftListViewController(m_services);
            connect(drafts, &PencilDraftListViewController::openDraftRequested, this,
                    [this](const PencilDraft& draft) {
                        PencilKitViewController::presentDraft(m_services, draft);
                    });
            return new NavigationStack(drafts);
        },
        [this] {
            // m_settings stays null until this maker runs; settings() is what forces it.
            m_settings = new SettingsListViewController(m_services, m_options.language);
            return new NavigationStack(m_settings);
        },
    };
    // These items pair with the stack makers by position, so kSettingsTab = 2 names the third of
    // both lists.
    const QList<TabBar::Item> items = {
        //: Accessible name of the font library tab
        {QStringLiteral("home2_n"), QStringLiteral("home2"), qtTrId("font_library")},
        //: Accessible name of the drafts tab
        {QStringLiteral("directboxdefault_n"), QStringLiteral("directboxdefault"), qtTrId("my_drafts")},
        //: Accessible name of the settings tab
        {QStringLiteral("setting_n"), QStringLiteral("setting"), qtTrId("settings")},
    };
    m_window->setTabs(new TabBarController(stacks, items));
    // Saved window state is restored only after the tabs exist.
    m_window->restoreState();
    // The desktop's key for an app's preferences; not under a dialog.
    auto* preferences = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), m_window);
    preferences->setContext(Qt::WindowShortcut);
    connect(preferences, &QShortcut::activated, this, [this] {
        // Ignored while any screen is presented over the window.
        if (!m_router->presentedChain().isEmpty()) return;
        m_window->tabs()->setSelectedIndex(kSettingsTab);
        settings()->openPreferences();
    });
}

// m_window is a QPointer, so if the window was already destroyed this deletes null and does
// nothing.
AppDelegate::~AppDelegate() { delete m_window; }

SettingsListViewController* AppDelegate::settings() const {
    // Asking the tab bar for the settings stack builds it on first use. That runs the third maker,
    // which sets m_settings.
    m_window->tabs()->stack(kSettingsTab);
    return m_settings;
}

MainWindow* AppDelegate::window() const { return m_window; }

void AppDelegate::shareFullPage(const PdfRepresentation& page) {
    // The file goes to the temporary folder, named by the current time to the second.
    const QString path = m_core.paths().tmp() +
                         QStringLiteral("/Full page %1.pdf")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HHmmss")));
    QString error;
    // On a failed write, the error is logged and a HUD error is shown, and no dialog opens.
    if (!writeFileAtomically(path, page.data, &error)) {
        qCWarning(lcUi) << "cannot write the full page:" << error;
        if (m_services.hud) m_services.hud->showError(qtTrId("export_failed"));
        return;
    }
    qCInfo(lcUi) << "full page" << path << "visible" << page.visibleRect;
    auto* dialog = ShareDialog::forExport(path, m_window, m_desktop.get(), m_services.hud);
    // No printing of a PDF from bytes here: save it or open it elsewhere.
    dialog->printButton()->hide();
    dialog->open();
}

}  // namespace copybook::ui
