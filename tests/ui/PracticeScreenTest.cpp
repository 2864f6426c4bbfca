/*
 * Drives the practice screen (PencilKitViewController) through a PracticeWorld, with real files in
 * its temporary home. Each test builds a sheet config, opens the screen through the router or
 * constructs it directly, and then works its buttons, keys, mouse and tablet events. It checks the
 * results on the canvas, preview, Hud, preferences, drafts folder, event log and exported files.
 * Alerts are answered by index through the fixture's topAlert, and asynchronous work such as
 * saving, export and screenshots is awaited with qWaitFor timeouts.
 */
#include "UiTestMain.h"

#include "PracticeFixture.h"
#include "TabletInput.h"
#include "core/ink/DrawingFormat.h"
#include "core/platform/Preferences.h"
#include "core/sheet/SheetRenderer.h"
#include "ui/platform/ScreenshotService.h"
#include "ui/practice/PencilKitViewController.h"
#include "ui/practice/PracticePdfExport.h"
#include "ui/practice/SheetUnderlayView.h"
#include "ui/practice/StylusCanvasView.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace copybook;
using namespace copybook::ui;

namespace {

// The sentence's characters become subtextArray, and opacity is the only field that varies between
// tests.
BookConfig sheet(double opacity) {
    BookConfig c;
    c.text = QStringLiteral("The quick brown fox jumps over the lazy dog");
    c.subtextArray = splitIntoCharacters(c.text);
    c.textColorAlpha = opacity;
    return c;
}

// Each stroke reaches down to y, so a larger y makes the drawing, and therefore its bounds,
// taller; the tests use this to size content and pages.
InkStroke strokeTo(double y) {
    InkStroke s;
    s.ink.width = 4;
    s.points = {{100, float(y - 50), 0.5f, 0, 0, 0}, {120, float(y), 0.9f, 0.02f, 0, 0}};
    return s;
}

// Returns null if the screen has not appeared with a visible canvas before qWaitFor times out, so
// every caller checks the result with QVERIFY before using it.
PencilKitViewController* open(PracticeWorld& w, ModeType mode, const BookConfig& config,
                              std::optional<PencilDraft> draft = std::nullopt) {
    auto* screen = new PencilKitViewController(w.services, mode, config, std::move(draft));
    w.router.present(screen, true, true, false);
    if (!QTest::qWaitFor([&] { return screen->hasAppeared() && screen->canvasView->isVisible(); }))
        return nullptr;
    return screen;
}

}  // namespace

class PracticeScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Mode 0 is tracing and 1 is copying. A tracing sheet at 0.9 is shown at 0.6 with no HUD text,
    // while one already at 0.4 keeps its value and shows the auto_opacity text. Copying always
    // shows full opacity.
    void opacity_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("configured");
        QTest::addColumn<double>("shown");
        QTest::addColumn<bool>("message");
        QTest::newRow("tracing 0.9") << 0 << 0.9 << 0.6 << false;
        QTest::newRow("tracing 0.4") << 0 << 0.4 << 0.4 << true;
        QTest::newRow("copying") << 1 << 0.4 << 1.0 << false;
    }
    // The screen is only constructed, never presented, so the opacity rule has to be applied as
    // soon as the controller exists. The config and the preview renderer must both agree on the
    // shown value.
    void opacity() {
        QFETCH(int, mode);
        QFETCH(double, configured);
        QFETCH(double, shown);
        QFETCH(bool, message);
        PracticeWorld w;
        PencilKitViewController screen(w.services, ModeType(mode), sheet(configured));
        QCOMPARE(screen.bookConfig().textColorAlpha, shown);
        QCOMPARE(screen.previewView->renderer()->config().textColorAlpha, shown);
        QCOMPARE(w.hud->state() == Hud::State::text && w.hud->text() == qtTrId("auto_opacity"), message);
        // Tracing lays the dark paper over the sheet, copying nothing.
        QCOMPARE(screen.canvasView->paperColor().alpha() > 0, mode == 0);
    }

    // A second save of the same screen replaces the first draft rather than adding one. It gets a
    // new file name, keeps the original timestamp, and removes the old drawing and image files.
    void saveTwiceKeepsOneDraft() {
        PracticeWorld w;
        auto* screen = open(w, ModeType::mh, sheet(0.9));
        QVERIFY(screen);
        Drawing d;
        d.strokes = {strokeTo(300)};
        screen->canvasView->replaceDrawing(d, QStringLiteral("test"));
        bool done = false;
        screen->saveDraft([&] { done = true; });
        QVERIFY(QTest::qWaitFor([&] { return done; }));
        QCOMPARE(w.hud->state(), Hud::State::success);
        QCOMPARE(w.hud->text(), QStringLiteral("Saved"));  // the texts keyed in Chinese resolve too
        QCOMPARE(w.core->drafts().list().size(), 1);
        const PencilDraft first = w.core->drafts().list().first();
        // Mode 0 and the miaohong title follow from ModeType::mh.
        QCOMPARE(first.book->textColorAlpha, 0.6);  // the sheet as shown, so it reopens the same
        QCOMPARE(first.mode, 0);
        QVERIFY(first.title->endsWith(qtTrId("system_miaohong")));
        const QString docs = w.core->drafts().folder() + QLatin1Char('/');
        QVERIFY(QFile::exists(docs + *first.imageFileName));

        // A later time, so another name: the clock has to tick on once.
        const qint64 firstSaved = QDateTime::currentMSecsSinceEpoch();
        QTRY_VERIFY(QDateTime::currentMSecsSinceEpoch() > firstSaved);
        d.strokes.append(strokeTo(400));
        screen->canvasView->replaceDrawing(d, QStringLiteral("test"));
        done = false;
        screen->saveDraft([&] { done = true; });
        QVERIFY(QTest::qWaitFor([&] { return done; }));
        QCOMPARE(w.core->drafts().list().size(), 1);
        const PencilDraft second = w.core->drafts().list().first();
        // The assertions below show that the old files are deleted, not left beside the new ones,
        // and that the screen follows the renamed draft.
        QVERIFY(*second.fileName != *first.fileName);
        QCOMPARE(second.timestamp, first.timestamp);
        QVERIFY(!QFile::exists(docs + *first.fileName));
        QVERIFY(!QFile::exists(docs + *first.imageFileName));
        QVERIFY(QFile::exists(docs + *second.imageFileName));
        QCOMPARE(screen->draft()->fileName, second.fileName);
        // The reloaded file must equal the whole two-stroke drawing, so both strokes were written.
        const auto loaded = w.core->drawings().loadDrawing(docs + *second.fileName);
        QVERIFY(loaded);
        QCOMPARE(*loaded, d);
    }

    // A readable draft file opens with its strokes. A file that is not a drawing, one that does
    // not exist, and a name leading outside the drafts folder each open as an empty canvas. A
    // draft with no book cannot be presented at all.
    void opensDrafts() {
        PracticeWorld w;
        const QString docs = w.core->drafts().folder() + QLatin1Char('/');
        Drawing d;
        d.strokes = {strokeTo(200)};
        QFile f(docs + QStringLiteral("1.0.lm"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(encodeDrawing(d));
        f.close();
        QFile bad(docs + QStringLiteral("2.0.lm"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a drawing");
        bad.close();

        PencilDraft draft;
        draft.fileName = QStringLiteral("1.0.lm");
        draft.mode = 1;
        draft.book = sheet(0.3);
        // modeOf maps the draft's mode 1 to ModeType::lm, as the next assertion checks.
        auto* screen = open(w, PencilKitViewController::modeOf(draft), *draft.book, draft);
        QVERIFY(screen);
        QCOMPARE(screen->modeType(), ModeType::lm);
        QCOMPARE(screen->canvasView->drawing(), d);

        for (const QString& name :
             {QStringLiteral("2.0.lm"), QStringLiteral("missing.lm"), QStringLiteral("../1.0.lm")}) {
            draft.fileName = name;
            // These screens are shown directly rather than through the router; the mh mode passed
            // here does not matter, because only the loaded drawing is checked.
            PencilKitViewController other(w.services, ModeType::mh, *draft.book, draft);
            other.show();
            QVERIFY(QTest::qWaitFor([&] { return other.hasAppeared(); }));
            QVERIFY2(other.canvasView->drawing().isEmpty(), qPrintable(name));
        }
        // Without a book there is no sheet to show, so presentDraft refuses and returns false.
        draft.book.reset();
        QVERIFY(!PencilKitViewController::presentDraft(w.services, draft));
    }

    // At 1152 by 834 the canvas opens at 1.5 zoom. With no strokes, its content height is the
    // larger of its own height and the sheet's text height plus 12. A deep stroke grows the
    // content height, and the canvas offset is mirrored into the preview.
    void contentHeightFollowsStrokes() {
        PracticeWorld w(QSize(1152, 834));
        auto* screen = open(w, ModeType::mh, sheet(0.6));
        QVERIFY(screen);
        QCOMPARE(screen->canvasView->zoom(), 1.5);
        const double empty = screen->canvasView->contentHeight();
        QCOMPARE(empty, std::max<double>(screen->canvasView->height(),
                                         screen->previewView->textContentHeight() + 12));
        Drawing d;
        d.strokes = {strokeTo(900)};
        screen->canvasView->replaceDrawing(d, QStringLiteral("test"));
        // Content height is waited for, not read right away, because it may update after
        // replaceDrawing returns.
        QVERIFY(QTest::qWaitFor([&] { return screen->canvasView->contentHeight() >= 2100; }));
        // Scrolling the canvas scrolls the sheet with it.
        screen->canvasView->setContentOffset(400);
        QCOMPARE(screen->previewView->contentOffset(), 400.0);
    }

    void fingerToggle() {
        PracticeWorld w;
        // Marking the stylus as seen makes the window count as a tablet, so finger drawing starts
        // off when no choice is stored.
        w.core->preferences().setValue(QStringLiteral("stylusSeen"), true);
        auto* screen = open(w, ModeType::mh, sheet(0.6));
        QVERIFY(screen);
        QVERIFY(!screen->canvasView->allowsFingerDrawing());  // a tablet, nothing stored
        QCOMPARE(screen->fingerButton->text(), qtTrId("stylus_writing"));
        screen->fingerButton->click();
        QVERIFY(screen->canvasView->allowsFingerDrawing());
        QCOMPARE(screen->fingerButton->text(), qtTrId("finger_writing"));
        // The stored key is inverted from the canvas flag: "0" while finger drawing is allowed,
        // and "1" once the toggle returns to stylus only.
        QCOMPARE(w.core->preferences().value(QStringLiteral("allowsFingerDrawingKey")).toString(),
                 QStringLiteral("0"));
        QCOMPARE(w.hud->text(), qtTrId("finger_tip"));
        screen->fingerButton->click();
        QVERIFY(!screen->canvasView->allowsFingerDrawing());
        QCOMPARE(w.core->preferences().value(QStringLiteral("allowsFingerDrawingKey")).toString(),
                 QStringLiteral("1"));
        QCOMPARE(w.hud->text(), qtTrId("pen_tip"));
    }

    // A window with no tablet: the mouse draws until a stylus shows up; from
    // its first touch the tablet's stylus-only default holds, on this screen
    // and the next, unless the user chose otherwise.
    void mouseDrawsUntilAStylusIsSeen() {
        // With no stylus seen and nothing stored, the mouse is allowed to draw.
        PracticeWorld w;
        auto* screen = open(w, ModeType::mh, sheet(0.6));
        QVERIFY(screen);
        StylusCanvasView* canvas = screen->canvasView;
        QVERIFY(canvas->allowsFingerDrawing());
        QCOMPARE(screen->fingerButton->text(), qtTrId("finger_writing"));
        // One press-move-release drag; while finger drawing is allowed it adds exactly one stroke.
        const auto dragAt = [canvas](int y) {
            QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, y));
            QTest::mouseMove(canvas, QPoint(200, y + 20));
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(300, y));
        };
        dragAt(200);
        QCOMPARE(canvas->drawing().strokes.size(), qsizetype(1));

        sendTablet(canvas, QEvent::TabletPress, QPointF(100, 300), 0.5);
        sendTablet(canvas, QEvent::TabletMove, QPointF(200, 320), 0.7);
        sendTablet(canvas, QEvent::TabletRelease, QPointF(300, 300), 0);
        // The tablet stroke is kept, and the same first touch turns finger drawing off.
        QCOMPARE(canvas->drawing().strokes.size(), qsizetype(2));
        QVERIFY(!canvas->allowsFingerDrawing());
        QCOMPARE(screen->fingerButton->text(), qtTrId("stylus_writing"));
        // Seeing a stylus changes only the default; no preference is written, unlike the toggle.
        QVERIFY(!w.core->preferences().contains(QStringLiteral("allowsFingerDrawingKey")));
        dragAt(400);  // the finger scrolls now
        QCOMPARE(canvas->drawing().strokes.size(), qsizetype(2));
        w.router.dismiss(screen, false);

        // The next screen opens stylus-only as well, so the stylus sighting outlives the first
        // screen.
        auto* next = open(w, ModeType::mh, sheet(0.6));
        QVERIFY(next);
        QVERIFY(!next->canvasView->allowsFingerDrawing());
        w.router.dismiss(next, false);

        // A choice stored by the toggle outlives the stylus.
        PracticeWorld chosen;
        // A fresh world with a stored "0" means finger drawing was chosen; a later tablet touch
        // must not override that choice.
        chosen.core->preferences().setValue(QStringLiteral("allowsFingerDrawingKey"), QStringLiteral("0"));
        auto* mine = open(chosen, ModeType::mh, sheet(0.6));
        QVERIFY(mine);
        sendTablet(mine->canvasView, QEvent::TabletPress, QPointF(100, 300), 0.5);
        sendTablet(mine->canvasView, QEvent::TabletRelease, QPointF(120, 300), 0);
        QVERIFY(mine->canvasView->allowsFingerDrawing());
        QCOMPARE(mine->fingerButton->text(), qtTrId("finger_writing"));
    }

    // Clearing goes into the undo history: undo restores both strokes, Ctrl+Shift+Z redoes the
    // clear, and Ctrl+Z undoes it again.
    void clearUndoRedoFromBar() {
        PracticeWorld w;
        auto* screen = open(w, ModeType::lm, sheet(1));
        QVERIFY(screen);
        Drawing d;
        d.strokes = {strokeTo(200), strokeTo(300)};
        // setDrawing puts the two strokes in place before the clear.
        screen->canvasView->setDrawing(d);
        screen->clearButton->click();
        QVERIFY(screen->canvasView->drawing().isEmpty());
        screen->undoButton->click();
        QCOMPARE(screen->canvasView->drawing(), d);
        QTest::keyClick(screen->canvasView, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(screen->canvasView->drawing().isEmpty());
        QTest::keyClick(screen->canvasView, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(screen->canvasView->drawing(), d);
    }

    // Hiding the text plays one impact feedback; the second click only needs to show the text
    // again.
    void eyeHidesText() {
        PracticeWorld w;
        auto* screen = open(w, ModeType::mh, sheet(0.6));
        QVERIFY(screen);
        screen->hiddenButton->click();
        QVERIFY(screen->previewView->isTextHidden());
        QCOMPARE(w.impact.count(), 1);
        screen->hiddenButton->click();
        QVERIFY(!screen->previewView->isTextHidden());
    }

    void closeSheet() {
        PracticeWorld w;
        auto* screen = open(w, ModeType::mh, sheet(0.6));
        QVERIFY(screen);
        // QPointer turns null once the screen is deleted, which is how leaving is detected below.
        QPointer<PencilKitViewController> alive(screen);
        screen->closeButton->click();
        AlertController* sheetAlert = w.topAlert();
        QVERIFY(sheetAlert);
        // The exit alert offers three actions: index 1 saves and leaves, index 2 cancels.
        QCOMPARE(sheetAlert->title(), qtTrId("请选择退出方式"));
        QCOMPARE(sheetAlert->actions().size(), 3);
        sheetAlert->trigger(2);  // cancel: still here
        QVERIFY(QTest::qWaitFor([&] { return w.topAlert() == nullptr; }));
        QVERIFY(alive);
        screen->closeButton->click();
        // Saving and leaving writes one draft, then the screen is destroyed; the wait is longer
        // because saving runs first.
        w.topAlert()->trigger(1);  // save and leave
        QVERIFY(QTest::qWaitFor([&] { return !alive; }, 5000));
        QCOMPARE(w.core->drafts().list().size(), 1);
    }

    // The photo folder is asked for once, in the editor's words; a refusal
    // saves nothing and its "open" asks again.
    void exportToAlbum_data() {
        // When refuseFirst is set, the first consent question is denied before a later one is
        // accepted.
        QTest::addColumn<bool>("refuseFirst");
        QTest::newRow("allowed") << false;
        QTest::newRow("refused, then allowed") << true;
    }
    // Export offers four choices, with index 0 as the handwriting image. Its first use asks for
    // photo access; once access is granted the image is written and later exports ask nothing
    // more. Each export appends one JSON line to the usage event log.
    void exportToAlbum() {
        QFETCH(bool, refuseFirst);
        PracticeWorld w;
        auto* screen = open(w, ModeType::mh, sheet(0.6));
        QVERIFY(screen);
        Drawing d;
        d.strokes = {strokeTo(200)};
        screen->canvasView->setDrawing(d);
        screen->exportButton->click();
        AlertController* choice = w.topAlert();
        QVERIFY(choice);
        QCOMPARE(choice->actions().size(), 4);
        QCOMPARE(choice->actions()[0].title, qtTrId("handwriting_image"));
        choice->trigger(0);
        // The choice alert must be gone before the next top alert can be taken as the consent
        // question.
        QVERIFY(QTest::qWaitFor([&] { return w.topAlert() != choice; }));
        AlertController* ask = w.topAlert();  // asked once
        QVERIFY(ask);
        QCOMPARE(ask->title(), qtTrId("photo_consent_title"));
        QCOMPARE(ask->message(), qtTrId("photo_consent_message"));
        if (refuseFirst) {
            QCOMPARE(ask->actions().size(), 2);
            QCOMPARE(ask->actions()[1].title, qtTrId("deny"));
            ask->trigger(1);
            QVERIFY(QTest::qWaitFor([&] { return w.topAlert() && w.topAlert() != ask; }));
            AlertController* refusal = w.topAlert();
            QCOMPARE(refusal->message(), qtTrId("refuse_message"));
            // A denial is stored in the album, reported through the Hud as a failed save, and no
            // export path is recorded.
            QCOMPARE(w.album.authorization(), PhotoAlbum::Authorization::denied);
            QCOMPARE(w.hud->state(), Hud::State::error);
            QCOMPARE(w.hud->text(), qtTrId("save_failed"));
            QVERIFY(screen->lastExportPath().isEmpty());
            refusal->trigger(0);  // "open": asked again
            QVERIFY(QTest::qWaitFor([&] { return w.topAlert() && w.topAlert() != refusal; }));
            ask = w.topAlert();
            QCOMPARE(ask->title(), qtTrId("photo_consent_title"));
        }
        ask->trigger(0);
        QVERIFY(QTest::qWaitFor([&] { return !screen->lastExportPath().isEmpty(); }));
        const QImage image(screen->lastExportPath());
        // The image covers the window's 1152-point width in device pixels, so a ratio of 2 gives
        // 2304.
        QCOMPARE(image.width(), qRound(1152 * screen->devicePixelRatioF()));
        QCOMPARE(w.album.authorization(), PhotoAlbum::Authorization::granted);
        // With access already granted, choosing the image again must finish with no alert left on
        // screen.
        screen->exportButton->click();  // no second question
        choice = w.topAlert();
        QVERIFY(choice);
        choice->trigger(0);
        QVERIFY(QTest::qWaitFor([&] { return w.topAlert() == nullptr; }));
        QFile log(w.events.filePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // One JSON object per line, one line for each of the two exports.
        const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        const QJsonObject entry = QJsonDocument::fromJson(lines.first()).object();
        QCOMPARE(entry.value(QStringLiteral("event")).toString(), QStringLiteral("linmo_export"));
        QCOMPARE(
            entry.value(QStringLiteral("parameters")).toObject().value(QStringLiteral("type")).toString(),
            QStringLiteral("mg"));
    }

    // The PDFs are written off the main thread into the tmp folder and
    // offered for sharing; a file that cannot be written says so.
    void exportPdf_data() {
        // Choice 1 is the tall page and choice 2 the paper page, matching the action indexes in
        // the export alert.
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("tall page") << 1 << false;
        QTest::newRow("paper") << 2 << false;
        QTest::newRow("tall page, cannot write") << 1 << true;
    }
    // The expected PDF path is computed up front from the font name and page kind, and any old
    // file there is removed first. In the blocked case a directory takes the file's place, so the
    // write fails.
    void exportPdf() {
        QFETCH(int, choice);
        QFETCH(bool, blocked);
        PracticeWorld w;
        BookConfig config = sheet(0.6);
        config.font.name = QStringLiteral("Export Test");
        auto* screen = open(w, ModeType::lm, config);
        QVERIFY(screen);
        Drawing d;
        d.strokes = {strokeTo(300)};
        screen->canvasView->setDrawing(d);
        const auto page = choice == 2 ? PracticePdfExport::Page::paper : PracticePdfExport::Page::tall;
        const QString path = PracticePdfExport::pathFor(w.core->paths(), QStringLiteral("Export Test"), page);
        QFile::remove(path);
        // mkpath creates a directory at the exact file path, so opening the PDF for writing cannot
        // succeed.
        if (blocked) QVERIFY(QDir().mkpath(path));  // a folder where the file should go
        screen->exportButton->click();
        AlertController* alert = w.topAlert();
        QVERIFY(alert);
        alert->trigger(choice);
        QVERIFY(
            QTest::qWaitFor([&] { return screen->pdfExport() && !screen->pdfExport()->isRunning(); }, 20000));
        if (blocked) {
            QCOMPARE(w.hud->state(), Hud::State::error);
            QCOMPARE(w.hud->text(), qtTrId("export_failed"));
            QVERIFY(!screen->pdfExport()->shareDialog());
            // rmdir succeeding also shows that the failed export left nothing inside the
            // directory.
            QVERIFY(QDir().rmdir(path));
            return;
        }
        QVERIFY(screen->pdfExport()->shareDialog());
        QCOMPARE(screen->pdfExport()->shareDialog()->file(), path);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // The file is checked by its PDF header rather than opened as a document.
        QVERIFY(pdf.read(5) == "%PDF-");
        screen->pdfExport()->shareDialog()->reject();
        // Nothing but the PDF is left in the folder.
        const QStringList left = QDir(QFileInfo(path).path()).entryList(QDir::Files);
        // Only the finished PDF remains in its folder; the export leaves no other files behind.
        QCOMPARE(left, QStringList{QFileInfo(path).fileName()});
        QFile::remove(path);
    }

    // The screen answers full-page screenshots while it is shown.
    void fullPageScreenshot() {
        // The screen becomes the service's delegate while it is shown and stops being one when it
        // is hidden or deleted.
        PracticeWorld w;
        ScreenshotService service;
        w.services.screenshots = &service;
        // requestFullPage returns false while no delegate is registered.
        QVERIFY(!service.requestFullPage());  // nobody to ask
        auto* screen = open(w, ModeType::mh, sheet(0.6));
        QVERIFY(screen);
        QVERIFY(service.delegate());
        Drawing d;
        d.strokes = {strokeTo(900)};
        screen->canvasView->setDrawing(d);
        std::optional<PdfRepresentation> answer;
        QSignalSpy failed(&service, &ScreenshotService::fullPageFailed);
        QObject::connect(&service, &ScreenshotService::fullPageReady, &service,
                         [&](const PdfRepresentation& page) { answer = page; });
        // The answer arrives through fullPageReady, not as a return value, so the request is
        // awaited with a 20-second limit.
        QVERIFY(service.requestFullPage());
        QVERIFY(QTest::qWaitFor([&] { return answer.has_value(); }, 20000));
        QVERIFY(answer->data.startsWith("%PDF"));
        QCOMPARE(answer->pageIndex, 0);
        QCOMPARE(failed.size(), 0);
        // The page is 768 wide, down to 100 under the stroke; the canvas's
        // top shows at the page's top.
        const double pageHeight = d.bounds().bottom() + 100;
        QCOMPARE(answer->visibleRect.width(), 768.0);
        // The visible rect's bottom is the stroke's lowest point plus 100, compared within 1e-6.
        QVERIFY(std::abs(answer->visibleRect.bottom() - pageHeight) < 1e-6);
        screen->hide();
        QVERIFY(!service.delegate());
        screen->show();
        QVERIFY(service.delegate());
        // Deleting the presented screen outright must also clear the delegate, not just hiding it.
        delete screen;
        QVERIFY(!service.delegate());
    }
};

COPYBOOK_UI_TEST_MAIN(PracticeScreenTest)
#include "PracticeScreenTest.moc"
