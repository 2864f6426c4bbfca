/*
 * Tests desktop behaviour of the whole app: keyboard-only focus marks, the About page, the Ctrl+,
 * shortcut, the preferences page, clearing downloaded fonts, recent-first ordering and continuing
 * a sheet after a restart. Most tests build an App, which is a full AppServices and AppDelegate on
 * a temporary home with its window shown and made active. In that App a FakeDesktop stands in for
 * the desktop services and records every URL opened. Tests drive the window through QTest key and
 * mouse events, then check the screens on the navigation stacks, the stored preferences and
 * settings files, the catalogue's files and the HUD.
 */
#include "UiTestMain.h"

#include "core/catalog/FontLibraryViewModel.h"
#include "core/catalog/SystemNameMap.h"
#include "core/fonts/DownloadedFonts.h"
#include "core/fonts/FontProvider.h"
#include "core/platform/AppSettings.h"
#include "core/platform/Preferences.h"
#include "core/services/AppServices.h"
#include "core/sheet/FontDetailViewModel.h"
#include "core/stores/RecentSheets.h"
#include "ui/app/AppDelegate.h"
#include "ui/app/AppLaunch.h"
#include "ui/drafts/PencilDraftCell.h"
#include "ui/editor/FontDetailViewController.h"
#include "ui/fonts/ContinueSheetButton.h"
#include "ui/fonts/HZFontCellTableViewCell.h"
#include "ui/fonts/HomeFontsViewController.h"
#include "ui/fonts/ListCardViewController.h"
#include "ui/settings/AboutCredits.h"
#include "ui/settings/AboutViewController.h"
#include "ui/settings/PreferencesViewController.h"
#include "ui/settings/SettingsListViewController.h"
#include "ui/settings/SettingsRowButton.h"
#include "ui/shell/AlertController.h"
#include "ui/shell/DesktopServices.h"
#include "ui/shell/Hud.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/PreferenceKeys.h"
#include "ui/shell/Router.h"
#include "ui/shell/TabBarController.h"
#include "ui/texts/ContentTableViewCell.h"
#include "ui/widgets/SegmentedTitleBar.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>

using namespace copybook;
using namespace copybook::ui;

namespace {

// Records every URL asked for and answers with opens, so a test can make opening fail. It reports
// that mail cannot be sent and drops anything copied to the clipboard.
class FakeDesktop : public DesktopServices {
public:
    bool opens = true;
    QList<QUrl> opened;
    bool openUrl(const QUrl& url) override {
        opened << url;
        return opens;
    }
    bool canSendMail() override { return false; }
    void copyToClipboard(const QString&) override {}
};

// A font with only its name set, enough for the name-based ordering in recentFirst.
HZFont named(const QString& name) {
    HZFont f;
    f.name = name;
    return f;
}

// A font without a name becomes an empty string, so the output keeps one entry per font.
QStringList names(const QList<HZFont>& fonts) {
    QStringList out;
    for (const HZFont& f : fonts) out << f.name.value_or(QString());
    return out;
}

// The whole app on a home of its own, its window shown and active.
struct App {
    // Declared before core so its path exists when core is built. Members are destroyed in reverse
    // order, which removes the folder after the app is gone.
    QTemporaryDir home;
    std::unique_ptr<AppServices> core = std::make_unique<AppServices>(AppPaths(home.path()));
    // Not owning: the FakeDesktop is moved into the delegate, and this pointer is kept only to
    // inspect it.
    FakeDesktop* desktop = nullptr;
    std::unique_ptr<AppDelegate> delegate;

    App() {
        // As the app's start makes them.
        core->paths().ensureFolders();
        auto fake = std::make_unique<FakeDesktop>();
        desktop = fake.get();
        delegate =
            std::make_unique<AppDelegate>(*core, LaunchOptions{false, QStringLiteral("en")}, std::move(fake));
        window()->show();
        QApplication::setActiveWindow(window());
        // Records whether the window became active. Tests check it before sending keys, which go
        // to the focused widget.
        active = QTest::qWaitForWindowActive(window());
    }
    bool active = false;
    MainWindow* window() const { return delegate->window(); }
    TabBarController* tabs() const { return window()->tabs(); }
    // Tab index 2 holds the settings screens; Ctrl+, switches to it.
    NavigationStack* settingsStack() const { return tabs()->stack(2); }
    template <typename T>
    T* top(int tab) const {
        // qobject_cast returns null when the top screen is of another type, so callers can poll
        // with it.
        return qobject_cast<T*>(tabs()->stack(tab)->topScreen());
    }
    // Ctrl+, as the user presses it.
    PreferencesViewController* openPreferences() const {
        // Returns null if, within qWaitFor's default timeout, the preferences page does not reach
        // the top of tab 2 with the stack no longer animating.
        QTest::keyClick(window(), Qt::Key_Comma, Qt::ControlModifier);
        if (!QTest::qWaitFor(
                [this] { return top<PreferencesViewController>(2) && !tabs()->stack(2)->isAnimating(); }))
            return nullptr;
        return top<PreferencesViewController>(2);
    }
    AlertController* alert() const {
        // Null when the router's top screen is not an alert, which the clearing test uses to see
        // that the alert is gone.
        return qobject_cast<AlertController*>(delegate->services().router->topScreen());
    }
};

// Downloadable fonts of the catalogue with a plain archive name.
QList<HZFont> downloadable(const FontLibraryViewModel& catalogue, int count) {
    QList<HZFont> out;
    for (const HZFont& f : catalogue.cache)
        if (f.identifier != QString::fromLatin1(kBuiltInIdentifier) && f.file && isPlainFileName(*f.file) &&
            out.size() < count)
            out << f;
    return out;
}

}  // namespace

class DesktopConventionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The cards and rows that draw their own focus mark it only when the
    // keyboard brought the focus: after a tap or a click they look as they
    // did unfocused, after Tab they do not, and a tap takes the mark away.
    void focusIsMarkedOnlyForTheKeyboard_data() {
        QTest::addColumn<QString>("which");
        // One row per kind of control that draws its own focus mark.
        for (const char* name : {"font card", "draft card", "text card", "settings row", "continue button"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void focusIsMarkedOnlyForTheKeyboard() {
        QFETCH(QString, which);
        QWidget window;
        window.resize(600, 400);
        // A plain field that gives focus somewhere else to go, and a place for Tab to start from.
        auto* before = new QLineEdit(&window);  // where Tab starts from
        before->setGeometry(0, 0, 200, 30);
        QWidget* control = nullptr;
        if (which == QLatin1String("font card"))
            control = new HZFontCellTableViewCell(nullptr, &window);
        else if (which == QLatin1String("draft card"))
            control = new PencilDraftCell(true, &window);
        else if (which == QLatin1String("text card"))
            control = new ContentTableViewCell(&window);
        else if (which == QLatin1String("settings row"))
            control =
                new SettingsRowButton(QStringLiteral("Row"), QStringLiteral("A row"), QPixmap(), 64, &window);
        else
            control = new ContinueSheetButton(&window);
        control->setGeometry(0, 40, 560, 300);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus moves away with a mouse reason, so the control is drawn unfocused for the
        // reference image.
        before->setFocus(Qt::MouseFocusReason);
        const QImage unfocused = control->grab().toImage();
        // A click gives the control focus, yet its image must match the unfocused one.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(control->hasFocus());
        QCOMPARE(control->grab().toImage(), unfocused);
        before->setFocus(Qt::MouseFocusReason);
        // Tab moves focus from the field to the control for a keyboard reason, and now the image
        // must differ.
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(control->hasFocus());
        QVERIFY(control->grab().toImage() != unfocused);
        // A click on the already focused control takes the mark away again.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(control->grab().toImage(), unfocused);
    }

    // The settings' About row, clicked: the version and every bundled
    // font and library with its licence, the bundled licence texts in full.
    void aboutShowsVersionAndLicences() {
        App app;
        // Index 2 is the settings tab, where the About row lives.
        app.tabs()->setSelectedIndex(2);
        SettingsRowButton* row = app.delegate->settings()->rowButton(Settings::about);
        QVERIFY(row);
        QTRY_VERIFY(row->isVisible());
        QTest::mouseClick(row, Qt::LeftButton);
        QTRY_VERIFY(app.top<AboutViewController>(2));
        const QString text = app.top<AboutViewController>(2)->browser()->toPlainText();
        // COPYBOOK_VERSION is pasted into the literal when the code is compiled. The Qt version
        // comes from qVersion() at run time.
        QVERIFY(text.contains(QStringLiteral("Version " COPYBOOK_VERSION)));
        QVERIFY(text.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
        int bundled = 0;
        for (const AboutCredit& c : aboutCredits()) {
            QVERIFY2(text.contains(c.name), qPrintable(c.name));
            QVERIFY2(text.contains(c.licence), qPrintable(c.licence));
            // A credit without a licence file is checked only for its name and licence.
            if (c.licenceFile.isEmpty()) continue;
            QFile file(c.licenceFile);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(c.licenceFile));
            // The whole text is there, its last line included.
            const QStringList lines = QString::fromUtf8(file.readAll()).trimmed().split(QLatin1Char('\n'));
            QVERIFY2(lines.size() > 5 && text.contains(lines.last().trimmed()), qPrintable(c.licenceFile));
            ++bundled;
        }
        // Exactly three credits ship a licence file.
        QCOMPARE(bundled, 3);  // the two faces' OFL texts and the icons' MIT text
        // Esc goes back to the list.
        QTest::keyClick(app.window(), Qt::Key_Escape);
        // Escape pops About, leaving only the settings list.
        QTRY_COMPARE(app.settingsStack()->depth(), 1);
    }

    // Ctrl+, opens the preferences from any tab, once.
    void ctrlCommaOpensPreferences() {
        App app;
        QVERIFY(app.active);
        app.tabs()->setSelectedIndex(0);
        QTest::keyClick(app.window(), Qt::Key_Comma, Qt::ControlModifier);
        // The shortcut switches to the settings tab before pushing the page.
        QCOMPARE(app.tabs()->selectedIndex(), 2);
        QTRY_VERIFY(app.top<PreferencesViewController>(2));
        QTest::keyClick(app.window(), Qt::Key_Comma, Qt::ControlModifier);
        // A second press while the page is on top pushes nothing: the depth stays 2.
        QCOMPARE(app.settingsStack()->depth(), 2);
        // Over the About page too.
        app.delegate->settings()->openAbout();
        QTRY_VERIFY(app.top<AboutViewController>(2));
        // From About, the shortcut brings preferences to the top at the same depth of 2.
        QTest::keyClick(app.window(), Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY(app.top<PreferencesViewController>(2));
        QCOMPARE(app.settingsStack()->depth(), 2);
    }

    // The language picked is kept for the next start, where --lang still wins.
    void languageKeptForTheNextStart() {
        App app;
        QVERIFY(app.active);
        PreferencesViewController* page = app.openPreferences();
        QVERIFY(page);
        // The first entry stores an empty value, meaning no language has been chosen.
        QCOMPARE(page->languageBox->currentData().toString(), QString());
        page->languageBox->setFocus(Qt::TabFocusReason);
        // Two steps down reach the entry that stores "zh_CN". Each change is saved at once, with
        // no Enter needed.
        QTest::keyClick(page->languageBox, Qt::Key_Down);
        QTest::keyClick(page->languageBox, Qt::Key_Down);
        const QString key = QString::fromLatin1(preference_keys::interfaceLanguage);
        QCOMPARE(app.core->preferences().value(key).toString(), QStringLiteral("zh_CN"));
        // startLanguage takes a command-line language and the stored preferences. An empty first
        // argument falls back to the stored one, and a given one wins over it.
        QCOMPARE(startLanguage(QString(), app.core->preferences()), QStringLiteral("zh_CN"));
        QCOMPARE(startLanguage(QStringLiteral("en"), app.core->preferences()), QStringLiteral("en"));
        // Home goes back to the first entry, and with no language stored the start language is
        // empty.
        QTest::keyClick(page->languageBox, Qt::Key_Home);
        QCOMPARE(startLanguage(QString(), app.core->preferences()), QString());
        // Changed elsewhere, the preference shows here too.
        app.core->preferences().setValue(key, QStringLiteral("en"));
        QCOMPARE(page->languageBox->currentData().toString(), QStringLiteral("en"));
        QCOMPARE(app.core->preferences().value(key).toString(), QStringLiteral("en"));
    }

    void fontServerAddress_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("kept");
        // Only http and https addresses with a host are kept.
        QTest::newRow("http with a port") << "http://127.0.0.1:9999/" << true;
        QTest::newRow("https") << "https://fonts.example.org/base/" << true;
        QTest::newRow("no scheme") << "fonts.example.org" << false;
        QTest::newRow("another scheme") << "ftp://fonts.example.org/" << false;
        QTest::newRow("no host") << "http://" << false;
    }
    // Typed and Enter: an address is kept in the home's settings.ini and
    // used by the next download; anything else is refused and changes
    // nothing. "Use the default" removes the user's value again.
    void fontServerAddress() {
        QFETCH(QString, typed);
        QFETCH(bool, kept);
        App app;
        QVERIFY(app.active);
        PreferencesViewController* page = app.openPreferences();
        QVERIFY(page);
        const QString key = QString::fromLatin1(settings_keys::fontServerBase);
        // The value the app ships with, which the field shows until the user changes it.
        const QString shipped = app.core->settings().shippedValue(key);
        QCOMPARE(page->serverField->text(), shipped);
        page->serverField->setFocus();
        // Selecting all first makes the typed text replace the current address.
        page->serverField->selectAll();
        QTest::keyClicks(page->serverField, typed);
        QTest::keyClick(page->serverField, Qt::Key_Return);
        // A refused address leaves the effective value at the shipped one.
        QCOMPARE(app.core->settings().value(key), kept ? typed : shipped);
        QCOMPARE(page->serverStatus->text(),
                 qtTrId(kept ? "pref_font_server_saved" : "pref_font_server_invalid"));
        const QString file = app.core->home() + QStringLiteral("/settings.ini");
        // settings.ini holds only the user's value. After a refusal the key is absent and reads as
        // an empty string.
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(key).toString(), kept ? typed : QString());
        // "Use the default" deletes the key from the file and puts the shipped address back in the
        // field.
        QTest::mouseClick(page->defaultServerButton, Qt::LeftButton);
        QCOMPARE(page->serverField->text(), shipped);
        QVERIFY(!QSettings(file, QSettings::IniFormat).contains(key));
        QCOMPARE(app.core->settings().value(key), shipped);
    }

    // Both folders are shown and open in the file manager; a folder that
    // cannot be opened says so.
    void foldersOpen() {
        App app;
        QVERIFY(app.active);
        PreferencesViewController* page = app.openPreferences();
        QVERIFY(page);
        QCOMPARE(page->homeLabel->text(), QDir::toNativeSeparators(app.core->home()));
        QTest::mouseClick(page->openHomeButton, Qt::LeftButton);
        // value(0) returns an empty QUrl when nothing was opened, so the comparison fails instead
        // of crashing.
        QCOMPARE(app.desktop->opened.value(0), QUrl::fromLocalFile(app.core->home()));
        // From here on every open reports failure.
        app.desktop->opens = false;
        QTest::mouseClick(page->openPicturesButton, Qt::LeftButton);
        // The failed request is still made and recorded.
        QCOMPARE(app.desktop->opened.size(), 2);
        QCOMPARE(app.delegate->services().hud->state(), Hud::State::error);
        // The error names the folder by the label's text.
        QVERIFY(app.delegate->services().hud->text().contains(page->picturesLabel->text()));
    }

    // Two downloaded fonts: counted; clearing asks, a cancel keeps them,
    // a confirmation removes the archives and forgets the faces, so the
    // fonts are not downloaded any more and would be fetched again.
    void clearDownloadedFonts() {
        App app;
        FontLibraryViewModel& catalogue = app.core->fontCatalogue();
        const QList<HZFont> fonts = downloadable(catalogue, 2);
        QCOMPARE(fonts.size(), 2);
        for (const HZFont& f : fonts) {
            // Two archives of 1000 bytes each, 2000 bytes in all, which is the size the count
            // label shows.
            QFile archive(app.core->paths().documentPath(*f.file));
            QVERIFY(archive.open(QIODevice::WriteOnly));
            archive.write(QByteArray(1000, 'x'));
        }
        // Gives the first font a registered face name. After clearing, the provider must no longer
        // report the font ready.
        app.core->systemNames().set(*fonts[0].name, QStringLiteral("Registered Face"));
        // The font's card in the library: no mark while its archive is there.
        HZFontCellTableViewCell* card = nullptr;
        // Searches the first two tabs' lists for the first font's card.
        for (int tab = 0; tab < 2 && !card; ++tab)
            for (HZFontCellTableViewCell* c : app.delegate->home()->listForIndex(tab)->cells())
                if (c->font().name == fonts[0].name) card = c;
        QVERIFY(card);
        QVERIFY(!card->showsDownloadMark());
        QVERIFY(app.core->fontProvider().isReady(fonts[0]));
        QVERIFY(app.active);
        PreferencesViewController* page = app.openPreferences();
        QVERIFY(page);
        QCOMPARE(page->downloadedLabel->text(),
                 qtTrId("pref_downloaded_fonts_count", 2)
                     .arg(QLocale().formattedDataSize(2000, 1, QLocale::DataSizeTraditionalFormat)));
        QTRY_VERIFY(page->clearFontsButton->isVisible());
        QVERIFY(page->clearFontsButton->isEnabled());

        QTest::mouseClick(page->clearFontsButton, Qt::LeftButton);
        QVERIFY(app.alert());
        QCOMPARE(app.alert()->title(), qtTrId("pref_clear_fonts_title"));
        // The last button cancels, and afterwards both archives are still found.
        QTest::mouseClick(app.alert()->buttons().last(), Qt::LeftButton);  // cancel
        QTRY_VERIFY(!app.alert());
        QCOMPARE(DownloadedFonts::present(app.core->paths(), catalogue.cache).size(), 2);

        QTest::mouseClick(page->clearFontsButton, Qt::LeftButton);
        QVERIFY(app.alert());
        // The first button confirms.
        QTest::mouseClick(app.alert()->buttons().first(), Qt::LeftButton);
        QTRY_VERIFY(!app.alert());
        for (const HZFont& f : fonts) {
            QVERIFY(!FontLibraryViewModel::isDownloaded(app.core->paths(), f));
            QVERIFY(!QFile::exists(app.core->paths().documentPath(*f.file)));
        }
        QVERIFY(!app.core->fontProvider().isReady(fonts[0]));
        // The card still alive from before the clearing now shows the download mark, so it
        // followed the change.
        QVERIFY(card->showsDownloadMark());
        QCOMPARE(page->downloadedLabel->text(), qtTrId("pref_no_downloaded_fonts"));
        // With nothing left to clear, the button is disabled.
        QVERIFY(!page->clearFontsButton->isEnabled());
        QCOMPARE(app.delegate->services().hud->text(), qtTrId("pref_fonts_cleared"));
    }

    void recentFirst_data() {
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<QStringList>("liked");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing yet") << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("liked only") << QStringList{} << QStringList{"B", "A"} << QStringList{"B", "A"};
        // A is both recent and liked but appears once. Recent fonts come first in their own order,
        // and liked fonts follow.
        QTest::newRow("recent first, no font twice")
            << QStringList{"C", "A"} << QStringList{"A", "B"} << QStringList{"C", "A", "B"};
        // A name not in the catalogue is dropped.
        QTest::newRow("a font gone from the catalogue")
            << QStringList{"Gone", "B"} << QStringList{} << QStringList{"B"};
    }
    void recentFirst() {
        QFETCH(QStringList, recent);
        QFETCH(QStringList, liked);
        const QList<HZFont> catalogue = {named("A"), named("B"), named("C")};
        QList<HZFont> r, l;
        for (const QString& n : recent) r << named(n);
        for (const QString& n : liked) l << named(n);
        // QTEST compares the result with the row's "expected" column directly.
        QTEST(names(RecentSheets::recentFirst(r, l, catalogue)), "expected");
    }

    // Open a font from its card, change the text, go back: the library
    // offers to continue that sheet, My collection starts with the font,
    // and both are still there at the next start. Continuing opens the
    // font with the text.
    void continueWhereLeftOff() {
        // The same home serves both starts, so the second one reads what the first stored.
        QTemporaryDir home;
        const QString text = QStringLiteral("Practice the letter q");
        QString fontName;
        {
            AppServices core{AppPaths(home.path())};
            AppDelegate app(core, LaunchOptions{false, QStringLiteral("en")});
            app.window()->show();
            HomeFontsViewController* library = app.home();
            QVERIFY(library->continueButton->isHidden());
            library->selectTab(1);
            ListCardViewController* list = library->listForIndex(1);
            // A built-in font other than the default face (the sheet's
            // first font): it opens at once.
            HZFontCellTableViewCell* card = nullptr;
            // mid(1) skips the first card, the default face.
            for (HZFontCellTableViewCell* c : list->cells().mid(1))
                if (!card && c->font().identifier == QString::fromLatin1(kBuiltInIdentifier)) card = c;
            QVERIFY(card);
            list->scrollArea()->ensureWidgetVisible(card);
            fontName = card->font().name.value_or(QString());
            QTRY_VERIFY(card->isVisible());
            // The click lands at the centre of the card's drawn rectangle, computed for the card's
            // width.
            QTest::mouseClick(card, Qt::LeftButton, {},
                              HZFontCellTableViewCell::cardRect(card->width()).center());
            QTRY_VERIFY(qobject_cast<FontDetailViewController*>(app.window()->tabs()->stack(0)->topScreen()));
            auto* editor =
                qobject_cast<FontDetailViewController*>(app.window()->tabs()->stack(0)->topScreen());
            QVERIFY(editor);
            QTRY_VERIFY(editor->isLoaded());
            // Changes the sheet's text as the panel would.
            editor->applyFromPanel(book_action::updateContent{text});
            // Escape pops the editor back to the library at depth 1.
            QTest::keyClick(app.window(), Qt::Key_Escape);
            QTRY_COMPARE(app.window()->tabs()->stack(0)->depth(), 1);
            QTRY_VERIFY(!library->continueButton->isHidden());
            // The button shows at once and takes the stored sheet on the
            // refresh queued after it.
            QTRY_COMPARE(library->continueButton->headline(), qtTrId("continue_sheet").arg(fontName));
            QTRY_COMPARE(library->continueButton->sheetText(), text);
            QTRY_COMPARE(names(library->myCollectionFonts()).value(0), fontName);
            app.window()->close();
        }
        AppServices core{AppPaths(home.path())};
        AppDelegate app(core, LaunchOptions{false, QStringLiteral("en")});
        app.window()->show();
        QApplication::setActiveWindow(app.window());
        HomeFontsViewController* library = app.home();
        // At the second start the button is not hidden, with no polling needed.
        QVERIFY(!library->continueButton->isHidden());
        QCOMPARE(library->continueButton->font().name, fontName);
        // Tab 2 is My collection, which starts with the font.
        library->selectTab(2);
        QTRY_VERIFY(!library->listForIndex(2)->cells().isEmpty());
        QCOMPARE(library->listForIndex(2)->cells().first()->font().name, fontName);
        // Tab goes from the tab titles to the strip; Enter on it continues
        // the sheet.
        QTRY_VERIFY(library->continueButton->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(app.window()));
        // Focus starts on the last tab title, with a Tab reason.
        library->segmentedView->buttons().last()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), library->continueButton);
        // Return on the focused button opens the editor on tab 0.
        QTest::keyClick(library->continueButton, Qt::Key_Return);
        QTRY_VERIFY(qobject_cast<FontDetailViewController*>(app.window()->tabs()->stack(0)->topScreen()));
        auto* editor = qobject_cast<FontDetailViewController*>(app.window()->tabs()->stack(0)->topScreen());
        QVERIFY(editor);
        QCOMPARE(editor->font().name, fontName);
        QTRY_VERIFY(editor->isLoaded());
        // The reopened sheet has both the text and the font from the first start.
        QCOMPARE(editor->viewModel()->bookConfig().text, text);
        QCOMPARE(editor->viewModel()->bookConfig().font.name, fontName);
    }
};

COPYBOOK_UI_TEST_MAIN(DesktopConventionsTest)
#include "DesktopConventionsTest.moc"
