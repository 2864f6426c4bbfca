/*
 * Drives the sheet editor end to end through EditorRig. Each test builds a fresh rig with its own
 * temporary home and opens FontDetailViewController for a font name of its own. It then acts as
 * the user would, through panels, alerts, the text editor, and mouse, wheel and key events. The
 * checks read back several views of one sheet that must agree: the view model's BookConfig, the
 * preview's copy and its renderer, the state file the model writes, and SheetEditHistory's step
 * count. Data-driven tests carry a panel's start check, its report and the expected reducer action
 * as std::function columns, so every row goes through the same open, report and undo path.
 */
#include "EditorRig.h"
#include "RulerDrag.h"
#include "UiTestMain.h"

#include "core/model/TextLimits.h"
#include "core/platform/PhotoAlbum.h"
#include "core/platform/Preferences.h"
#include "core/platform/UsageEventLog.h"
#include "core/services/AppServices.h"
#include "core/sheet/BookReducer.h"
#include "core/sheet/FontDetailViewModel.h"
#include "core/sheet/LineFitter.h"
#include "core/sheet/PunctuationPreference.h"
#include "core/sheet/SheetExporter.h"
#include "core/sheet/SheetFont.h"
#include "core/sheet/SheetRenderer.h"
#include "core/stores/LikeManager.h"
#include "ui/bottomsheet/BottomSheetPresentationController.h"
#include "ui/bottomsheet/BottomSheetView.h"
#include "ui/editor/ContentPreviewView.h"
#include "ui/editor/DetailTabbar.h"
#include "ui/editor/DetailTabbarCell.h"
#include "ui/editor/FontDetailViewController.h"
#include "ui/editor/KeyboardToolBar.h"
#include "ui/editor/SettingPanelPresenter.h"
#include "ui/editor/SheetEditHistory.h"
#include "ui/editor/SheetExportTask.h"
#include "ui/editor/StringEditorView.h"
#include "ui/editor/StringEditorViewController.h"
#include "ui/panels/ColorListViewController.h"
#include "ui/panels/ColorPopupChildViewController.h"
#include "ui/panels/ColorPopupContainerViewController.h"
#include "ui/panels/ColorSwatchesView.h"
#include "ui/panels/LineTypeViewController.h"
#include "ui/panels/ScrollDegreeSliderView.h"
#include "ui/panels/StepperView.h"
#include "ui/panels/TextAdjustViewController.h"
#include "ui/panels/TextRowHeightViewController.h"
#include "ui/panels/TextSizeViewController.h"
#include "ui/panels/WorksheetViewController.h"
#include "ui/platform/IdleInhibitor.h"
#include "ui/shell/AlertController.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/EasyImpact.h"
#include "ui/shell/Hud.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/Router.h"
#include "ui/widgets/ActivityIndicator.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace copybook;
using namespace copybook::ui;

namespace {

using Rig = test::EditorRig;
using test::dragRuler;
using test::fontNamed;
using test::kDragStartMs;
using test::kHoldMs;
using test::sendMouse;

// Reads back what the model last wrote to its state file. The wait on the operation queue comes
// first because the write runs there, and reading earlier could return the sheet from before the
// last edit. A file that is missing or cannot be opened gives a default BookConfig, and so does
// JSON that fromJson rejects. A comparison against a real sheet then fails instead of crashing.
BookConfig storedSheet(FontDetailViewController* screen) {
    screen->viewModel()->operationQueue().waitUntilIdle();
    QFile file(screen->viewModel()->stateFilePath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return BookConfig::fromJson(QJsonDocument::fromJson(file.readAll()).object()).value_or(BookConfig{});
}

// Makes an open panel report as the user's gesture would end.
using PanelReport = std::function<void(QWidget* panel)>;
// Whether the panel opened at the sheet's values.
using PanelStart = std::function<bool(QWidget* panel, const BookConfig& config)>;
// The action the report must become, given the sheet before it.
using ExpectedAction = std::function<BookActionType(const BookConfig& before)>;

// A colour row: the panel opens with every page at the sheet's colour, and
// a pick on `page` becomes `expected`.
void colorRow(const char* name, int page, double opacity, ExpectedAction expected) {
    // Checks every colour page, not only the one the row picks, plus the text page's opacity. Each
    // page is shown before its colour is read, and a missing page counts as a mismatch.
    const PanelStart start = [](QWidget* panel, const BookConfig& config) {
        auto* colors = qobject_cast<ColorPopupContainerViewController*>(panel);
        if (!colors) return false;
        // Index order is text, line, background, the same order as the `page` argument the rows
        // pass (0 for textColor, 1 for lineColor, 2 for background).
        const QStringList hexes{config.textColorHex, config.lineColorHex, config.backgroundColorHex};
        for (int i = 0; i < 3; ++i) {
            colors->showPage(i);
            // The comparison ignores case, so "3366cc" and "3366CC" count as the same colour.
            if (!colors->page(i) || colors->page(i)->colorHex().compare(hexes[i], Qt::CaseInsensitive) != 0)
                return false;
        }
        // Only the text page carries an opacity that is checked against the sheet, here the 0.6
        // that the main test sets.
        return qFuzzyCompare(colors->page(0)->opacity(), config.textColorAlpha);
    };
    // `page` and `opacity` are captured by value because the lambda is stored in the data table
    // and runs long after colorRow has returned.
    const PanelReport report = [page, opacity](QWidget* panel) {
        auto* colors = qobject_cast<ColorPopupContainerViewController*>(panel);
        // Emits the panel's own signal, as a tap on a swatch would. The page key comes from the
        // container's list, so the report names the page the same way the panel does. The colour
        // is the same hex that each row's expected action carries.
        Q_EMIT colors->onTapColor(ColorPopupContainerViewController::pageKeys().value(page),
                                  QStringLiteral("3366CC"), opacity);
    };
    // Colour rows always open the colour tab on the colour sheet (true). The values go in column
    // order: tab, colorSheet, start, report, expected.
    QTest::newRow(name) << TabbarType::color << true << start << report << expected;
}

}  // namespace

// These metatype declarations let QTest::addColumn and QFETCH hold the enum and the std::function
// types in the data table.
Q_DECLARE_METATYPE(TabbarType)
Q_DECLARE_METATYPE(PanelReport)
Q_DECLARE_METATYPE(PanelStart)
Q_DECLARE_METATYPE(ExpectedAction)

class EditorScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensTheLastSheetInTheChosenFont();
    void pinchAndCtrlWheelStepTheSize();
    // QTest runs each *_data slot first to build its rows, then calls the slot of the same name
    // without the suffix once per row.
    void sixTabsInTheirOrderAndSizes_data();
    void sixTabsInTheirOrderAndSizes();
    void punctuationChoice();
    void fullScreenKeepsTheScreenAwake();
    void tabletPortraitShowsTheLandscapeSheetScaled();
    void practiceButtonAsksFirstThenChoosesAndLogs();
    void textEditorHandsTheTextBack();
    void thePreviewFollowsTheModel();
    void textEditorKeepsLineBreaksAndTakesAnEmptyText();
    void textEditorRefusesAPasteTooLong();
    void saveFavorAsksForANameAndKeepsTheText();
    void pdfExportSharesTheFile();
    void pdfExportFailureLeavesThePreviewWhole();
    void anImageTooLargeSaysToExportAPdf();
    void imageExportAsksConsentOnce();
    void tabsOpenTheirPanelsAndApplyTheReports_data();
    void tabsOpenTheirPanelsAndApplyTheReports();
    void panelReportAfterTheEditorIsGoneIsIgnored();
    void fullScreenDismissesThePanel();
    void undoTakesBackAWholeRulerDrag();
    void undoTakesBackAWholeStepperHoldButNotTheRememberedOffsets();
    void historyStartsAtTheLoadedSheet();
    void historyFollowsTheModelWhoeverEdits();
    void undoRedoFromTheBarAndTheKeys();
    void everySettingsTabCanBeBroughtIntoSight();
    void colourSheetStaysAfterASwatchThenASliderDrag_data();
    void colourSheetStaysAfterASwatchThenASliderDrag();
};

// The stored sheet belongs to Font A, but the screen opens for Font B. The text is expected to
// come from the stored sheet. The font name is expected to be B's, and the offsets are expected to
// be the ones remembered under B's name (12 and 7).
void EditorScreenTest::opensTheLastSheetInTheChosenFont() {
    Rig rig;
    BookConfig last = BookConfig::makeDefault(true);
    last.font = fontNamed(QStringLiteral("Font A"));
    last.text = QStringLiteral("Hello from A");
    // The subtext is derived from the text, so the sheet written to disk carries both together.
    last.subtextArray = splitIntoCharacters(last.text);
    // mkpath also succeeds when the folder already exists, so this holds whether or not
    // ensureFolders made it.
    QDir().mkpath(rig.core.documents());
    // The sheet is written where the screen's model looks for its last sheet, as the loaded text
    // below shows.
    QFile file(rig.core.documents() + QStringLiteral("/bookstate.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(last.toJson()).toJson());
    file.close();
    // Remembered offsets are keyed by the font name followed by "_x" or "_y".
    rig.core.preferences().setValue(QStringLiteral("Font B_x"), 12.0);
    rig.core.preferences().setValue(QStringLiteral("Font B_y"), 7.0);

    // The screen is built by hand instead of through rig.open, so its busy state can be seen
    // before loading ends.
    auto* screen =
        new FontDetailViewController(fontNamed(QStringLiteral("Font B")), rig.services, rig.editor);
    rig.stack->push(screen, false);
    // Busy until the stored sheet is there.
    QVERIFY(screen->indicator()->isAnimating());
    QVERIFY(!screen->contentPreviewView()->isVisible());
    // QTRY_VERIFY turns the event loop until the condition holds or QtTest's default timeout runs
    // out.
    QTRY_VERIFY(screen->isLoaded());
    QVERIFY(!screen->indicator()->isVisible());
    QVERIFY(screen->contentPreviewView()->isVisible());
    // This is a reference into the preview's config, so it must be read while the screen is still
    // alive.
    const BookConfig& shown = *screen->contentPreviewView()->bookconfig();
    QCOMPARE(shown.text, QStringLiteral("Hello from A"));
    // font.name is a std::optional<QString>, so the expected value is wrapped in an optional for
    // QCOMPARE.
    QCOMPARE(shown.font.name, std::optional<QString>(QStringLiteral("Font B")));
    QCOMPARE(shown.horizontalOffsetX, 12.0);
    QCOMPARE(shown.verticalOffsetY, 7.0);
    QCOMPARE(screen->titleLabel->text(), QStringLiteral("Font B"));
}

void EditorScreenTest::pinchAndCtrlWheelStepTheSize() {
    Rig rig;
    // Offsets of its own: the font opens as the sheet had it, not fitted.
    rig.core.preferences().setValue(QStringLiteral("Pinch_x"), 0.0);
    rig.core.preferences().setValue(QStringLiteral("Pinch_y"), 0.0);
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Pinch")));
    QVERIFY(screen);
    // Sets a known starting size. This edit is also the first history step, which the count of 2
    // below includes.
    screen->applyFromPanel(book_action::textSize{56});
    const double rowBefore = effectiveRowHeight(screen->viewModel()->bookConfig());
    ContentPreviewView* preview = screen->contentPreviewView();
    // pinchStarted opens one gesture, and each pinchChanged reports a scale. The loop records a
    // size only when it differs from the last one, so repeated ticks at the same size count once.
    Q_EMIT preview->pinchStarted();
    QList<double> sizes;
    for (int i = 0; i < 12; ++i) {
        Q_EMIT preview->pinchChanged(1.02);
        const double size = screen->viewModel()->bookConfig().fontSize;
        if (sizes.isEmpty() || sizes.last() != size) sizes << size;
    }
    // Twelve ticks of 1.02 move the size in whole points, 56 then 57 then 58: two steps up.
    QCOMPARE(sizes, (QList<double>{56, 57, 58}));
    // The rig's EasyImpact counts one light impact for each size step: two steps, two impacts.
    QCOMPARE(rig.impact.count(), 2);
    // Text and rows together: the rows were fitted to the new size.
    QVERIFY(effectiveRowHeight(screen->viewModel()->bookConfig()) > rowBefore);
    QCOMPARE(preview->bookconfig()->fontSize, 58.0);
    QCOMPARE(screen->editHistory()->count(), 2);  // the size set, then the whole pinch

    // The arguments are position, global position, no pixel delta, and an angle delta of 0,-240
    // (two wheel notches of 120 each, downward) with Ctrl held. The result checked below is 58 →
    // 56, one point per notch downward, and the whole wheel event makes one history step.
    QWheelEvent wheel(QPointF(50, 50), preview->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -240), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(preview->viewport(), &wheel);
    QCOMPARE(screen->viewModel()->bookConfig().fontSize, 56.0);
    QCOMPARE(screen->editHistory()->count(), 3);

    // A sheet fitted to its lines stays fitted, its rows growing with it.
    screen->applyFromPanel(book_action::fitToLines{measureLineFit(screen->viewModel()->bookConfig())});
    const BookConfig fitted = screen->viewModel()->bookConfig();
    Q_EMIT preview->pinchStarted();
    // One change event of 1.12 moves the size by exactly one point from the fitted size.
    Q_EMIT preview->pinchChanged(1.12);
    const BookConfig grown = screen->viewModel()->bookConfig();
    // The comparison uses a tolerance because the fitted size need not be a whole number.
    QVERIFY(std::abs(grown.fontSize - (fitted.fontSize + 1)) < 1e-6);
    QVERIFY(*grown.rowHeight > *fitted.rowHeight);
    QVERIFY(isFittedToLines(grown));

    // At 300 a pinch outward leaves the size unchanged. The test expects one heavy impact and no
    // added light one.
    screen->applyFromPanel(book_action::textSize{300});
    // The light count is taken after the size is set, so only impacts from the pinch are compared.
    const int light = rig.impact.count();
    Q_EMIT preview->pinchStarted();
    Q_EMIT preview->pinchChanged(1.2);
    QCOMPARE(screen->viewModel()->bookConfig().fontSize, 300.0);
    QCOMPARE(rig.impact.heavyCount(), 1);
    QCOMPARE(rig.impact.count(), light);
}

// Each row gives a window size and the cell width expected at that size.
void EditorScreenTest::sixTabsInTheirOrderAndSizes_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("itemWidth");
    QTest::newRow("tablet") << QSize(1194, 834) << 80;
    QTest::newRow("phone") << QSize(390, 844) << 71;  // 390 / 5.5
}

void EditorScreenTest::sixTabsInTheirOrderAndSizes() {
    QFETCH(QSize, window);
    QFETCH(int, itemWidth);
    Rig rig(window);
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Tabs")));
    QVERIFY(screen);
    QList<TabbarType> shown;
    for (DetailTabbarCell* cell : screen->tabbar()->cells()) {
        shown << cell->type();
        // A tolerance of one pixel lets 390 / 5.5 = 70.9 come out as either 70 or 71.
        QVERIFY(qAbs(cell->width() - itemWidth) <= 1);
        QCOMPARE(cell->height(), 56);
    }
    QCOMPARE(shown, (QList<TabbarType>{TabbarType::color, TabbarType::lineType, TabbarType::textSize,
                                       TabbarType::rowHeight, TabbarType::textOffset, TabbarType::unsymbol,
                                       TabbarType::worksheet}));
    // The tab bar is 68 high and pinned to the window's bottom edge across its full width, for
    // example y = 834 - 68 = 766 on the tablet.
    QCOMPARE(screen->tabbar()->geometry(), QRect(0, window.height() - 68, window.width(), 68));
}

void EditorScreenTest::punctuationChoice() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Marks")));
    QVERIFY(screen);
    // A text with commas, a semicolon and a full stop, so the rendered string shows whether
    // punctuation is kept.
    screen->applyFromPanel(book_action::updateContent{QStringLiteral("One, two; three.")});
    const BookConfig before = screen->viewModel()->bookConfig();

    // Showing punctuation while it is shown: nothing changes, the sheet is
    // still refreshed and the preference stays off.
    screen->tapItem(TabbarType::unsymbol, screen->tabbar()->cells().last());
    // rig.tap returns false when no alert is up or no action carries that title, so this also
    // checks that the alert offered the choice.
    QVERIFY(rig.tap(qtTrId("restore_symbol")));
    QVERIFY(screen->viewModel()->bookConfig() == before);
    QCOMPARE(dePunctuationPreference(rig.core.preferences()), false);
    // displayString is the renderer's laid-out text, so a comma there means punctuation is on the
    // sheet.
    QVERIFY(screen->contentPreviewView()->renderer()->layout().displayString.contains(QLatin1Char(',')));

    screen->tapItem(TabbarType::unsymbol, screen->tabbar()->cells().last());
    QVERIFY(rig.tap(qtTrId("unsymbol")));
    // The "unsymbol" choice sets the preference, and the rendered string loses its commas.
    QCOMPARE(dePunctuationPreference(rig.core.preferences()), true);
    QVERIFY(!screen->contentPreviewView()->renderer()->layout().displayString.contains(QLatin1Char(',')));

    // The choice is the user's, wherever it is made: the sheet on screen
    // follows the preference itself, not only this screen's own alert.
    setDePunctuationPreference(rig.core.preferences(), false);
    QVERIFY(screen->contentPreviewView()->renderer()->layout().displayString.contains(QLatin1Char(',')));
    // The config is unchanged and the history holds only the text edit: punctuation choices are
    // not steps.
    QVERIFY(screen->viewModel()->bookConfig() == before);
    QCOMPARE(screen->editHistory()->count(), 1);
}

void EditorScreenTest::fullScreenKeepsTheScreenAwake() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Full")));
    QVERIFY(screen);
    // A plain click on the preview's viewport enters full screen.
    QTest::mouseClick(screen->contentPreviewView()->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    QVERIFY(screen->isFullScreen());
    // Entering full screen asks the inhibitor to keep the screen awake.
    QVERIFY(rig.idle.isInhibited());
    // The bars slide away and the sheet takes the whole height.
    QTRY_VERIFY(screen->navBar->geometry().bottom() < 0);
    QTRY_COMPARE(screen->tabbar()->y(), screen->height());
    // The preview fills the whole 1194 x 834 window, the rig's default size.
    QTRY_COMPARE(screen->contentPreviewView()->geometry(), QRect(0, 0, 1194, 834));
    // No alert or panel is presented along the way.
    QVERIFY(rig.router.presentedChain().isEmpty());
    // Each toggleFullScreen call flips the state. This call leaves full screen and lets the screen
    // sleep again.
    screen->toggleFullScreen(false);
    QVERIFY(!rig.idle.isInhibited());
    // Outside full screen the preview sits below the 124-high top area and above the 68-high tab
    // bar: 834 - 124 - 68 = 642 high.
    QCOMPARE(screen->contentPreviewView()->geometry(), QRect(0, 124, 1194, 834 - 124 - 68));

    // Leaving the screen while full screen lets the screen sleep again.
    screen->toggleFullScreen(false);
    // The second flip goes back into full screen, so the inhibitor is held again.
    QVERIFY(rig.idle.isInhibited());
    // Deleting the screen while it is in full screen must release the inhibitor; CountingInhibitor
    // records that release.
    delete screen;
    QVERIFY(!rig.idle.isInhibited());
}

void EditorScreenTest::tabletPortraitShowsTheLandscapeSheetScaled() {
    QStringList landscapeLines;
    {
        // A scoped rig, destroyed at the end of the block. Each rig has its own temporary home, so
        // "Wide" opens for the first time in both rigs.
        Rig rig(QSize(1194, 834));
        FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Wide")));
        QVERIFY(screen);
        landscapeLines = screen->contentPreviewView()->renderer()->lineTexts();
    }
    Rig rig(QSize(834, 1194));
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Wide")));
    QVERIFY(screen);
    ContentPreviewView* preview = screen->contentPreviewView();
    // In portrait the preview is 834 wide and 1194 - 124 - 68 = 1002 high.
    QCOMPARE(preview->geometry(), QRect(0, 124, 834, 1194 - 124 - 68));
    // The sheet keeps the landscape width of 1194 and is shown scaled instead of re-laid out.
    QCOMPARE(preview->sheetWidth(), 1194.0);
    // The scale is the view width over the sheet width, 834 / 1194 ≈ 0.698.
    QCOMPARE(preview->scale(), 834.0 / 1194.0);
    // Identical line breaks prove the text was laid out for the landscape sheet.
    QCOMPARE(preview->renderer()->lineTexts(), landscapeLines);
}

void EditorScreenTest::practiceButtonAsksFirstThenChoosesAndLogs() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Practice")));
    QVERIFY(screen);
    QList<ModeType> opened;
    // Collects every mode the screen asks to practise, in order.
    QObject::connect(screen, &FontDetailViewController::practiceRequested,
                     [&opened](ModeType mode, const BookConfig&) { opened << mode; });

    screen->modeButton()->click();
    // On the first click the tip alert comes before the choice of mode.
    QVERIFY(rig.topAlert());
    QCOMPARE(rig.topAlert()->title(), qtTrId("warm_tip"));
    QVERIFY(rig.tap(qtTrId("start_writing")));
    // The choice alert appears only after the event loop turns, hence the QTRY.
    QTRY_VERIFY(rig.topAlert());
    QCOMPARE(rig.topAlert()->title(), qtTrId("choose_pra_way"));
    QVERIFY(rig.tap(qtTrId("copying")));
    // The "copying" action leads to ModeType::lm, and below "tracing" leads to ModeType::mh.
    QCOMPARE(opened, QList<ModeType>{ModeType::lm});

    // Only the very first tap brings the tip.
    screen->modeButton()->click();
    QTRY_VERIFY(rig.topAlert());
    QCOMPARE(rig.topAlert()->title(), qtTrId("choose_pra_way"));
    QVERIFY(rig.tap(qtTrId("tracing")));
    QCOMPARE(opened, (QList<ModeType>{ModeType::lm, ModeType::mh}));

    QStringList logged;
    // Flattens each logged event to "event:from", or to "event:mode" when it has no "from"
    // parameter.
    for (const QJsonObject& e : rig.events.events()) {
        const QJsonObject p = e.value("parameters").toObject();
        logged << e.value("event").toString() + QLatin1Char(':') +
                      (p.contains("from") ? p.value("from").toString() : p.value("mode").toString());
    }
    // Each practice run logs two events: the button's, with "from" set to preview, then the chosen
    // mode's, with its "mode" parameter.
    QCOMPARE(logged, (QStringList{"home_lm_click:preview", "lm_mode_click:systemLinmo",
                                  "home_lm_click:preview", "lm_mode_click:systemMiaohong"}));
}

void EditorScreenTest::textEditorHandsTheTextBack() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Text")));
    QVERIFY(screen);
    const QString before = screen->viewModel()->bookConfig().text;
    screen->openTextEditor();
    // The text editor is pushed onto the rig's navigation stack, not presented as an alert.
    auto* editor = qobject_cast<StringEditorViewController*>(rig.stack->topScreen());
    QVERIFY(editor);
    QCOMPARE(editor->editorView()->text(), screen->viewModel()->bookConfig().text);
    // One "Done", the one that applies: the bar over the text has none.
    int dones = 0;
    for (QAbstractButton* b : editor->findChildren<QAbstractButton*>())
        if (b->text() == qtTrId("done") || b->text() == qtTrId("pack_up")) ++dones;
    QCOMPARE(dones, 1);
    // With the text unchanged, done leaves the editor on top.
    editor->done();  // unchanged: stays
    QCOMPARE(rig.stack->topScreen(), editor);
    editor->editorView()->setText(QStringLiteral("A new text to practise"));
    editor->done();
    // The pop happens once the event loop turns, so the test waits for the screen to be on top
    // again.
    QTRY_COMPARE(rig.stack->topScreen(), static_cast<BaseViewController*>(screen));
    QCOMPARE(screen->viewModel()->bookConfig().text, QStringLiteral("A new text to practise"));
    QCOMPARE(screen->contentPreviewView()->bookconfig()->text, QStringLiteral("A new text to practise"));
    // One undo brings back the text from before the editor.
    screen->editHistory()->undo();
    QCOMPARE(screen->contentPreviewView()->bookconfig()->text, before);
    // Ctrl+Enter from the text applies it too.
    screen->openTextEditor();
    editor = qobject_cast<StringEditorViewController*>(rig.stack->topScreen());
    QVERIFY(editor);
    editor->editorView()->setText(QStringLiteral("Typed and sent with the keys"));
    editor->editorView()->textView()->setFocus();
    // Ctrl+Return in the text view does what done does: apply and return.
    QTest::keyClick(editor->editorView()->textView(), Qt::Key_Return, Qt::ControlModifier);
    QTRY_COMPARE(rig.stack->topScreen(), static_cast<BaseViewController*>(screen));
    QCOMPARE(screen->viewModel()->bookConfig().text, QStringLiteral("Typed and sent with the keys"));
}

// Whoever changes the sheet (a panel, undo, or the model itself), the
// preview shows it: it listens to the model instead of being told.
void EditorScreenTest::thePreviewFollowsTheModel() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Follow")));
    QVERIFY(screen);
    // Adding 7 makes the new size differ from the current one, whatever that is.
    const double size = screen->viewModel()->bookConfig().fontSize + 7;
    // The action is applied to the model itself, bypassing the screen's panel path.
    QVERIFY(screen->viewModel()->apply(book_action::textSize{size}));
    QCOMPARE(screen->contentPreviewView()->bookconfig()->fontSize, size);
    // The renderer holds its own config, and it must have taken the new size too.
    QCOMPARE(screen->contentPreviewView()->renderer()->config().fontSize, size);
    const QStringList shown = screen->contentPreviewView()->renderer()->lineTexts();
    // Setting the model's punctuation flag directly must also reach the rendered lines.
    screen->viewModel()->setDePunctuation(true);
    QVERIFY(screen->contentPreviewView()->renderer()->lineTexts() != shown);
}

void EditorScreenTest::textEditorKeepsLineBreaksAndTakesAnEmptyText() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Breaks")));
    QVERIFY(screen);
    const BookConfig before = screen->viewModel()->bookConfig();
    screen->openTextEditor();
    auto* editor = qobject_cast<StringEditorViewController*>(rig.stack->topScreen());
    QVERIFY(editor);
    editor->editorView()->setText(QStringLiteral("Roses are red\nViolets are blue"));
    // The box starts unchecked; the test checks it when it reopens the editor below.
    editor->editorView()->keepLineBreaksBox()->click();
    editor->done();
    QTRY_COMPARE(rig.stack->topScreen(), static_cast<BaseViewController*>(screen));
    const SheetRenderer* shown = screen->contentPreviewView()->renderer();
    QVERIFY(shown);
    QVERIFY(shown->config().keepLineBreaks);
    // The first rendered line is the first paragraph; it is trimmed because the line text may
    // carry spacing around the words.
    QCOMPARE(shown->lineTexts().first().trimmed(), QStringLiteral("Roses are red"));
    // The choice and the text are one step.
    screen->editHistory()->undo();
    // A single undo returns the whole config, text and flag together.
    QCOMPARE(screen->viewModel()->bookConfig(), before);
    // Redo restores the edit for the rest of the test.
    screen->editHistory()->redo();

    // Reopened, the editor shows the choice; cleared and confirmed, the
    // sheet is a page of empty rows.
    screen->openTextEditor();
    editor = qobject_cast<StringEditorViewController*>(rig.stack->topScreen());
    QVERIFY(editor);
    QVERIFY(editor->editorView()->keepLineBreaksBox()->isChecked());
    // The toolbar's clear button empties the text. The last right nav button, done, stays enabled
    // even for an empty text.
    editor->editorView()->toolBar()->clearButton()->click();
    QVERIFY(editor->rightNavButtons.last()->isEnabled());
    editor->done();
    QTRY_COMPARE(rig.stack->topScreen(), static_cast<BaseViewController*>(screen));
    QVERIFY(screen->viewModel()->bookConfig().text.isEmpty());
    shown = screen->contentPreviewView()->renderer();
    // An empty text still gives a page of rows, taller than five line advances.
    QVERIFY(shown->textContentHeight() > 5 * shown->layout().lineAdvance());
}

// A paste past a sheet's longest text goes nowhere and says why; the text
// and the sheet stay as they were.
void EditorScreenTest::textEditorRefusesAPasteTooLong() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Paste")));
    QVERIFY(screen);
    const QString before = screen->viewModel()->bookConfig().text;
    screen->openTextEditor();
    auto* editor = qobject_cast<StringEditorViewController*>(rig.stack->topScreen());
    QVERIFY(editor);
    // The clipboard holds exactly kMaxTextLength characters, and pasting them into the editor is
    // refused.
    QGuiApplication::clipboard()->setText(QString(TextLimits::kMaxTextLength, QLatin1Char('a')));
    editor->editorView()->textView()->paste();
    // The HUD shows the limit formatted with QLocale, so it follows the current locale's digit
    // grouping.
    QCOMPARE(rig.services.hud->text(),
             qtTrId("text_too_long").arg(QLocale().toString(TextLimits::kMaxTextLength)));
    QCOMPARE(editor->editorView()->text(), before);
    editor->done();
    // The text is unchanged, so done keeps the editor on top.
    QCOMPARE(rig.stack->topScreen(), editor);  // nothing changed: stays
    QCOMPARE(screen->viewModel()->bookConfig().text, before);
}

void EditorScreenTest::saveFavorAsksForANameAndKeepsTheText() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Liked")));
    QVERIFY(screen);
    screen->openTextEditor();
    auto* editor = qobject_cast<StringEditorViewController*>(rig.stack->topScreen());
    QVERIFY(editor);
    editor->editorView()->setText(QStringLiteral("Roses are red, violets are blue"));
    const qsizetype before = rig.core.likedTexts().list().size();

    // Opens the name prompt and takes the text as it is at this moment.
    editor->saveFavor();
    QVERIFY(editor->namePrompt());
    // What is saved is the text when the prompt opened.
    editor->editorView()->setText(QStringLiteral("changed meanwhile"));
    // The app's own alert, the name field focused: typing goes to it.
    QVERIFY(editor->namePrompt()->textField());
    QTRY_VERIFY(editor->namePrompt()->textField()->hasFocus());
    // Return with an empty name shows the "name_no_empty" HUD message and saves nothing.
    QTest::keyClick(editor->namePrompt()->textField(), Qt::Key_Return);
    QCOMPARE(rig.services.hud->text(), qtTrId("name_no_empty"));
    QCOMPARE(rig.core.likedTexts().list().size(), before);

    editor->editorView()->setText(QStringLiteral("Roses are red, violets are blue"));
    // A second try, with the same text and the same later change.
    editor->saveFavor();
    editor->editorView()->setText(QStringLiteral("changed meanwhile"));
    QTRY_VERIFY(editor->namePrompt()->textField()->hasFocus());
    // Types the name into the focused field, then confirms with Return.
    QTest::keyClicks(editor->namePrompt()->textField(), QStringLiteral("Roses"));
    QTest::keyClick(editor->namePrompt()->textField(), Qt::Key_Return);
    QCOMPARE(rig.services.hud->state(), Hud::State::success);
    QCOMPARE(rig.core.likedTexts().list().size(), before + 1);
    // The new entry comes first in the list.
    const Content saved = rig.core.likedTexts().list().first();
    QCOMPARE(saved.title, QStringLiteral("Roses"));
    QCOMPARE(saved.content, QStringLiteral("Roses are red, violets are blue"));
    // The detail here is only the opening "Roses are red", not the whole text.
    QCOMPARE(saved.detail, std::optional<QString>(QStringLiteral("Roses are red")));

    // An empty text offers nothing to save, but "done" takes it: a sheet
    // of empty rows.
    editor->editorView()->clear();
    // With an empty text the first right nav button, save, is off and the last, done, is on.
    QVERIFY(!editor->rightNavButtons.first()->isEnabled());
    QVERIFY(editor->rightNavButtons.last()->isEnabled());
}

void EditorScreenTest::pdfExportSharesTheFile() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Shared")));
    QVERIFY(screen);
    // The path comes from the tmp folder and the font name. It is removed first, so finding the
    // file later proves this export wrote it.
    const QString path = SheetExporter::pdfPathFor(rig.core.paths().tmp(), QStringLiteral("Shared"));
    QFile::remove(path);
    screen->exportPDF();
    // The HUD is busy as soon as the call returns, so the export goes on after exportPDF has
    // returned.
    QCOMPARE(rig.services.hud->state(), Hud::State::busy);
    // The share dialog appearing is the sign the export has ended; the generous 30 s covers slow
    // machines.
    QTRY_VERIFY_WITH_TIMEOUT(screen->shareDialog(), 30000);
    QVERIFY(QFile::exists(path));
    QCOMPARE(screen->shareDialog()->file(), path);
    QCOMPARE(rig.services.hud->state(), Hud::State::hidden);
    // Closes the dialog so the rig tears down cleanly.
    screen->shareDialog()->reject();
}

// An image beyond the pixel budget is refused at once with its own
// message, which points to the PDF; nothing reaches the pictures.
void EditorScreenTest::anImageTooLargeSaysToExportAPdf() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Long")));
    QVERIFY(screen);
    QString text;
    while (text.size() < 500000) text += QStringLiteral("Practice makes perfect. ");
    screen->applyFromPanel(book_action::updateContent{text.left(500000)});
    // Granting access up front skips the consent alert, so the size check is what the export
    // reaches.
    rig.photos.setAuthorization(PhotoAlbum::Authorization::granted);
    screen->exportImage();
    // Waits for the task to stop before reading its outcome.
    QTRY_VERIFY_WITH_TIMEOUT(!screen->exportTask()->isRunning(), 30000);
    QCOMPARE(rig.services.hud->state(), Hud::State::error);
    QCOMPARE(rig.services.hud->text(), qtTrId("image_too_large"));
    // Nothing was written into the pictures folder.
    QVERIFY(QDir(rig.photos.folder()).entryList(QDir::Files).isEmpty());
}

void EditorScreenTest::pdfExportFailureLeavesThePreviewWhole() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Blocked")));
    QVERIFY(screen);
    // A folder where the PDF should go: the file cannot be written.
    const QString path = SheetExporter::pdfPathFor(rig.core.paths().tmp(), QStringLiteral("Blocked"));
    QFile::remove(path);
    // A folder at the PDF's own path makes opening that path as a file fail.
    QVERIFY(QDir().mkpath(path));
    const BookConfig before = screen->viewModel()->bookConfig();
    screen->exportPDF();
    QTRY_VERIFY_WITH_TIMEOUT(!screen->exportTask()->isRunning(), 30000);
    QCOMPARE(rig.services.hud->state(), Hud::State::error);
    QCOMPARE(rig.services.hud->text(), qtTrId("export_failed"));
    QVERIFY(!screen->shareDialog());
    ContentPreviewView* preview = screen->contentPreviewView();
    QVERIFY(preview->isVisible());
    QVERIFY(!preview->isTextHidden());
    // After a failed export the preview is visible, its text is not hidden, and its config is
    // unchanged.
    QVERIFY(*preview->bookconfig() == before);
    // Removes the blocking folder, so it does not stay behind in tmp.
    QDir(path).removeRecursively();
}

void EditorScreenTest::imageExportAsksConsentOnce() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Picture")));
    QVERIFY(screen);
    const QDir pictures(rig.photos.folder());

    // Refused: the refusal alert and "save_failed", nothing saved.
    screen->exportImage();
    QVERIFY(rig.topAlert());
    QCOMPARE(rig.topAlert()->title(), qtTrId("photo_consent_title"));
    // Denying sets the album's authorization to denied.
    QVERIFY(rig.tap(qtTrId("deny")));
    QCOMPARE(rig.photos.authorization(), PhotoAlbum::Authorization::denied);
    // The refusal alert follows, and the HUD shows the "save_failed" message.
    QTRY_VERIFY(rig.topAlert());
    QCOMPARE(rig.topAlert()->message(), qtTrId("refuse_message"));
    QCOMPARE(rig.services.hud->text(), qtTrId("save_failed"));
    QVERIFY(pictures.entryList(QDir::Files).isEmpty());

    // "open" leads to the consent again; granted, the image is saved.
    QVERIFY(rig.tap(qtTrId("open")));
    QTRY_VERIFY(rig.topAlert());
    QVERIFY(rig.tap(qtTrId("allow")));
    // Reports come back queued: connected now, every one is seen, each
    // after the editor has shown it.
    QStringList busyTexts;
    // The task already exists once "allow" is tapped, so the connection made here sees all of its
    // progress reports.
    QVERIFY(screen->exportTask());
    QObject::connect(screen->exportTask(), &SheetExportTask::progress,
                     [&] { busyTexts << rig.services.hud->text(); });
    QTRY_VERIFY_WITH_TIMEOUT(rig.services.hud->text() == qtTrId("save_photo_success"), 30000);
    QVERIFY(!busyTexts.isEmpty());
    // The busy display counted the image's strips up to the end.
    QVERIFY2(busyTexts.last().endsWith(QLatin1String("100 %")), qPrintable(busyTexts.join(" | ")));
    QCOMPARE(rig.photos.authorization(), PhotoAlbum::Authorization::granted);
    QCOMPARE(pictures.entryList(QDir::Files).size(), 1);
    // A saved image gives one heavy impact.
    QCOMPARE(rig.impact.heavyCount(), 1);

    // Granted once: no more questions.
    screen->exportImage();
    // With access granted, a second export shows no alert and saves a second file.
    QVERIFY(!rig.topAlert());
    QTRY_VERIFY_WITH_TIMEOUT(pictures.entryList(QDir::Files).size() == 2, 30000);
}

void EditorScreenTest::tabsOpenTheirPanelsAndApplyTheReports_data() {
    QTest::addColumn<TabbarType>("tab");
    QTest::addColumn<bool>("colorSheet");
    QTest::addColumn<PanelStart>("start");
    QTest::addColumn<PanelReport>("report");
    QTest::addColumn<ExpectedAction>("expected");

    QTest::newRow("lineType")
        << TabbarType::lineType << false << PanelStart([](QWidget* p, const BookConfig& c) {
               auto* panel = qobject_cast<LineTypeViewController*>(p);
               return panel && panel->lineType() == c.lineType;
           })
        << PanelReport([](QWidget* p) {
               Q_EMIT qobject_cast<LineTypeViewController*>(p)->onTapType(LineType::esGexian);
           })
        << ExpectedAction([](const BookConfig&) { return book_action::lineType{LineType::esGexian}; });
    // Only the text colour carries an opacity into its action, here 0.4. Line and background pass
    // 1, and their actions take the hex alone.
    colorRow("textColor", 0, 0.4, [](const BookConfig&) {
        return book_action::textColor{QStringLiteral("3366CC"), 0.4};
    });
    colorRow("lineColor", 1, 1,
             [](const BookConfig&) { return book_action::lineColor{QStringLiteral("3366CC")}; });
    colorRow("background", 2, 1,
             [](const BookConfig&) { return book_action::backgroundColor{QStringLiteral("3366CC")}; });
    // The text size panel is checked as TextSizeViewController but reports through its
    // RulerPanelViewController base, with 131 as a finished slide.
    QTest::newRow("textSize") << TabbarType::textSize << false
                              << PanelStart([](QWidget* p, const BookConfig& c) {
                                     auto* panel = qobject_cast<TextSizeViewController*>(p);
                                     return panel && panel->fontSize() == c.fontSize;
                                 })
                              << PanelReport([](QWidget* p) {
                                     // sliderCompletion is the signal a ruler emits when a slide
                                     // is done.
                                     Q_EMIT qobject_cast<RulerPanelViewController*>(p)->sliderCompletion(131);
                                 })
                              << ExpectedAction([](const BookConfig&) { return book_action::textSize{131}; });
    // The row height panel reports through the same ruler signal, here with 64.
    QTest::newRow("rowHeight") << TabbarType::rowHeight << false
                               << PanelStart([](QWidget* p, const BookConfig& c) {
                                      auto* panel = qobject_cast<TextRowHeightViewController*>(p);
                                      return panel && panel->fontSize() == c.fontSize;
                                  })
                               << PanelReport([](QWidget* p) {
                                      Q_EMIT qobject_cast<RulerPanelViewController*>(p)->sliderCompletion(64);
                                  })
                               << ExpectedAction(
                                      [](const BookConfig&) { return book_action::rowHeight{64}; });
    // One start check is shared by the offset and the fit rows, since both open the same panel.
    const PanelStart offsetStart = [](QWidget* p, const BookConfig& c) {
        auto* panel = qobject_cast<TextAdjustViewController*>(p);
        return panel && panel->offset() == QPointF(c.horizontalOffsetX, c.verticalOffsetY);
    };
    QTest::newRow("textOffset") << TabbarType::textOffset << false << offsetStart
                                << PanelReport([](QWidget* p) {
                                       auto* panel = qobject_cast<TextAdjustViewController*>(p);
                                       panel->xStepper()->setValue(-12);
                                       panel->yStepper()->setValue(9);
                                       // Sets both steppers, then reports them together, which
                                       // gives one textAdjust with both values, -12 and 9.
                                       panel->valueDidChangeAction();
                                   })
                                << ExpectedAction([](const BookConfig&) {
                                       return book_action::textAdjust{QPointF(-12, 9)};
                                   });
    QTest::newRow("fit to lines") << TabbarType::textOffset << false << offsetStart
                                  << PanelReport([](QWidget* p) {
                                         qobject_cast<TextAdjustViewController*>(p)->fitButton()->click();
                                     })
                                  << ExpectedAction([](const BookConfig& before) {
                                         // The fit's expected action is measured from the sheet
                                         // before the click, so it matches whatever that sheet is.
                                         return book_action::fitToLines{measureLineFit(before)};
                                     });
    // A click on "Page" fills the page; the rest of the worksheet stays.
    QTest::newRow("worksheet")
        << TabbarType::worksheet << false << PanelStart([](QWidget* p, const BookConfig& c) {
               auto* panel = qobject_cast<WorksheetViewController*>(p);
               return panel && panel->worksheet() == c.worksheet;
           })
        << PanelReport(
               [](QWidget* p) { qobject_cast<WorksheetViewController*>(p)->fillGroup()->button(2)->click(); })
        << ExpectedAction([](const BookConfig& before) {
               // Only the fill changes; every other worksheet field is copied from the sheet
               // before.
               Worksheet w = before.worksheet;
               w.fill = Worksheet::Fill::page;
               return book_action::worksheet{w};
           });
}

void EditorScreenTest::tabsOpenTheirPanelsAndApplyTheReports() {
    QFETCH(TabbarType, tab);
    QFETCH(bool, colorSheet);
    QFETCH(PanelStart, start);
    QFETCH(PanelReport, report);
    QFETCH(ExpectedAction, expected);

    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Panels")));
    QVERIFY(screen);
    // Away from the defaults, so a panel opening at a default shows.
    screen->applyFromPanel(book_action::lineType{LineType::liuxian});
    screen->applyFromPanel(book_action::textColor{QStringLiteral("224466"), 0.6});
    screen->applyFromPanel(book_action::lineColor{QStringLiteral("00AA55")});
    screen->applyFromPanel(book_action::backgroundColor{QStringLiteral("FFF4E0")});
    screen->applyFromPanel(book_action::textSize{77});
    screen->applyFromPanel(book_action::textAdjust{QPointF(5, -3)});
    const BookConfig before = screen->viewModel()->bookConfig();

    // The cell is null here; the tab type alone decides which panel opens.
    screen->tapItem(tab, nullptr);
    QPointer<QWidget> panel = screen->panels()->presentedPanel();
    QVERIFY(panel);
    QVERIFY(start(panel, before));
    // The colour panel has its own sheet; every other panel shares one.
    BottomSheetPresentationController* sheet =
        colorSheet ? screen->panels()->colorPopupPresenter() : screen->panels()->lineTypePopupPresenter();
    QVERIFY(sheet->bottomSheetView());
    QCOMPARE(sheet->presentedWidget(), panel.data());
    // Each sheet has a single content height, kSheetHeight.
    QCOMPARE(sheet->parameters().contentHeights, QList<double>{SettingPanelPresenter::kSheetHeight});
    // The panel lives in the screen's own window, not in a separate top-level window.
    QVERIFY(panel->window() == screen->window());

    report(panel);
    const BookConfig after = screen->viewModel()->bookConfig();
    QVERIFY(after != before);
    // The report's effect must equal exactly one reducer action applied to the sheet before.
    QVERIFY(after == reduce(expected(before), before));
    // The sheet on screen is the changed one.
    QVERIFY(screen->contentPreviewView()->bookconfig() == after);
    // Reports keep coming while the panel stays up.
    QCOMPARE(screen->panels()->presentedPanel(), panel.data());
    // After a fit the steppers go on from the fitted offset.
    if (auto* offsetPanel = qobject_cast<TextAdjustViewController*>(panel.data())) {
        // The panel clamps offsets to ±100. For example, a fitted x of 130 shows as 100, while -12
        // shows as -12.
        QCOMPARE(offsetPanel->offset().x(), qBound(-100.0, after.horizontalOffsetX, 100.0));
        QCOMPARE(offsetPanel->offset().y(), qBound(-100.0, after.verticalOffsetY, 100.0));
    }
    // Every report is one step back.
    screen->editHistory()->undo();
    QVERIFY(screen->viewModel()->bookConfig() == before);
}

void EditorScreenTest::panelReportAfterTheEditorIsGoneIsIgnored() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Gone")));
    QVERIFY(screen);
    const LineType stored = screen->viewModel()->bookConfig().lineType;
    // The stored type must differ from the one reported, or the final check would prove nothing.
    QVERIFY(stored != LineType::esGexian);
    screen->tapItem(TabbarType::lineType, nullptr);
    QPointer<LineTypeViewController> panel =
        qobject_cast<LineTypeViewController*>(screen->panels()->presentedPanel());
    QVERIFY(panel);

    // Deletes the editor while its panel is still presented.
    delete screen;
    // The sheet goes with the editor, but not before the panel could still speak.
    QVERIFY(panel);
    // This report comes after the editor is gone and must not reach the sheet.
    Q_EMIT panel->onTapType(LineType::esGexian);
    // The panel is destroyed later, once the event loop turns.
    QTRY_VERIFY(!panel);

    // The same font in the same rig reads the same state file, which must still hold the stored
    // line type.
    FontDetailViewController* again = rig.open(fontNamed(QStringLiteral("Gone")));
    QVERIFY(again);
    QCOMPARE(again->viewModel()->bookConfig().lineType, stored);
}

void EditorScreenTest::fullScreenDismissesThePanel() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Full")));
    QVERIFY(screen);
    screen->tapItem(TabbarType::textSize, nullptr);
    QPointer<QWidget> panel = screen->panels()->presentedPanel();
    QVERIFY(panel);
    // The screen starts outside full screen, so this call enters it.
    screen->toggleFullScreen(false);
    QVERIFY(screen->isFullScreen());
    // Entering full screen dismisses the presented panel.
    QTRY_VERIFY(!panel);
    QVERIFY(!screen->panels()->presentedPanel());
}

void EditorScreenTest::undoTakesBackAWholeRulerDrag() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Undo")));
    QVERIFY(screen);
    SheetEditHistory* history = screen->editHistory();
    // A known size, 56, and the first history step.
    screen->applyFromPanel(book_action::textSize{56});
    const BookConfig start = screen->viewModel()->bookConfig();
    QCOMPARE(history->count(), 1);

    screen->tapItem(TabbarType::textSize, nullptr);
    auto* panel = qobject_cast<RulerPanelViewController*>(screen->panels()->presentedPanel());
    QVERIFY(panel);
    ScrollDegreeSliderView* ruler = panel->degreeSliderView();
    QTRY_COMPARE(ruler->offset(), 576.0);  // 56 under the marker
    QSignalSpy reports(panel, &RulerPanelViewController::sliderCompletion);
    // Moving 36 px to the left raises the size by 3, and the second drag moves 24 px for 2: 12 px
    // per point in both.
    dragRuler(ruler, -36, 6);  // 56 → 59, a report per tick
    QVERIFY(!ruler->draging());
    // The panel reports on each tick, yet the history counts the whole drag as a single step.
    QVERIFY(reports.size() >= 3);
    QCOMPARE(screen->viewModel()->bookConfig().fontSize, 59.0);
    QCOMPARE(history->count(), 2);
    const BookConfig firstDrag = screen->viewModel()->bookConfig();
    dragRuler(ruler, -24, 4);  // a second drag: a second step
    QCOMPARE(screen->viewModel()->bookConfig().fontSize, 61.0);
    QCOMPARE(history->count(), 3);
    // A drag that comes back to where it began leaves no step.
    const double y = ScrollDegreeSliderView::kStripTop + 30, x0 = ruler->width() / 2.0;
    quint64 t = kDragStartMs;
    sendMouse(ruler, QEvent::MouseButtonPress, {x0, y}, t);
    // The moves are -12, -24, -12, 0: up one point, up two, back to one, then home. The size at
    // the end is still 61.
    for (double dx : {-12.0, -24.0, -12.0, 0.0}) sendMouse(ruler, QEvent::MouseMove, {x0 + dx, y}, t += 10);
    QCOMPARE(screen->viewModel()->bookConfig().fontSize, 61.0);
    // The release comes kHoldMs after the last move.
    sendMouse(ruler, QEvent::MouseButtonRelease, {x0, y}, t += kHoldMs);
    QVERIFY(!ruler->draging());
    // The net change is zero, so the history count stays at 3.
    QCOMPARE(history->count(), 3);

    history->undo();
    QCOMPARE(screen->viewModel()->bookConfig(), firstDrag);
    // The panel showed the value from before: it went.
    QTRY_VERIFY(!screen->panels()->presentedPanel());
    history->undo();
    QCOMPARE(screen->viewModel()->bookConfig(), start);
    QVERIFY(*screen->contentPreviewView()->bookconfig() == start);
    // Undo also reaches the state file: the stored sheet matches the undone one.
    QCOMPARE(storedSheet(screen), start);
    history->redo();
    QCOMPARE(screen->viewModel()->bookConfig(), firstDrag);
    QVERIFY(*screen->contentPreviewView()->bookconfig() == firstDrag);
    QCOMPARE(storedSheet(screen), firstDrag);
    // An edit after an undo starts its own step and drops what was ahead.
    screen->applyFromPanel(book_action::lineType{LineType::esGexian});
    // An edit after an undo clears the redo branch.
    QVERIFY(!history->canRedo());
    // Undoing that edit goes back to the first drag, not to the dropped second one.
    history->undo();
    QCOMPARE(screen->viewModel()->bookConfig(), firstDrag);
}

void EditorScreenTest::undoTakesBackAWholeStepperHoldButNotTheRememberedOffsets() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Hold")));
    QVERIFY(screen);
    // Opened for the first time, the font stood its letters on the lines.
    const double opened = screen->viewModel()->bookConfig().horizontalOffsetX;
    SheetEditHistory* history = screen->editHistory();
    Preferences& prefs = rig.core.preferences();
    screen->tapItem(TabbarType::textOffset, nullptr);
    auto* panel = qobject_cast<TextAdjustViewController*>(screen->panels()->presentedPanel());
    QVERIFY(panel);
    StepperView* x = panel->xStepper();
    // The press lands three quarters of the way across the x stepper, on its plus half.
    const QPoint plus(x->width() * 3 / 4, x->height() / 2);
    sendMouse(x, QEvent::MouseButtonPress, plus);
    // Holding the press repeats the step until the offset reaches at least 3, or 3 s pass.
    QVERIFY(QTest::qWaitFor([&] { return screen->viewModel()->bookConfig().horizontalOffsetX >= 3; }, 3000));
    sendMouse(x, QEvent::MouseButtonRelease, plus);
    const double held = screen->viewModel()->bookConfig().horizontalOffsetX;
    // The whole hold is one history step.
    QCOMPARE(history->count(), 1);
    // Two taps, two steps.
    for (int i = 0; i < 2; ++i) {
        sendMouse(x, QEvent::MouseButtonPress, plus);
        sendMouse(x, QEvent::MouseButtonRelease, plus);
    }
    QCOMPARE(history->count(), 3);
    // Each tap adds 1, so two taps give held + 2.
    QCOMPARE(screen->viewModel()->bookConfig().horizontalOffsetX, held + 2);
    // The remembered offset follows the last value set by hand.
    QCOMPARE(prefs.value(QStringLiteral("Hold_x")).toDouble(), held + 2);

    history->undo();
    history->undo();
    QCOMPARE(screen->viewModel()->bookConfig().horizontalOffsetX, held);
    // The third undo goes back past the hold to the opened offset.
    history->undo();
    QCOMPARE(screen->viewModel()->bookConfig().horizontalOffsetX, opened);
    // What the font remembers is the last offset set by hand, whichever way
    // the history is walked.
    QCOMPARE(prefs.value(QStringLiteral("Hold_x")).toDouble(), held + 2);
    // Overwrites the remembered value and spies on Preferences::changed, so a write during redo
    // would show.
    prefs.setValue(QStringLiteral("Hold_x"), 42.0);
    QSignalSpy written(&prefs, &Preferences::changed);
    history->redo();
    QCOMPARE(screen->viewModel()->bookConfig().horizontalOffsetX, held);
    // The redo neither writes nor emits on the preferences: 42 stays.
    QCOMPARE(written.count(), 0);
    QCOMPARE(prefs.value(QStringLiteral("Hold_x")).toDouble(), 42.0);
}

void EditorScreenTest::historyStartsAtTheLoadedSheet() {
    Rig rig;
    BookConfig last = BookConfig::makeDefault(true);
    last.font = fontNamed(QStringLiteral("Font A"));
    // A distinct line colour that can only come from the stored sheet.
    last.lineColorHex = QStringLiteral("123456");
    QDir().mkpath(rig.core.documents());
    QFile file(rig.core.documents() + QStringLiteral("/bookstate.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(last.toJson()).toJson());
    file.close();

    auto* screen =
        new FontDetailViewController(fontNamed(QStringLiteral("Font B")), rig.services, rig.editor);
    rig.stack->push(screen, false);
    // An edit before the stored sheet arrives is not a step to go back to.
    screen->applyFromPanel(book_action::lineType{LineType::esGexian});
    // Before loading, the edit counts as a step.
    QCOMPARE(screen->editHistory()->count(), 1);
    QTRY_VERIFY(screen->isLoaded());
    // The load resets the history to zero.
    QCOMPARE(screen->editHistory()->count(), 0);
    // Nor is the font the screen opened with.
    QCOMPARE(screen->viewModel()->bookConfig().font.name, std::optional<QString>(QStringLiteral("Font B")));
    // With an empty history, undo changes nothing: font B and the stored line colour both stay.
    screen->editHistory()->undo();
    QCOMPARE(screen->viewModel()->bookConfig().font.name, std::optional<QString>(QStringLiteral("Font B")));
    QCOMPARE(screen->viewModel()->bookConfig().lineColorHex, QStringLiteral("123456"));
}

// The history hears the model, not the screen's controls: an edit made on
// the model itself is a step, the ticks of one kind fold until the gesture
// ends, and walking back and forth adds none.
void EditorScreenTest::historyFollowsTheModelWhoeverEdits() {
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Model")));
    QVERIFY(screen);
    FontDetailViewModel* model = screen->viewModel();
    SheetEditHistory* history = screen->editHistory();
    const BookConfig start = model->bookConfig();
    // Two size edits with no gesture end in between fold into one step.
    QVERIFY(model->apply(book_action::textSize{60}));
    QVERIFY(model->apply(book_action::textSize{62}));
    QCOMPARE(history->count(), 1);
    // endGesture closes the fold, so the text edit that follows is a step of its own.
    history->endGesture();
    QVERIFY(model->applyText(QStringLiteral("first\nsecond"), true));
    QCOMPARE(history->count(), 2);
    const BookConfig edited = model->bookConfig();

    history->undo();
    QCOMPARE(model->bookConfig().text, start.text);
    // The first undo takes back only the text; the size is still 62.
    QCOMPARE(model->bookConfig().fontSize, 62.0);
    history->undo();
    // The second undo reaches the starting sheet, and the preview follows.
    QCOMPARE(model->bookConfig(), start);
    QVERIFY(*screen->contentPreviewView()->bookconfig() == start);
    history->redo();
    history->redo();
    QCOMPARE(model->bookConfig(), edited);
    // Walking back and forth adds no steps: the count stays at 2 and nothing is left to redo.
    QCOMPARE(history->count(), 2);
    QVERIFY(!history->canRedo());
}

void EditorScreenTest::undoRedoFromTheBarAndTheKeys() {
    {
        Rig phone(QSize(390, 844));
        FontDetailViewController* screen = phone.open(fontNamed(QStringLiteral("Phone")));
        QVERIFY(screen);
        // On a phone-size window there are no undo or redo buttons, only three others.
        QVERIFY(!screen->rightNavButton(NavbarItem::undo()));
        QVERIFY(!screen->rightNavButton(NavbarItem::redo()));
        QCOMPARE(screen->rightNavButtons.size(), 3);
    }
    Rig rig;
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Bar")));
    QVERIFY(screen);
    QToolButton* undo = screen->rightNavButton(NavbarItem::undo());
    QToolButton* redo = screen->rightNavButton(NavbarItem::redo());
    QVERIFY(undo && redo);
    // Both buttons start disabled, since the history is empty after loading.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    const BookConfig start = screen->viewModel()->bookConfig();
    screen->applyFromPanel(book_action::lineColor{QStringLiteral("00AA55")});
    const BookConfig edited = screen->viewModel()->bookConfig();
    QVERIFY(undo->isEnabled());
    undo->click();
    QCOMPARE(screen->viewModel()->bookConfig(), start);
    // After the undo only redo is enabled.
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    redo->click();
    QCOMPARE(screen->viewModel()->bookConfig(), edited);

    // The window must be active for the key shortcuts to reach the preview.
    rig.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    screen->contentPreviewView()->setFocus();
    // Ctrl+Z undoes and Ctrl+Shift+Z redoes, with focus on the preview.
    QTest::keyClick(screen->contentPreviewView(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(screen->viewModel()->bookConfig(), start);
    QTest::keyClick(screen->contentPreviewView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(screen->viewModel()->bookConfig(), edited);
}

COPYBOOK_UI_TEST_MAIN(EditorScreenTest)
#include "EditorScreenTest.moc"

// Clicked and dragged with the mouse through the window, as the user does:
// a swatch, then the opacity slider. The sheet under them must not take
// either for a drag of its own, nor hold on to a press it never saw end.
void EditorScreenTest::colourSheetStaysAfterASwatchThenASliderDrag_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("grip");  // where along the slider the drag starts
    // A grip of 1.0 presses 14 px in from the slider's right end; 0.5 presses halfway between the
    // two 14 px margins.
    QTest::newRow("tablet, on the handle") << QSize(1194, 834) << 1.0;
    QTest::newRow("tablet, on the groove") << QSize(1194, 834) << 0.5;
    QTest::newRow("phone, on the handle") << QSize(390, 844) << 1.0;
    QTest::newRow("phone, on the groove") << QSize(390, 844) << 0.5;
}

void EditorScreenTest::colourSheetStaysAfterASwatchThenASliderDrag() {
    QFETCH(QSize, size);
    QFETCH(double, grip);
    Rig rig(size);
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Swatch drag")));
    QVERIFY(screen);
    // Opens the colour tab from its first cell.
    screen->tapItem(TabbarType::color, screen->tabbar()->cells().value(0));
    auto* colors = qobject_cast<ColorPopupContainerViewController*>(screen->panels()->presentedPanel());
    QVERIFY(colors);
    BottomSheetView* sheet = nullptr;
    // Walks up the parents from the panel to the bottom sheet that holds it.
    for (QWidget* w = colors; w && !sheet; w = w->parentWidget()) sheet = qobject_cast<BottomSheetView*>(w);
    QVERIFY(sheet);
    // The resting offset is the first target, or -1 when the sheet has none.
    const double resting = sheet->targetOffsets().value(0, -1);
    QTRY_COMPARE(sheet->offset(), resting);
    QWindow* window = rig.window.windowHandle();
    QVERIFY(window);
    // Maps a widget's local point into window coordinates, because every event below goes through
    // the QWindow, as real input does.
    const auto at = [&](QWidget* w, QPoint local) { return w->mapTo(&rig.window, local); };

    auto* swatches = colors->page(0)->colorListVc()->collectionView()->findChild<ColorSwatchesView*>();
    QVERIFY(swatches);
    QSignalSpy clicked(swatches, &ColorSwatchesView::swatchClicked);
    // A point one swatch-height's half down and 60 px past that across the swatch strip.
    const QPoint swatch = at(swatches, QPoint(swatches->height() / 2 + 60, swatches->height() / 2));
    // A tap: the scroller holds the press back and replays it at the release.
    QTest::mousePress(window, Qt::LeftButton, {}, swatch);
    // The release comes 80 ms after the press.
    QTest::mouseRelease(window, Qt::LeftButton, {}, swatch, 80);
    // Exactly one click, so the replayed press did not count twice.
    QCOMPARE(clicked.size(), 1);

    QSlider* slider = colors->page(0)->opacitySlider();
    QVERIFY(slider && slider->isVisible());
    const int before = slider->value();
    // For a slider 228 wide, a grip of 1.0 gives x = 200 + 14 = 214, and 0.5 gives 100 + 14 = 114.
    QPoint p = at(slider, QPoint(int((slider->width() - 28) * grip) + 14, slider->height() / 2));
    // A 200 ms pause before the press keeps it from joining the earlier release as a double click.
    QTest::mousePress(window, Qt::LeftButton, {}, p, 200);
    for (int i = 0; i < 12; ++i) {
        // Twelve moves shift the pointer 180 px left and 72 px down in total.
        p += QPoint(-15, 6);  // leftwards, and drifting down as a hand does
        QTest::mouseMove(window, p, 16);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, p, 16);
    // A press on the handle must lower the value. On the groove the value check is waived and only
    // the sheet is checked.
    QVERIFY(slider->value() < before || grip < 1);
    // The downward drift did not move the sheet, or it has sprung back to rest.
    QTRY_COMPARE(sheet->offset(), resting);
    // Nothing is left pressed: moving the mouse afterwards leaves the sheet be.
    for (int i = 0; i < 6; ++i) {
        // These moves go 120 px further down with no button held.
        p += QPoint(0, 20);
        QTest::mouseMove(window, p, 16);
    }
    QCOMPARE(sheet->offset(), resting);
    QVERIFY(!sheet->springAnimator().isRunning());  // and nothing to move it later
}

// On a phone the settings bar scrolls: each tab can be brought whole into
// sight by the keyboard and by the chevron that shows there are more.
void EditorScreenTest::everySettingsTabCanBeBroughtIntoSight() {
    Rig rig(QSize(390, 844));
    FontDetailViewController* screen = rig.open(fontNamed(QStringLiteral("Phone bar")));
    QVERIFY(screen);
    DetailTabbar* bar = screen->tabbar();
    // A cell counts as whole when its rectangle, mapped into the bar, lies inside the bar's clear
    // area.
    const auto whole = [bar](QWidget* cell) {
        const QRect shown(cell->mapTo(bar, QPoint(0, 0)), cell->size());
        return bar->clearArea().contains(shown);
    };
    // At the start the last cell is cut off: the next chevron shows and the previous one does not.
    QVERIFY(!whole(bar->cells().last()));
    QVERIFY(bar->nextButton()->isVisible());
    QVERIFY(!bar->previousButton()->isVisible());
    for (DetailTabbarCell* cell : bar->cells()) {
        // Focus by Tab must scroll each cell fully into view. The failure message names the cell.
        cell->setFocus(Qt::TabFocusReason);
        QVERIFY2(whole(cell), qPrintable(cell->text()));
    }
    while (bar->previousButton()->isVisible()) bar->previousButton()->click();
    QVERIFY(whole(bar->cells().first()));
    // The ten-click cap ends the loop even if the next chevron never hides.
    for (int i = 0; i < 10 && bar->nextButton()->isVisible(); ++i) bar->nextButton()->click();
    QVERIFY(!bar->nextButton()->isVisible());
    QVERIFY(whole(bar->cells().last()));
}
