// copybook-screens: renders the app's screens to PNG files offscreen, on a
// fresh temporary home, at a tablet, tablet-portrait or phone size.
#include "ScreenShooter.h"

#include "core/catalog/ContentManager.h"
#include "core/catalog/FontLibraryViewModel.h"
#include "core/platform/AppPaths.h"
#include "core/services/AppServices.h"
#include "core/services/Bootstrap.h"
#include "core/sheet/FontDetailViewModel.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetRenderer.h"
#include "core/stores/PencilDraftManager.h"
#include "ui/app/AppDelegate.h"
#include "ui/drafts/PencilDraftListViewController.h"
#include "ui/editor/ContentPreviewView.h"
#include "ui/editor/DetailTabbar.h"
#include "ui/editor/DetailTabbarCell.h"
#include "ui/editor/FontDetailViewController.h"
#include "ui/editor/SettingPanelPresenter.h"
#include "ui/editor/SheetEditHistory.h"
#include "ui/editor/SheetPrintPreview.h"
#include "ui/editor/StringEditorViewController.h"
#include "ui/fonts/DownloadingView.h"
#include "ui/fonts/HZFontCellTableViewCell.h"
#include "ui/fonts/HomeFontsViewController.h"
#include "ui/fonts/ListCardViewController.h"
#include "ui/fonts/SearchLibraryViewController.h"
#include "ui/practice/PencilKitViewController.h"
#include "ui/practice/SheetUnderlayView.h"
#include "ui/practice/StylusCanvasView.h"
#include "ui/settings/PreferencesViewController.h"
#include "ui/settings/SettingsListViewController.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DesktopServices.h"
#include "ui/shell/Hud.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/Router.h"
#include "ui/shell/TabBarController.h"
#include "ui/texts/ContentDetailViewController.h"
#include "ui/texts/ContentLibraryViewController.h"
#include "ui/widgets/SegmentedTitleBar.h"
#include "ui/widgets/ShareDialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>

using namespace copybook;
using namespace copybook::ui;
using copybook::tools::ScreenShooter;

namespace {

// Any name other than the two checked gets the landscape tablet size 1194x834. main rejects
// unknown names before this is called, so in practice the fallback serves only "tablet".
QSize deviceSize(const QString& device) {
    if (device == QLatin1String("tablet-portrait")) return {834, 1194};
    if (device == QLatin1String("phone")) return {390, 844};
    return {1194, 834};
}

// Pictures only: nothing is opened, mailed or copied.
class OfflineDesktop : public DesktopServices {
public:
    // Reporting that the link could not be opened is what lets the rate-us choice further down
    // reach its no-browser alert.
    bool openUrl(const QUrl&) override { return false; }
    bool canSendMail() override { return false; }
    void copyToClipboard(const QString&) override {}
};

// Handwriting-like loops along the first ruled rows of a practice sheet,
// the pressure swelling on the down strokes, as a stylus gives it.
// In copying mode the writing goes on the empty row under each text row.
Drawing sampleHandwriting(const PencilKitViewController& screen, int rows, int seed) {
    // Returns an empty drawing when the preview has no renderer yet, which is why callers settle
    // before asking for handwriting.
    Drawing d;
    const SheetRenderer* sheet = screen.previewView->renderer();
    if (!sheet) return d;
    // Converts sheet units into canvas drawing units: the preview scale divided by the canvas
    // zoom. For example, scale 1.5 at zoom 2 gives 0.75.
    const double toDrawing = screen.previewView->scale() / screen.canvasView->zoom();
    const double rowHeight = sheet->layout().rowHeight * toDrawing;
    for (int row = 0; row < rows; ++row) {
        // Picks the ruled row to write on. In lm mode, row 0 maps to ruled row 1 and row 1 maps to
        // ruled row 3. In any other mode, row r maps to ruled row r.
        const int ruled = screen.modeType() == ModeType::lm ? 2 * row + 1 : row;
        // The baseline is the bottom edge of the ruled row (its top plus one row height),
        // converted to drawing units.
        const double base = (sheet->ruledRowTop(ruled) + sheet->layout().rowHeight) * toDrawing;
        for (int word = 0; word < 4; ++word) {
            InkStroke s;
            s.ink.width = 3.5;
            // An odd seed picks the first ARGB colour and an even seed picks the second, so
            // neighbouring sessions get different inks.
            s.ink.color = seed % 2 ? 0xFF1F3A93 : 0xFF111111;
            // Words start 175 units apart from x = 40, shifted by seed*13 % 20. Seed 1 shifts them
            // by 13 and seed 2 by 6.
            const double x0 = 40 + word * 175 + (seed * 13 % 20);
            // Each word has 3 to 5 loops. For example, word 1 with seed 0 gives 3 + 1 = 4 loops.
            const int loops = 3 + (word + seed) % 3;
            // Uses 24 samples per loop, with the end included, so a 3-loop word has 73 points and
            // t runs from 0 to 6π.
            for (int i = 0; i <= loops * 24; ++i) {
                const double t = i / 24.0 * 2 * M_PI;
                const double x = x0 + i * 1.6 + 9 * std::sin(t);
                // y is subtracted from the baseline because screen y grows downward. The loop
                // peaks at t = π, at 0.7 of a row height scaled by a factor between 0.6 and 1.0,
                // so strokes stay inside the row.
                const double y =
                    base - rowHeight * 0.35 * (1 - std::cos(t)) * (0.8 + 0.2 * std::sin(t / 3 + word));
                // Pressure ranges from 0.35 to 0.9. It is clamped at 0.35 wherever the sine turns
                // negative, which keeps the up strokes thin.
                const float pressure = float(0.35 + 0.55 * std::max(0.0, std::sin(t + 1.2)));
                // The time field advances by 1/120 per sample, so a 73-point word spans about 0.6.
                s.points.append({float(x), float(y), pressure, float(i / 120.0), 0, 0});
            }
            d.strokes.append(s);
        }
    }
    return d;
}

// Pops each of the three tab stacks to its root without animation, skipping any index for which
// stack() returns null.
void backToRoot(TabBarController* tabs) {
    for (int i = 0; i < 3; ++i)
        if (NavigationStack* s = tabs->stack(i)) s->popToRoot(false);
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, because the platform plugin is chosen then.
    // Offscreen rendering needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A QT_LOGGING_RULES value from the caller wins. Otherwise debug and info output from the
    // copybook categories is silenced, so stderr carries only warnings and errors.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("copybook.*.debug=false\ncopybook.*.info=false"));
    QApplication::setApplicationName(QStringLiteral("copybook-screens"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders every screen of Copybook to DIR/<screen>-<device>.png"));
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("out"), QStringLiteral("folder for the pictures"), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("device"),
                      QStringLiteral("tablet, tablet-portrait or phone (default tablet)"),
                      QStringLiteral("DEVICE"), QStringLiteral("tablet")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("language of the texts (default en)"),
                      QStringLiteral("LOCALE"), QStringLiteral("en")});
    // QCommandLineParser::process exits the program itself for --help or for an unknown option.
    parser.process(app);
    QTextStream err(stderr);
    const QString device = parser.value(QStringLiteral("device"));
    // Exit codes: 2 for a usage error, 1 for a runtime failure (the folder cannot be created or a
    // picture is not written), and 0 when everything succeeds.
    if (!parser.isSet(QStringLiteral("out")) ||
        !QStringList{QStringLiteral("tablet"), QStringLiteral("tablet-portrait"), QStringLiteral("phone")}
             .contains(device)) {
        err << "usage: copybook-screens --out DIR [--device tablet|tablet-portrait|phone] [--lang LOCALE]\n";
        return 2;
    }
    QDir out(parser.value(QStringLiteral("out")));
    // mkpath(".") creates the output folder and any missing parents. It also succeeds when the
    // folder already exists.
    if (!out.mkpath(QStringLiteral("."))) {
        err << "copybook-screens: cannot create " << out.path() << "\n";
        return 1;
    }

    // The temporary home is deleted when main returns, so each run starts empty and leaves nothing
    // behind. It is declared before the services so it is destroyed after them.
    QTemporaryDir home;
    bootstrapCore(parser.value(QStringLiteral("lang")));
    const AppPaths paths(home.path());
    paths.ensureFolders();

    LaunchOptions options;
    // Only "phone" forces the phone layout. "tablet-portrait" keeps the tablet layout at a
    // portrait size.
    options.forcePhone = device == QLatin1String("phone");
    options.language = parser.value(QStringLiteral("lang"));
    AppServices core(paths);
    AppDelegate delegate(core, options, std::make_unique<OfflineDesktop>());
    MainWindow* window = delegate.window();
    // The window is resized before show(), so the first layout already happens at the device size.
    window->resize(deviceSize(device));
    window->show();
    TabBarController* tabs = window->tabs();
    const ScreenServices& services = delegate.services();
    ScreenShooter shooter(out, device);
    // Every shot result is ANDed in. A failed picture does not stop the run; it only turns the
    // exit code to 1.
    bool ok = true;

    // Font library: its three tabs, an empty collection first.
    tabs->setSelectedIndex(0);
    HomeFontsViewController* home0 = delegate.home();
    ok &= shooter.shoot(window, QStringLiteral("fonts-handwriting"));
    home0->selectTab(1);
    ok &= shooter.shoot(window, QStringLiteral("fonts-classic"));
    home0->selectTab(2);
    ok &= shooter.shoot(window, QStringLiteral("fonts-collection-empty"));
    // Two liked fonts, the tip after the first like.
    home0->selectTab(0);
    // Gives the tab switch time to finish before its list is read.
    ScreenShooter::settle(100);
    // Runs only when the list has at least two fonts. Font 1 is liked first so the tip appears,
    // the tip is closed, and then font 0 is liked, which puts two fonts in the collection shot.
    if (auto* list = home0->listForIndex(0); list && list->data.size() > 1) {
        list->toggleLike(1);
        ScreenShooter::settle(800);
        ok &= shooter.shoot(window, QStringLiteral("alert-like-tip"));
        services.router->escapeTop();
        list->toggleLike(0);
    }
    home0->selectTab(2);
    ok &= shooter.shoot(window, QStringLiteral("fonts-collection"));
    home0->selectTab(0);

    // Search with a query.
    home0->searchAction();
    ScreenShooter::settle(500);
    // qobject_cast yields null when the top screen is not the search screen. Those shots are then
    // skipped without changing ok.
    if (auto* search = qobject_cast<SearchLibraryViewController*>(tabs->stack(0)->topScreen())) {
        ok &= shooter.shoot(window, QStringLiteral("search-empty-query"));
        // Each setText is followed by a shoot, whose settle gives the results time to update
        // before the grab.
        search->textField->setText(QStringLiteral("pa"));
        ok &= shooter.shoot(window, QStringLiteral("search-query"));
        search->textField->setText(QStringLiteral("zzzz"));
        ok &= shooter.shoot(window, QStringLiteral("search-no-result"));
    }
    backToRoot(tabs);

    // The sheet editor, opened with a font, and what it opens: the text
    // library (with a search), the text editor, the settings, export and
    // practice choices, the paper choice, the print preview, the share dialog
    // and full screen.
    {
        // QList::value returns a default-constructed font when the catalogue cache is empty,
        // rather than failing.
        const HZFont chosen = core.fontCatalogue().cache.value(0);
        auto* editor = new FontDetailViewController(chosen, services, delegate.editorServices());
        tabs->stack(0)->push(editor, false);
        // Waits up to 50 × 100 ms = 5 s for the sheet to load. The shot is taken even if loading
        // never finishes.
        for (int i = 0; i < 50 && !editor->isLoaded(); ++i) ScreenShooter::settle(100);
        ok &= shooter.shoot(window, QStringLiteral("editor"));
        // After one edit: on a tablet, undo can be tapped and redo cannot.
        editor->applyFromPanel(book_action::lineType{LineType::liuxian});
        ok &= shooter.shoot(window, QStringLiteral("editor-edited"));
        // Reverting the line-type change keeps the later shots on the original sheet.
        editor->editHistory()->undo();
        editor->openTextLibrary();
        ScreenShooter::settle(500);
        if (auto* library = qobject_cast<ContentLibraryViewController*>(tabs->stack(0)->topScreen())) {
            ok &= shooter.shoot(window, QStringLiteral("texts"));
            library->textField->setText(QStringLiteral("star"));
            // Here the query is run explicitly after setting the text, unlike on the search screen
            // above.
            library->search();
            ok &= shooter.shoot(window, QStringLiteral("texts-search"));
            // A poem's detail screen: its own lines, stanza by stanza.
            const QList<Content> poems = services.contents->contents(ContentType::poesy);
            if (!poems.isEmpty()) {
                tabs->stack(0)->push(new ContentDetailViewController(poems.first()), false);
                ok &= shooter.shoot(window, QStringLiteral("text-detail"));
                // Pops the detail screen, and then the next pop removes the library, leaving the
                // editor on top again.
                tabs->stack(0)->pop(false);
            }
            tabs->stack(0)->pop(false);
        }
        editor->openTextEditor();
        ScreenShooter::settle(500);
        if (auto* textEditor = qobject_cast<StringEditorViewController*>(tabs->stack(0)->topScreen())) {
            ok &= shooter.shoot(window, QStringLiteral("text-editor"));
            // The name prompt is closed with escapeTop before the text editor itself is popped.
            textEditor->saveFavor();
            ok &= shooter.shoot(window, QStringLiteral("text-editor-name-prompt"));
            services.router->escapeTop();
            tabs->stack(0)->pop(false);
        }
        ScreenShooter::settle(300);
        // Finds the tab cell by the tab's position in shownTabs(). value() yields null for an
        // index outside the cell list.
        editor->tapItem(TabbarType::unsymbol,
                        editor->tabbar()->cells().value(int(shownTabs().indexOf(TabbarType::unsymbol))));
        ok &= shooter.shoot(window, QStringLiteral("editor-punctuation"));
        services.router->escapeTop();
        // Each setting panel, risen and at rest in its sheet.
        for (TabbarType type : shownTabs()) {
            // The punctuation tab was shot above and is closed with escapeTop, not through the
            // panel presenter, so it is skipped here.
            if (type == TabbarType::unsymbol) continue;
            editor->tapItem(type, editor->tabbar()->cells().value(int(shownTabs().indexOf(type))));
            // 1200 ms lets the panel's rise finish, so each picture shows it at rest.
            ScreenShooter::settle(1200);
            ok &= shooter.shoot(window, QStringLiteral("editor-panel-") +
                                            titleKey(type).replace(QLatin1Char('_'), QLatin1Char('-')));
            editor->panels()->dismiss(false);
            ScreenShooter::settle(100);
        }
        // A worksheet: a short model filling the page in dotted letters,
        // under a title and the name and date line.
        {
            // Snapshots the configuration before the worksheet edits. It is restored and redrawn
            // afterwards so the export shots show the plain sheet.
            const BookConfig plain = editor->viewModel()->bookConfig();
            Worksheet w;
            w.fill = Worksheet::Fill::page;
            w.traceStyle = Worksheet::TraceStyle::dotted;
            w.header = Worksheet::Header::nameDate;
            w.title = QStringLiteral("Words with a");
            editor->applyFromPanel(book_action::updateContent{QStringLiteral("apple ant arm")});
            editor->applyFromPanel(book_action::worksheet{w});
            ok &= shooter.shoot(window, QStringLiteral("editor-worksheet"));
            editor->viewModel()->restore(plain);
            editor->refreshSheet();
        }
        editor->chooseExport();
        ok &= shooter.shoot(window, QStringLiteral("editor-export-choice"));
        services.router->escapeTop();
        editor->exportPdfForPrinting();
        ok &= shooter.shoot(window, QStringLiteral("editor-paper-choice"));
        services.router->escapeTop();
        editor->printSheet();
        if (SheetPrintPreview* preview = editor->printPreview()) {
            // The print preview is grabbed on its own rather than through the main window, and it
            // is rejected right after. The shot is skipped when no preview exists.
            ok &= shooter.shoot(preview, QStringLiteral("print-preview"));
            preview->reject();
        }
        editor->tapModeButton();
        ok &= shooter.shoot(window, QStringLiteral("editor-practice-first-tip"));
        services.router->escapeTop();
        ScreenShooter::settle(300);
        {
            auto* share = new ShareDialog(
                SheetExporter::pdfPathFor(paths.tmp(), chosen.name.value_or(QString())), window);
            share->open();
            ok &= shooter.shoot(share, QStringLiteral("share-dialog"));
            // Deleted straight after its shot so it cannot appear over the following pictures.
            delete share;
        }
        // Toggled twice: on for the picture, then back off before the stacks return to their
        // roots.
        editor->toggleFullScreen(false);
        ok &= shooter.shoot(window, QStringLiteral("editor-full-screen"));
        editor->toggleFullScreen(false);
        backToRoot(tabs);
    }

    // The download overlay, in progress and failed.
    {
        // Parented to the main window so it is inside the grab. It is deleted at the end of the
        // block, which removes it from later shots.
        auto* overlay = new DownloadingView(window);
        overlay->showWithTitle(qtTrId("wait_loading"));
        overlay->setProgress(0.46);
        ok &= shooter.shoot(window, QStringLiteral("download-progress"));
        overlay->showFailedWithTitle(qtTrId("download_failed"));
        ok &= shooter.shoot(window, QStringLiteral("download-failed"));
        overlay->showRetryingWithTitle(qtTrId("download_retrying"));
        // The retrying state resets the bar to zero, unlike the 0.46 shown in the progress shot.
        overlay->setProgress(0);
        ok &= shooter.shoot(window, QStringLiteral("download-retrying"));
        delete overlay;
    }

    // The heads-up display.
    services.hud->showSuccess(qtTrId("copy_success"));
    ok &= shooter.shoot(window, QStringLiteral("hud-success"));
    services.hud->showBusy();
    ok &= shooter.shoot(window, QStringLiteral("hud-busy"));
    // The longest error it shows: an image beyond the pixel budget.
    services.hud->showError(qtTrId("image_too_large"));
    ok &= shooter.shoot(window, QStringLiteral("hud-error"));
    // Clears the HUD so it does not carry over into the drafts pictures.
    services.hud->dismiss();

    // Drafts, empty; practice in both modes with handwriting, its close
    // sheet; three saved drafts in the list.
    tabs->setSelectedIndex(1);
    ok &= shooter.shoot(window, QStringLiteral("drafts-empty"));
    {
        BookConfig config;
        config.font = core.fontCatalogue().cache.value(0);
        config.text = QStringLiteral("The quick brown fox jumps over the lazy dog. Practice makes perfect.");
        config.subtextArray = splitIntoCharacters(config.text);
        config.textColorAlpha = 0.9;
        // Three sessions, each of which saves one draft, so the list ends up holding three.
        // Session i writes on 2 + i rows with seed i.
        const ModeType modes[] = {ModeType::mh, ModeType::lm, ModeType::mh};
        for (int i = 0; i < 3; ++i) {
            auto* screen = PencilKitViewController::present(services, modes[i], config);
            ScreenShooter::settle(300);
            // Drawn only after a settle, so the preview has a renderer and a scale for
            // sampleHandwriting to use.
            screen->canvasView->setDrawing(sampleHandwriting(*screen, 2 + i, i));
            ScreenShooter::settle(50);
            if (i == 0) {
                ok &= shooter.shoot(window, QStringLiteral("practice-tracing"));
                // Clicked twice: once to hide the text for the picture, and once to show it again
                // before the close and export shots.
                screen->hiddenButton->click();
                ok &= shooter.shoot(window, QStringLiteral("practice-tracing-text-hidden"));
                screen->hiddenButton->click();
                screen->closeAction();
                ScreenShooter::settle(300);
                ok &= shooter.shoot(window, QStringLiteral("practice-close-sheet"));
                services.router->escapeTop();
                screen->exportAction();
                ScreenShooter::settle(300);
                ok &= shooter.shoot(window, QStringLiteral("practice-export-choice"));
                services.router->escapeTop();
            }
            if (i == 1) ok &= shooter.shoot(window, QStringLiteral("practice-copying"));
            bool saved = false;
            screen->saveDraft([&saved] { saved = true; });
            // Waits up to 100 × 20 ms = 2 s for the save callback, then moves on whether or not it
            // fired.
            for (int wait = 0; wait < 100 && !saved; ++wait) ScreenShooter::settle(20);
            services.hud->dismiss();
            // Closes the practice screen without animation before the next session opens another.
            services.router->dismiss(screen, false);
            ScreenShooter::settle(50);
        }
        ScreenShooter::settle(300);
        ok &= shooter.shoot(window, QStringLiteral("drafts"));
        // findChild searches the window's children recursively, so the draft list is found
        // wherever it sits in the tab stack.
        if (auto* list = window->findChild<PencilDraftListViewController*>();
            list && !list->data().isEmpty()) {
            // Renames the first draft, which opens the rename prompt that is photographed and then
            // escaped.
            list->rename(list->data().first());
            ScreenShooter::settle(300);
            ok &= shooter.shoot(window, QStringLiteral("drafts-rename"));
            services.router->escapeTop();
            ScreenShooter::settle(300);
        }
    }
    tabs->setSelectedIndex(2);
    ok &= shooter.shoot(window, QStringLiteral("settings"));
    delegate.settings()->select(Settings::feedback);
    ok &= shooter.shoot(window, QStringLiteral("alert-feedback"));
    services.router->escapeTop();
    delegate.settings()->select(Settings::shareFriends);
    ok &= shooter.shoot(window, QStringLiteral("sheet-share"));
    services.router->escapeTop();
    // No browser here: the review page cannot open, and says so.
    delegate.settings()->select(Settings::rateUs);
    ok &= shooter.shoot(window, QStringLiteral("alert-no-browser"));
    services.router->escapeTop();
    delegate.settings()->select(Settings::privacyPolicy);
    ok &= shooter.shoot(window, QStringLiteral("privacy"));
    // Returns every tab stack to its root so the next settings choice starts from the list.
    backToRoot(tabs);
    // The app's own pages: preferences (and its question before clearing
    // the downloaded fonts), About.
    delegate.settings()->select(Settings::preferences);
    // The default 450 ms wait lets the pushed page finish appearing.
    ScreenShooter::settle();
    ok &= shooter.shoot(window, QStringLiteral("preferences"));
    // The preferences page is expected on top of the settings stack, index 2. Otherwise the
    // clear-fonts shot is skipped.
    if (auto* preferences = qobject_cast<PreferencesViewController*>(tabs->stack(2)->topScreen())) {
        preferences->confirmClearFonts();
        ok &= shooter.shoot(window, QStringLiteral("preferences-clear-fonts"));
        services.router->escapeTop();
    }
    backToRoot(tabs);
    delegate.settings()->select(Settings::about);
    ScreenShooter::settle();
    ok &= shooter.shoot(window, QStringLiteral("about"));
    backToRoot(tabs);
    // Back in the library, the sheet opened above can be continued.
    tabs->setSelectedIndex(0);
    // The fonts tab is shown again after the editor session above.
    ok &= shooter.shoot(window, QStringLiteral("fonts-continue"));

    QTextStream outText(stdout);
    // Lists only the pictures that were actually saved, one path per line on stdout.
    for (const QString& path : shooter.written()) outText << path << "\n";
    if (!ok) err << "copybook-screens: some pictures could not be written\n";
    // Returns 0 only when every picture was written.
    return ok ? 0 : 1;
}
