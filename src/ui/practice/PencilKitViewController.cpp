/*
 * Runs the practice screen: a sheet underlay under a stylus canvas, with a top bar and a tool
 * palette over them. The constructor loads any draft drawing and builds the views. The first show
 * installs that drawing and the finger setting. layoutViews() then sizes everything and calls
 * updateContentSize(), which sets how far the canvas scrolls from the ink and the sheet. Drafts
 * are saved through the draft and drawing stores. Exports go to an image in the photo album or a
 * PDF, and the stylus, finger and tip choices persist in Preferences.
 */
#include "ui/practice/PencilKitViewController.h"

#include "core/fonts/FontProvider.h"
#include "core/ink/PracticePdfWriter.h"
#include "core/ink/StrokeRenderer.h"
#include "core/model/Color.h"
#include "core/platform/PhotoAlbum.h"
#include "core/platform/Preferences.h"
#include "core/platform/UsageEventLog.h"
#include "core/sheet/PaperSizes.h"
#include "core/sheet/PunctuationPreference.h"
#include "core/sheet/SheetRenderer.h"
#include "core/stores/PencilDraftManager.h"
#include "core/stores/PencilDrawingManager.h"
#include "ui/editor/ExportFlow.h"
#include "ui/practice/PracticePdfExport.h"
#include "ui/practice/PracticeRules.h"
#include "ui/practice/PracticeScreenshotDelegate.h"
#include "ui/practice/SheetUnderlayView.h"
#include "ui/practice/StylusCanvasView.h"
#include "ui/practice/ToolPalette.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/EasyImpact.h"
#include "ui/shell/Hud.h"
#include "ui/shell/Icons.h"
#include "ui/shell/Router.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLocale>
#include <QShortcut>
#include <QTimer>

namespace copybook::ui {

namespace {

// The user's own finger-drawing choice; absent until the bar item is toggled.
constexpr const char* kFingerKey = "allowsFingerDrawingKey";
// Present once the one-time tip has run its course.
constexpr const char* kFirstShowKey = "drawingViewControllerFirstShow";
// Set once a stylus has written on this home's canvas: from then on a
// tablet starts in stylus-only writing, as it would with a stylus at hand.
constexpr const char* kStylusSeenKey = "stylusSeen";
// Stored paper opacity, read only in the mh mode.
constexpr const char* kPaperOpacityKey = "Linmo_PaperOpacity";

// Compact buttons use 13 px text and tighter padding; others 16 px. All are bold, black and
// borderless.
QToolButton* barButton(QWidget* parent, const QString& text, bool compact) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    QFont f = b->font();
    f.setPixelSize(compact ? 13 : 16);
    f.setBold(true);
    b->setFont(f);
    b->setStyleSheet(compact
                         ? QStringLiteral("QToolButton { color: black; padding: 2px 3px; border: none; }")
                         : QStringLiteral("QToolButton { color: black; padding: 4px 8px; border: none; }"));
    return b;
}

}  // namespace

PencilKitViewController::PencilKitViewController(const ScreenServices& services, ModeType mode,
                                                 const BookConfig& config, std::optional<PencilDraft> draft,
                                                 QWidget* parent)
    : BaseViewController(parent),
      m_services(services),
      m_modeType(mode),
      m_bookConfig(config),
      m_draft(std::move(draft)),
      m_exportFlow(new ExportFlow(services, this)) {
    setHidesBottomBarWhenPushed(true);
    // A white window background behind the sheet and canvas.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The drawing of a draft; a missing or unreadable file opens empty.
    if (m_draft && m_draft->fileName && m_services.drafts && m_services.drawings) {
        const QString path = m_services.drafts->pathOf(*m_draft->fileName);
        if (!path.isEmpty())
            if (auto loaded = m_services.drawings->loadDrawing(path)) m_drawing = *loaded;
    }

    // The bar comes first so its buttons exist before layout and the finger title.
    buildBar();

    // A draft's own book settings replace the given ones.
    if (m_draft && m_draft->book) m_bookConfig = *m_draft->book;
    // The sheet's text alpha may be raised for the mode; tellUser says it was kept as is and
    // should be reported.
    const auto opacity = PracticeRules::sheetOpacity(m_modeType, m_bookConfig.textColorAlpha);
    m_bookConfig.textColorAlpha = opacity.opacity;
    if (opacity.tellUser && m_services.hud)
        //: Tracing wants the text faint; shown when the sheet's text is fainter still and kept so
        m_services.hud->showText(qtTrId("auto_opacity"));
    // Runs before the views exist; layoutViews() returns early while canvasView is unset.
    ensureFontRegistered();

    previewView = new SheetUnderlayView(this);
    previewView->setGlyphCache(m_services.glyphCache);
    canvasView = new StylusCanvasView(this);
    // In the mh mode the canvas paper is black at the stored opacity, as PracticeRules reads it.
    if (m_modeType == ModeType::mh) {
        const QVariant stored = m_services.preferences
                                    ? m_services.preferences->value(QLatin1String(kPaperOpacityKey))
                                    : QVariant();
        QColor paper(Qt::black);
        paper.setAlphaF(float(PracticeRules::tracingPaperOpacity(stored)));
        canvasView->setPaperColor(paper);
    }
    // Palette colours: the sheet's text colour, black, the sheet's line colour, then red and blue.
    QList<QColor> colors;
    colors << colorFromHex(m_bookConfig.textColorHex) << QColor(Qt::black)
           << colorFromHex(m_bookConfig.lineColorHex) << QColor(QStringLiteral("#E0464E"))
           << QColor(QStringLiteral("#2F6FDB"));
    // Without device info the screen counts as a tablet, and the palette is not compact.
    const bool pad = m_services.device ? m_services.device->isPad() : true;
    toolPalette = new ToolPalette(colors, !pad, this);
    canvasView->setTool(toolPalette->tool());
    connect(toolPalette, &ToolPalette::toolChanged, canvasView, &StylusCanvasView::setTool);
    // The underlay follows the canvas's scroll, so sheet and ink move together.
    connect(canvasView, &StylusCanvasView::scrolled, previewView, &SheetUnderlayView::setContentOffset);
    connect(canvasView, &StylusCanvasView::stylusSeen, this, &PencilKitViewController::onStylusSeen);
    // A burst of changes in one event-loop pass is folded into one updateContentSize() on the next
    // pass, through m_sizingQueued.
    connect(canvasView, &StylusCanvasView::drawingChanged, this, [this] {
        if (m_sizingQueued) return;
        m_sizingQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_sizingQueued = false;
            updateContentSize();
        });
    });
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &PencilKitViewController::undoAction);
    // Redo answers both the platform key and Ctrl+Shift+Z.
    for (const QKeySequence& seq :
         {QKeySequence(QKeySequence::Redo), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        auto* redo = new QShortcut(seq, this);
        connect(redo, &QShortcut::activated, this, &PencilKitViewController::redoAction);
    }
    // A starting size so the first layout has real numbers; resizeEvent lays out again.
    resize(1194, 834);
    layoutViews();
    // Opens at the top of the sheet.
    canvasView->setContentOffset(0);
    //: Accessible name of the practice screen's writing surface
    canvasView->setAccessibleName(qtTrId("practice_canvas"));
    // Built only when a screenshot service exists; the screen keeps no member for it.
    if (m_services.screenshots) new PracticeScreenshotDelegate(this, canvasView, m_services.screenshots);
}

PencilKitViewController::~PencilKitViewController() = default;

// Returns null and shows nothing when canOpen() refuses the draft; otherwise mode and book come
// from the draft itself.
PencilKitViewController* PencilKitViewController::presentDraft(const ScreenServices& services,
                                                               const PencilDraft& draft) {
    if (!canOpen(draft)) return nullptr;
    auto* screen = new PencilKitViewController(services, modeOf(draft), *draft.book, draft);
    // Without a router the screen is built but not shown; the caller still gets it.
    if (services.router) services.router->present(screen, true, true, true);
    return screen;
}

PencilKitViewController* PencilKitViewController::present(const ScreenServices& services, ModeType mode,
                                                          const BookConfig& config) {
    auto* screen = new PencilKitViewController(services, mode, config);
    if (services.router) services.router->present(screen, true, true, true);
    return screen;
}

void PencilKitViewController::buildBar() {
    m_bar = new QWidget(this);
    // Compact only when device info exists and says phone, matching the tablet default elsewhere.
    const bool compact = m_services.device && !m_services.device->isPad();
    auto* row = new QHBoxLayout(m_bar);
    row->setContentsMargins(compact ? 4 : 12, 0, compact ? 4 : 12, 0);
    row->setSpacing(compact ? 0 : 4);
    closeButton = barButton(m_bar, {}, compact);
    closeButton->setIcon(Icons::icon(QStringLiteral("arrowleft")));
    closeButton->setIconSize(QSize(26, 26));
    //: Accessible name of the practice screen's close button
    closeButton->setAccessibleName(qtTrId("close_practice"));
    hiddenButton = barButton(m_bar, {}, compact);
    hiddenButton->setCheckable(true);
    hiddenButton->setFixedSize(30, 30);
    hiddenButton->setStyleSheet(QStringLiteral("QToolButton { padding: 0; border: none; }"));
    // The checked state picks the icon: open eye when text shows, slashed eye when hidden.
    QIcon eye;
    eye.addPixmap(Icons::pixmap(QStringLiteral("eye"), 24), QIcon::Normal, QIcon::Off);
    eye.addPixmap(Icons::pixmap(QStringLiteral("eyeslash"), 24), QIcon::Normal, QIcon::On);
    hiddenButton->setIcon(eye);
    hiddenButton->setIconSize(QSize(24, 24));
    //: Accessible name of the eye button that hides the sheet text
    hiddenButton->setAccessibleName(qtTrId("hide_text"));
    //: Bar items of the practice screen
    undoButton = barButton(m_bar, qtTrId("undo"), compact);
    redoButton = barButton(m_bar, qtTrId("redo"), compact);
    clearButton = barButton(m_bar, qtTrId("clear_up"), compact);
    exportButton = barButton(m_bar, qtTrId("export"), compact);
    // No text yet; updateFingerTitle() names it once the finger setting is known.
    fingerButton = barButton(m_bar, {}, compact);
    row->addWidget(closeButton);
    row->addWidget(hiddenButton);
    row->addStretch();
    // The stretch pushes these five to the right end of the bar.
    for (QToolButton* b : {undoButton, redoButton, clearButton, exportButton, fingerButton})
        row->addWidget(b);
    connect(closeButton, &QToolButton::clicked, this, &PencilKitViewController::closeAction);
    connect(hiddenButton, &QToolButton::clicked, this, &PencilKitViewController::hideAction);
    connect(undoButton, &QToolButton::clicked, this, &PencilKitViewController::undoAction);
    connect(redoButton, &QToolButton::clicked, this, &PencilKitViewController::redoAction);
    connect(clearButton, &QToolButton::clicked, this, &PencilKitViewController::clearAllAction);
    connect(exportButton, &QToolButton::clicked, this, &PencilKitViewController::exportAction);
    connect(fingerButton, &QToolButton::clicked, this, &PencilKitViewController::toggleFingerPencilDrawing);
}

void PencilKitViewController::ensureFontRegistered() {
    FontProvider* provider = m_services.fontProvider;
    const HZFont& font = m_bookConfig.font;
    // Nothing to do without a provider, for a font the provider does not have, for one already
    // ready, or while the provider is busy.
    if (!provider || !provider->isPresent(font) || provider->isReady(font) || provider->isBusy()) return;
    connect(
        provider, &FontProvider::finished, this,
        [this](const FontProvider::Result& result) {
            // Reacts only to a successful result for this sheet's font; the connection ends after
            // its first emission.
            if (result.outcome != FontProvider::Outcome::Ready ||
                !(result.font.name == m_bookConfig.font.name))
                return;
            layoutViews();
        },
        Qt::SingleShotConnection);
    provider->provide(font);
}

void PencilKitViewController::layoutViews() {
    if (!canvasView) return;
    m_bar->setGeometry(0, 0, width(), kBarHeight);
    const QRect area(0, kBarHeight, width(), std::max(0, height() - kBarHeight));
    // Without device info, the window size decides.
    const bool pad = m_services.device ? m_services.device->isPad() : DeviceInfo::isPadSize(size());
    // A tablet lays the text out at its long side in either orientation, so
    // turning it keeps the lines; a phone at its short side.
    const double layoutWidth = pad ? std::max(width(), height()) : std::min(width(), height());
    const bool dePunctuation = m_services.preferences && dePunctuationPreference(*m_services.preferences);
    // The sheet is rebuilt only when there is no renderer or its width, config or area changed,
    // not on every layout pass.
    if (!previewView->renderer() || previewView->renderer()->width() != layoutWidth ||
        !(previewView->renderer()->config() == m_bookConfig) || previewView->geometry() != area) {
        previewView->setGeometry(area);
        previewView->setSheet(m_bookConfig, m_modeType, dePunctuation, layoutWidth);
    }
    canvasView->setGeometry(area);
    // Palette at most 720 wide, centred, 12 px above the bottom. Example: window width 1194 puts
    // it at x = (1194 − 720) / 2 = 237.
    const int paletteWidth = std::min(area.width(), 720);
    toolPalette->setGeometry((width() - paletteWidth) / 2, height() - ToolPalette::kHeight - 12, paletteWidth,
                             ToolPalette::kHeight);
    toolPalette->raise();
    // The part of the canvas the palette covers is scrolled clear of.
    canvasView->setBottomInset(height() - toolPalette->geometry().top());
    updateContentSize();
}

void PencilKitViewController::updateContentSize() {
    const Drawing& d = canvasView->drawing();
    // No ink means no lowest point; otherwise it is the bottom of the drawing's bounds.
    const std::optional<double> lowest =
        d.isEmpty() ? std::nullopt : std::optional<double>(d.bounds().bottom());
    const PracticeRules::SheetExtent sheet{previewView->textContentHeight(), previewView->rowHeight(),
                                           previewView->rowSpacing()};
    // PracticeRules weighs the visible height, the ink, the zoom, the mode and the sheet's rows to
    // decide how far the canvas scrolls.
    canvasView->setContentHeight(
        PracticeRules::contentHeight(canvasView->height(), lowest, canvasView->zoom(), m_modeType, sheet));
}

void PencilKitViewController::resizeEvent(QResizeEvent* event) {
    BaseViewController::resizeEvent(event);
    layoutViews();
}

void PencilKitViewController::showEvent(QShowEvent* event) {
    BaseViewController::showEvent(event);
    // m_loaded makes the setup run on the first show only.
    if (m_loaded) return;
    m_loaded = true;
    // Deferred to the next event-loop pass, after the show itself has finished.
    QTimer::singleShot(0, this, &PencilKitViewController::firstAppearance);
}

void PencilKitViewController::firstAppearance() {
    // The draft's drawing reaches the canvas here, not in the constructor.
    canvasView->setDrawing(m_drawing);
    applyFingerPreference();
    layoutViews();
    canvasView->setFocus();
    m_appeared = true;
    // The tip is shown only until kFirstShowKey has been written.
    if (m_services.preferences && !m_services.preferences->contains(QLatin1String(kFirstShowKey))) showTip();
}

void PencilKitViewController::applyFingerPreference() {
    const bool pad = m_services.device ? m_services.device->isPad() : true;
    Preferences* prefs = m_services.preferences;
    // With no preferences, an empty value leaves the choice to PracticeRules.
    const QVariant stored = prefs ? prefs->value(QLatin1String(kFingerKey)) : QVariant();
    const bool stylusSeen = prefs && prefs->value(QLatin1String(kStylusSeenKey)).toBool();
    canvasView->setAllowsFingerDrawing(PracticeRules::allowsFingerDrawing(stored, pad, stylusSeen));
    updateFingerTitle();
}

void PencilKitViewController::onStylusSeen() {
    // Runs once per home: the first stylus stroke writes the key, and later ones return here.
    if (!m_services.preferences || m_services.preferences->value(QLatin1String(kStylusSeenKey)).toBool())
        return;
    m_services.preferences->setValue(QLatin1String(kStylusSeenKey), true);
    // A choice the user made stays; the default changes with the stylus.
    applyFingerPreference();
}

void PencilKitViewController::updateFingerTitle() {
    const bool pad = m_services.device ? m_services.device->isPad() : true;
    const bool allowed = canvasView->allowsFingerDrawing();
    //: Title of the finger/stylus bar item: what the canvas does now
    fingerButton->setText(pad ? (allowed ? qtTrId("finger_writing") : qtTrId("stylus_writing"))
                              : (allowed ? qtTrId("pan_slide") : qtTrId("pan_lock")));
}

void PencilKitViewController::showTip() {
    // Two timers: the tip appears after kTipShowMs and goes after kTipHideMs. Both are tied to
    // this screen, so a screen closed first skips them. The key then stays unwritten, and the tip
    // comes back next time.
    QTimer::singleShot(kTipShowMs, this, [this] {
        //: One-time hint pointing at the finger/stylus bar item
        tipView = new QLabel(qtTrId("点击切换手指/触控笔写字"), this);
        QFont f = tipView->font();
        f.setPixelSize(14);
        tipView->setFont(f);
        tipView->setStyleSheet(QStringLiteral(
            "QLabel { color: black; background: #F4B6CC; border-radius: 6px; padding: 8px 12px; }"));
        tipView->adjustSize();
        // Anchored under the finger button's centre and kept 8 px from both window edges. Example:
        // anchor x 1100, tip width 200, window 1194 gives 1000, clamped to 986.
        const QPoint anchor =
            fingerButton->mapTo(this, QPoint(fingerButton->width() / 2, fingerButton->height()));
        tipView->move(
            std::clamp(anchor.x() - tipView->width() / 2, 8, std::max(8, width() - tipView->width() - 8)),
            anchor.y() + 6);
        tipView->show();
        tipView->raise();
    });
    QTimer::singleShot(kTipHideMs, this, [this] {
        if (tipView) tipView->deleteLater();
        // Written when the tip goes, not when it appears.
        if (m_services.preferences) m_services.preferences->setValue(QLatin1String(kFirstShowKey), true);
    });
}

void PencilKitViewController::hideAction() {
    // Text hides while the eye button is checked.
    previewView->setTextHidden(hiddenButton->isChecked());
    if (m_services.impact) m_services.impact->impact();
}

void PencilKitViewController::toggleFingerPencilDrawing() {
    // Flips the current state, not the stored value.
    const bool allowed = !canvasView->allowsFingerDrawing();
    canvasView->setAllowsFingerDrawing(allowed);
    updateFingerTitle();
    if (m_services.preferences)
        m_services.preferences->setValue(QLatin1String(kFingerKey),
                                         PracticeRules::storedFingerDrawing(allowed));
    //: Told after the finger/stylus toggle
    if (m_services.hud) m_services.hud->showText(allowed ? qtTrId("finger_tip") : qtTrId("pen_tip"));
}

// Clearing goes through the canvas like any other replacement, labelled with the bar item's text.
void PencilKitViewController::clearAllAction() { canvasView->replaceDrawing(Drawing{}, qtTrId("clear_up")); }
// Undo and redo act on the canvas's own stack.
void PencilKitViewController::undoAction() { canvasView->undoStack().undo(); }
void PencilKitViewController::redoAction() { canvasView->undoStack().redo(); }

void PencilKitViewController::saveDraft(const std::function<void()>& completion) {
    auto* drafts = m_services.drafts;
    auto* drawings = m_services.drawings;
    Hud* hud = m_services.hud;
    //: Progress text while a draft is written
    if (hud) hud->showBusy(qtTrId("保存中..."));
    // Without either store nothing is written, but completion still runs, so a caller's leave
    // still happens.
    if (!drafts || !drawings) {
        if (completion) completion();
        return;
    }
    // The snapshot shares the canvas's strokes; the store writes it off the
    // main thread while drawing goes on.
    PencilDraftManager::Writing writing;
    // The current draft goes in, so saving again targets the same draft.
    writing.draft = m_draft;
    writing.drawing = canvasView->drawing();
    writing.sheet = practiceSheet();
    writing.mode = m_modeType;
    writing.book = m_bookConfig;
    // Seconds since the epoch with a millisecond fraction. Example: 1234 ms gives 1.234.
    writing.timestamp = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    QPointer<PencilKitViewController> self(this);
    drafts->saveWriting(
        *drawings, writing,
        [self, hud, completion](const std::optional<PencilDraft>& saved, const QString& error) {
            // On failure m_draft keeps its old value; on success it takes the saved draft, if this
            // screen still exists.
            if (!error.isEmpty()) {
                //: Shown, followed by the reason, when a draft could not be written
                if (hud) hud->showError(qtTrId("save_failed") + error);
            } else {
                if (self && saved) self->m_draft = *saved;
                //: Shown when a draft has been saved
                if (hud) hud->showSuccess(qtTrId("保存成功"));
            }
            // Runs after success and failure alike, so save-and-exit leaves even when writing
            // failed.
            if (completion) completion();
        });
}

void PencilKitViewController::closeAction() {
    // Without an alert service, closing does nothing.
    if (!m_services.alerts) return;
    QPointer<PencilKitViewController> self(this);
    Router* router = m_services.router;
    // Dismisses only if the screen is still there.
    auto leave = [self, router] {
        if (self && router) router->dismiss(self);
    };
    //: Title and actions of the sheet shown when leaving the practice screen
    m_services.alerts->showAlert(qtTrId("请选择退出方式"), {}, AlertAction{qtTrId("直接退出"), leave},
                                 AlertAction{qtTrId("保存草稿并退出"),
                                             [self, leave] {
                                                 // Leaves only after the save's completion has run.
                                                 if (self) self->saveDraft(leave);
                                             }},
                                 qtTrId("cancel"), {}, AlertController::Style::sheet, closeButton);
}

void PencilKitViewController::exportAction() {
    // One PDF export at a time: a tap while one runs is ignored.
    if (m_pdfExport && m_pdfExport->isRunning()) return;
    QPointer<PencilKitViewController> self(this);
    //: Title of the practice screen's export choice
    m_exportFlow->choose(qtTrId("export"), {},
                         {//: Export choice: the handwriting alone as an image in the photo folder
                          AlertAction{qtTrId("handwriting_image"),
                                      [self] {
                                          if (self) self->exportImage();
                                      }},
                          //: Export choice: the sheet with the handwriting over it, one tall PDF page
                          AlertAction{qtTrId("practice_pdf"),
                                      [self] {
                                          if (self) self->exportPdf(false);
                                      }},
                          //: Export choice: the sheet with the handwriting over it on A4 or Letter pages
                          AlertAction{qtTrId("pdf_for_printing"),
                                      [self] {
                                          if (self) self->exportPdf(true);
                                      }}},
                         exportButton);
}

PracticePdfWriter::Sheet PencilKitViewController::practiceSheet() const {
    PracticePdfWriter::Sheet sheet;
    const SheetRenderer* renderer = previewView->renderer();
    // Takes the settings the underlay actually drew with, or the book settings and kCanvasWidth
    // before any renderer exists.
    sheet.config = renderer ? renderer->config() : m_bookConfig;
    sheet.mode = m_modeType;
    sheet.dePunctuation = m_services.preferences && dePunctuationPreference(*m_services.preferences);
    sheet.layoutWidth = renderer ? renderer->width() : PracticeRules::kCanvasWidth;
    sheet.textHidden = previewView->isTextHidden();
    sheet.glyphCache = m_services.glyphCache;
    return sheet;
}

void PencilKitViewController::exportPdf(bool onPaper) {
    // Made on first use and reused, so isRunning() can stop a second export.
    if (!m_pdfExport) m_pdfExport = new PracticePdfExport(m_services, m_exportFlow, this);
    PracticePdfExport::Request request;
    request.sheet = practiceSheet();
    request.drawing = canvasView->drawing();
    request.page = onPaper ? PracticePdfExport::Page::paper : PracticePdfExport::Page::tall;
    // A4 or Letter, as the system locale prefers.
    request.paper = PaperSizes::defaultFor(QLocale::system());
    // An absent font name becomes an empty string for the file name.
    request.path = PracticePdfExport::pathFor(*m_services.paths, m_bookConfig.font.name.value_or(QString()),
                                              request.page);
    m_pdfExport->start(request);
}

void PencilKitViewController::exportImage() {
    const double zoom = canvasView->zoom();
    const double scale = devicePixelRatioF();
    // The image spans kCanvasWidth and the content height without zoom, drawn at zoom × device
    // pixel ratio. Example: content height 2000 at zoom 2 gives 1000 drawing points, at scale 4 on
    // a ratio of 2.
    const QImage image = StrokeRenderer::image(
        canvasView->drawing(), QRectF(0, 0, PracticeRules::kCanvasWidth, canvasView->contentHeight() / zoom),
        zoom * scale);
    saveToAlbum(image);
    if (m_services.impact) m_services.impact->impact();
    // Logged once the image is handed to the album, before the album write reports success or
    // failure.
    if (m_services.events)
        m_services.events->log(
            QStringLiteral("linmo_export"),
            QVariantMap{{QStringLiteral("type"),
                         m_modeType == ModeType::mh ? QStringLiteral("mg") : QStringLiteral("lm")}});
}

void PencilKitViewController::saveToAlbum(const QImage& image) {
    PhotoAlbum* album = m_services.album;
    // Without an album, nothing is written and no message shows.
    if (!album) return;
    QPointer<PencilKitViewController> self(this);
    // The closure holds its own image, so the write can wait for consent.
    auto write = [self, album, image, hud = m_services.hud] {
        QString error;
        const auto path = album->addImage(image, &error);
        if (!path) {
            if (hud) hud->showError(qtTrId("save_failed") + error);
            return;
        }
        // The last path is kept only while the screen exists; the success message shows
        // regardless.
        if (self) self->m_lastExportPath = *path;
        //: Shown when the handwriting image is in the photo folder
        if (hud) hud->showSuccess(qtTrId("photo_saved"));
    };
    // withPhotoConsent decides when, or whether, write runs.
    m_exportFlow->withPhotoConsent(album, write);
}

}  // namespace copybook::ui
