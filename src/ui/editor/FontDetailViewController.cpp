/*
 * Runs the sheet editor screen for one font: a preview of the writing sheet, a tab bar that opens
 * setting panels, nav buttons and shortcuts for undo, redo, export, the text editor and the text
 * library, and a button that starts practice. Edits from panels, pinch and wheel zoom, the text
 * editor and the library all reach the view model as actions; the model's edited signal feeds the
 * undo history, and its restores go back into the model. Nothing can be exported or printed until
 * the loadState callback has opened the sheet with this screen's font and set m_loaded. Exports
 * build a request from the sheet as shown and run it in a SheetExportTask or PaperPdfExport, and
 * written PDFs go to the export flow's share dialog.
 */
#include "ui/editor/FontDetailViewController.h"

#include "core/platform/AppPaths.h"
#include "core/platform/AppSettings.h"
#include "core/platform/PhotoAlbum.h"
#include "core/platform/Preferences.h"
#include "core/platform/UsageEventLog.h"
#include "core/sheet/FontDetailViewModel.h"
#include "core/sheet/LineFitter.h"
#include "core/sheet/PaperSizes.h"
#include "core/sheet/SheetExporter.h"
#include "core/stores/RecentSheets.h"
#include "ui/editor/ContentPreviewView.h"
#include "ui/editor/DetailTabbar.h"
#include "ui/editor/DetailTabbarLayout.h"
#include "ui/editor/ExportFlow.h"
#include "ui/editor/PaperPdfExport.h"
#include "ui/editor/SettingPanelPresenter.h"
#include "ui/editor/SheetEditHistory.h"
#include "ui/editor/SheetExportTask.h"
#include "ui/editor/SheetPrintPreview.h"
#include "ui/editor/SheetPrinter.h"
#include "ui/editor/StringEditorViewController.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DesktopServices.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/EasyImpact.h"
#include "ui/shell/Hud.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/Rater.h"
#include "ui/shell/Router.h"
#include "ui/shell/Style.h"
#include "ui/texts/ContentLibraryViewController.h"
#include "ui/widgets/ActivityIndicator.h"
#include "ui/widgets/ShareDialog.h"

#include <QGraphicsDropShadowEffect>
#include <QMetaMethod>
#include <QParallelAnimationGroup>
#include <QPrinter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace copybook::ui {

namespace {
// Size of the practice button, and its gap from the right edge and from the tab bar's top (or the
// screen's bottom in full screen).
constexpr int kModeButtonWidth = 68;
constexpr int kModeButtonHeight = 40;
constexpr int kModeButtonMargin = 18;
// Duration of each geometry animation when entering or leaving full screen.
constexpr int kFullScreenMs = 250;
// Preferences key whose presence alone marks that the practice button was tapped before; its value
// is never read.
constexpr const char* kFirstPracticeTap = "firstAlertDepictClick";

// Translated text for an id, looked up through qtTrId.
QString idText(const char* key) { return qtTrId(key); }
}  // namespace

FontDetailViewController::FontDetailViewController(const HZFont& font, ScreenServices services,
                                                   EditorServices editor, QWidget* parent)
    : BaseWithNavBarViewController(parent),
      m_font(font),
      m_services(services),
      m_editor(std::move(editor)),
      m_viewModel(new FontDetailViewModel(services.device ? services.device->isPad() : true,
                                          *services.preferences, m_editor.documentsFolder,
                                          services.fileProblems, this)),
      m_preview(new ContentPreviewView(this)),
      m_tabbar(new DetailTabbar(this)),
      m_modeButtonWrapper(new QWidget(this)),
      m_modeButton(new QPushButton(idText("linmo_mode"), m_modeButtonWrapper)),
      m_indicator(new ActivityIndicator(this)),
      m_panels(new SettingPanelPresenter(this)),
      m_history(new SheetEditHistory(this)),
      m_fullScreen(m_editor.idle),
      m_paperPdf(new PaperPdfExport(services.alerts, services.hud, this)),
      m_exportFlow(new ExportFlow(services, this)) {
    // The palette set here is reused for the nav bar, so both paint the same white.
    setHidesBottomBarWhenPushed(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    leftNavItems = {NavbarItem::back()};
    addNavButtons(leftNavItems, NavBarLayout::Side::left);
    // Undo and redo go in front of the other right buttons only on a tablet, or when there is no
    // device info: a tablet gets undo, redo, export, content_library, edit; otherwise just the
    // last three.
    rightNavItems = {NavbarItem::forKey("export"), NavbarItem::forKey("content_library"),
                     NavbarItem::forKey("edit")};
    const bool tablet = services.device ? services.device->isPad() : true;
    if (tablet) rightNavItems = QList<NavbarItem>{NavbarItem::undo(), NavbarItem::redo()} + rightNavItems;
    addNavButtons(rightNavItems, NavBarLayout::Side::right);
    setTitle(font.name.value_or(QString()));
    // Back pops the screen with animation; undo and redo walk the history; the keyed buttons open
    // export, the library or the text editor.
    connect(this, &BaseWithNavBarViewController::navItemTapped, this, [this](const NavbarItem& item) {
        if (item.kind == NavbarItem::Kind::back) {
            if (NavigationStack* stack = navigationStack()) stack->pop(true);
        } else if (item.kind == NavbarItem::Kind::undo) {
            m_history->undo();
        } else if (item.kind == NavbarItem::Kind::redo) {
            m_history->redo();
        } else if (item.is("export")) {
            chooseExport();
        } else if (item.is("content_library")) {
            openTextLibrary();
        } else if (item.is("edit")) {
            openTextEditor();
        }
    });
    m_history->bindButtons(rightNavButton(NavbarItem::undo()), rightNavButton(NavbarItem::redo()));
    navBar->setAutoFillBackground(true);
    navBar->setPalette(p);
    // Raised above its siblings so the preview cannot paint over it.
    navBar->raise();

    // Hidden until the stored sheet is there: no flash of the default one.
    m_preview->hide();
    m_preview->setGlyphCache(services.glyphCache);
    connect(m_preview, &ContentPreviewView::tapped, this, [this] { toggleFullScreen(); });
    // The history's current gesture is closed before the pinch starts, so the pinch is recorded
    // apart from what came before.
    connect(m_preview, &ContentPreviewView::pinchStarted, this, [this] {
        m_history->endGesture();
        m_pinch.begin();
    });
    connect(m_preview, &ContentPreviewView::pinchChanged, this, [this](double factor) {
        // Each pinch change becomes a step measured against the sheet's current font size.
        applyPinchStep(m_pinch.change(factor, m_viewModel->bookConfig().fontSize));
    });
    connect(m_preview, &ContentPreviewView::zoomWheel, this, [this](int delta) {
        m_history->endGesture();
        // The first call takes the wheel delta; later calls pass 0 to draw out any further steps,
        // until one comes back as none. Each step is applied in turn.
        for (PinchZoom::Step step = m_pinch.wheel(delta, m_viewModel->bookConfig().fontSize);
             step.kind != PinchZoom::Step::Kind::none;
             step = m_pinch.wheel(0, m_viewModel->bookConfig().fontSize)) {
            applyPinchStep(step);
        }
    });

    connect(m_tabbar, &DetailTabbar::itemTapped, this, &FontDetailViewController::tapItem);
    // The presenter is ours, so a report cannot outlive the screen.
    connect(m_panels, &SettingPanelPresenter::actionReported, this,
            &FontDetailViewController::applyFromPanel);
    connect(m_panels, &SettingPanelPresenter::colorReported, this, &FontDetailViewController::applyColorPage);
    connect(m_panels, &SettingPanelPresenter::gestureEnded, m_history, &SheetEditHistory::endGesture);
    // Fitting moves the text's offsets, so after the fit is applied the panel is given the fitted
    // offsets to show.
    connect(m_panels, &SettingPanelPresenter::fitToLinesRequested, this, [this] {
        applyFromPanel(book_action::fitToLines{measureLineFit(m_viewModel->bookConfig())});
        const BookConfig& fitted = m_viewModel->bookConfig();
        m_panels->showOffset(QPointF(fitted.horizontalOffsetX, fitted.verticalOffsetY));
    });
    // Every edit the model announces is a step; restores and the opening
    // are no edits, so walking the history records nothing.
    connect(m_viewModel, &FontDetailViewModel::edited, m_history, &SheetEditHistory::record);
    // Undo and redo put a snapshot back as it was: no offsets remembered.
    // A panel still up would show values from before, so it goes.
    connect(m_history, &SheetEditHistory::restoreRequested, this, [this](const BookConfig& config) {
        m_panels->dismiss();
        m_viewModel->restore(config);
    });
    m_history->addShortcuts(this);

    m_modeButtonWrapper->setFixedSize(kModeButtonWidth, kModeButtonHeight);
    auto* shadow = new QGraphicsDropShadowEffect(m_modeButtonWrapper);
    shadow->setOffset(0, 4);
    shadow->setBlurRadius(10);
    // 10% of 255 is 25.5, which qRound makes an alpha of 26.
    shadow->setColor(QColor(0, 0, 0, qRound(255 * 0.1)));
    m_modeButtonWrapper->setGraphicsEffect(shadow);
    // The button fills its wrapper; the wrapper carries the shadow and is what layout moves.
    m_modeButton->setGeometry(0, 0, kModeButtonWidth, kModeButtonHeight);
    m_modeButton->setFont(style::systemFont(16, QFont::Medium));
    m_modeButton->setCursor(Qt::PointingHandCursor);
    m_modeButton->setStyleSheet(
        QStringLiteral("QPushButton { color: black; background: #F4B6CC; border: none; border-radius: 16px; }"
                       "QPushButton:pressed { background: #E9A3BC; }"));
    connect(m_modeButton, &QPushButton::clicked, this, &FontDetailViewController::tapModeButton);

    m_indicator->resize(40, 40);
    // Spins until the load callback stops and hides it.
    m_indicator->start();
    m_indicator->raise();

    // Each shortcut fires only while focus is on this screen or one of its children.
    auto shortcut = [this](const QKeySequence& keys, auto slot) {
        auto* s = new QShortcut(keys, this, slot);
        s->setContext(Qt::WidgetWithChildrenShortcut);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_E), [this] { chooseExport(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { printSheet(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_T), [this] { openTextEditor(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_L), [this] { openTextLibrary(); });
    shortcut(QKeySequence(Qt::Key_F11), [this] { toggleFullScreen(); });

    // PDFs written for a chosen paper go to the same share dialog as other exports.
    connect(m_paperPdf, &PaperPdfExport::written, this, &FontDetailViewController::shareFile);

    // First placement without animation; the preview stays hidden until the sheet is loaded.
    layoutContent(false);

    // The load may finish after the screen is gone; the QPointer then turns the callback into a
    // no-op.
    QPointer<FontDetailViewController> self(this);
    m_viewModel->loadState([self](const BookConfig&) {
        if (!self) return;
        // The sheet keeps its text, sizes and colours and takes the font
        // the screen was opened with (and that font's offsets), unsaved
        // until the first edit.
        self->m_viewModel->openWithFont(self->m_font);
        // Nothing before the stored sheet (or its font) can be undone.
        self->m_history->clear();
        // Export, print and the export choice check this flag, so they do nothing before this
        // point.
        self->m_loaded = true;
        self->m_indicator->stop();
        self->m_indicator->hide();
        self->refreshSheet();
        // From now on the sheet on screen follows the model, whoever edits it.
        connect(self->m_viewModel, &FontDetailViewModel::bookConfigChanged, self,
                &FontDetailViewController::refreshSheet);
        connect(self->m_viewModel, &FontDetailViewModel::dePunctuationChanged, self,
                &FontDetailViewController::refreshSheet);
        // Where the user left off, for the font library's "continue".
        if (self->m_services.preferences) {
            // A RecentSheets is made around the preferences at each use; the first note records
            // the font and text as opened, later ones each text change.
            RecentSheets(*self->m_services.preferences)
                .noteOpened(self->m_font, self->m_viewModel->bookConfig().text);
            connect(self->m_viewModel, &FontDetailViewModel::bookConfigChanged, self,
                    [self](const BookConfig& config) {
                        if (self) RecentSheets(*self->m_services.preferences).noteText(config.text);
                    });
        }
    });
}

// Blocks until a running export has finished before the screen and its children are torn down.
FontDetailViewController::~FontDetailViewController() {
    if (m_exportTask) m_exportTask->waitForFinished();
}

PreviewLayout FontDetailViewController::previewLayout() const {
    // Tablet or not comes from the device info when there is one, otherwise from this screen's
    // size.
    const bool pad = m_services.device ? m_services.device->isPad() : DeviceInfo::isPadSize(size());
    return PreviewLayout::compute(QSizeF(size()), QMarginsF(), pad, m_fullScreen.isFullScreen());
}

// The title follows the font in the model's config, which can differ from the font the screen was
// opened with. The mode button is raised again so the shown preview does not cover it.
void FontDetailViewController::refreshSheet() {
    const BookConfig& config = m_viewModel->bookConfig();
    setTitle(config.font.name.value_or(QString()));
    m_preview->setBookConfig(config);
    m_preview->setDePunctuation(m_viewModel->dePunctuation());
    m_preview->refresh();
    m_preview->show();
    m_modeButtonWrapper->raise();
}

// Every panel, library and zoom change goes through the model's apply, so each one is an edit the
// history can undo.
void FontDetailViewController::applyFromPanel(const BookActionType& action) { m_viewModel->apply(action); }

// The text and its line-break choice are one change of the model, so one
// step to undo.
void FontDetailViewController::applyTextEdit(const StringEditorView::Edit& edit) {
    m_viewModel->applyText(edit.text, edit.keepLineBreaks);
}

// Only the text colour carries an opacity; an unknown page name changes nothing.
void FontDetailViewController::applyColorPage(const QString& page, const QString& hex, double opacity) {
    if (page == QLatin1String("textColor"))
        applyFromPanel(book_action::textColor{hex, opacity});
    else if (page == QLatin1String("lineColor"))
        applyFromPanel(book_action::lineColor{hex});
    else if (page == QLatin1String("background"))
        applyFromPanel(book_action::backgroundColor{hex});
}

void FontDetailViewController::applyPinchStep(const PinchZoom::Step& step) {
    if (step.kind == PinchZoom::Step::Kind::none) return;
    // At a zoom bound the sheet does not change; only a heavy impact marks the limit.
    if (step.kind == PinchZoom::Step::Kind::atBound) {
        if (m_services.impact) m_services.impact->heavyImpact();
        return;
    }
    if (m_services.impact) m_services.impact->impact();
    // Text and rows grow together. A sheet whose letters stand on the lines
    // keeps them there: its rows grow in proportion and it is fitted again.
    const BookConfig& config = m_viewModel->bookConfig();
    // A fitted sheet keeps its row-to-font ratio: rowHeight 60, fontSize 20 and a step to 30 give
    // rows of 60 * 30 / 20 = 90, then the fit is measured again. A font size of 0 skips this
    // branch and avoids dividing by zero.
    if (config.fontSize > 0 && isFittedToLines(config)) {
        BookConfig scaled = config;
        scaled.rowHeight = *config.rowHeight * step.size / config.fontSize;
        applyFromPanel(book_action::fitToLines{measureLineFit(scaled)});
        return;
    }
    // Otherwise the step's size is applied directly as the row height.
    applyFromPanel(book_action::rowHeight{step.size});
}

void FontDetailViewController::tapItem(TabbarType type, QWidget* cell) {
    // The punctuation tab opens a choice sheet instead of a setting panel.
    if (type == TabbarType::unsymbol) {
        showPunctuationChoice(cell);
        return;
    }
    openPanel(type, cell);
}

// The panel opens over the whole window, sized from the window, whatever cell was tapped.
void FontDetailViewController::openPanel(TabbarType type, QWidget*) {
    QWidget* host = window();
    PanelEnvironment environment;
    environment.tablet = m_services.device ? m_services.device->isPad() : DeviceInfo::isPadSize(host->size());
    environment.screenSize = host->size();
    environment.impact = m_services.impact;
    m_panels->open(type, m_viewModel->bookConfig(), environment, host);
}

void FontDetailViewController::showPunctuationChoice(QWidget* cell) {
    if (!m_services.alerts) return;
    QPointer<FontDetailViewController> self(this);
    // The alert can outlive the screen, so a choice made after it is gone is dropped.
    auto choose = [self](bool hide) {
        if (!self) return;
        self->m_viewModel->setDePunctuation(hide);
    };
    m_services.alerts->showAlert({}, {}, AlertAction{idText("unsymbol"), [choose] { choose(true); }},
                                 AlertAction{idText("restore_symbol"), [choose] { choose(false); }}, {}, {},
                                 AlertController::Style::sheet, cell);
}

void FontDetailViewController::toggleFullScreen(bool animated) {
    // The state is toggled first because the layout below reads it. Any panel is dismissed, and
    // the first widget in the router's presented chain is dismissed without animation.
    m_fullScreen.toggle();
    if (m_services.impact) m_services.impact->impact();
    // A panel or alert over the sheet goes away.
    m_panels->dismiss();
    if (m_services.router) {
        const QList<QWidget*> chain = m_services.router->presentedChain();
        if (!chain.isEmpty()) m_services.router->dismiss(chain.first(), false);
    }
    layoutContent(animated);
}

bool FontDetailViewController::handleEscape() {
    // Escape first leaves full screen; only when not in full screen does the base class handle it.
    if (m_fullScreen.isFullScreen()) {
        toggleFullScreen();
        return true;
    }
    return BaseWithNavBarViewController::handleEscape();
}

void FontDetailViewController::resizeEvent(QResizeEvent* event) {
    BaseWithNavBarViewController::resizeEvent(event);
    layoutContent(false);
}

void FontDetailViewController::layoutContent(bool animated) {
    const PreviewLayout layout = previewLayout();
    // The tab bar's layout depends on the screen size, the tablet flag and how many items the bar
    // holds.
    const bool pad = m_services.device ? m_services.device->isPad() : DeviceInfo::isPadSize(size());
    const DetailTabbarLayout bar =
        DetailTabbarLayout::compute(QSizeF(size()), 0, pad, int(m_tabbar->data().size()));
    m_tabbar->applyLayout(bar);
    const bool full = m_fullScreen.isFullScreen();
    const int barH = int(bar.barHeight);
    // In full screen the tab bar sits just below the bottom edge and the nav bar just above the
    // top (y = -height), so both slide off screen.
    const QRect tabbarRect(0, full ? height() : height() - barH, width(), barH);
    const QRect navRect(0, full ? -navBar->height() : 0, width(), navBar->height());
    const QRect previewRect = layout.frame.toRect();
    // With width 800, height 600 and a 50 high bar, x = 800 - 18 - 68 = 714 and y = 550 - 18 - 40
    // = 492; in full screen y = 600 - 58 = 542.
    const QRect modeRect(width() - kModeButtonMargin - kModeButtonWidth,
                         (full ? height() : tabbarRect.top()) - kModeButtonMargin - kModeButtonHeight,
                         kModeButtonWidth, kModeButtonHeight);
    m_preview->setSheetWidth(layout.sheetWidth);
    m_indicator->move((width() - m_indicator->width()) / 2, (height() - m_indicator->height()) / 2);

    // A running animation is stopped and deleted first, so two groups never move the same widgets
    // at once.
    if (m_animation) {
        m_animation->stop();
        m_animation->deleteLater();
        m_animation = nullptr;
    }
    // Without animation, or while hidden, widgets jump to their places; the preview is redrawn
    // only once it has a config, which it lacks before loading.
    if (!animated || !isVisible()) {
        m_tabbar->setGeometry(tabbarRect);
        navBar->setGeometry(navRect);
        m_preview->setGeometry(previewRect);
        m_modeButtonWrapper->setGeometry(modeRect);
        if (m_preview->bookconfig()) m_preview->refresh();
        return;
    }
    // The group is owned by this screen and owns its animations, so deleting the group removes
    // them all.
    m_animation = new QParallelAnimationGroup(this);
    const QList<QPair<QWidget*, QRect>> moves = {
        {m_tabbar, tabbarRect}, {navBar, navRect}, {m_preview, previewRect}, {m_modeButtonWrapper, modeRect}};
    for (const auto& [widget, target] : moves) {
        auto* a = new QPropertyAnimation(widget, "geometry", m_animation);
        a->setDuration(kFullScreenMs);
        a->setEasingCurve(QEasingCurve::InOutQuad);
        a->setEndValue(target);
        m_animation->addAnimation(a);
    }
    // The preview is redrawn once, after all widgets reach their final geometry.
    connect(m_animation, &QParallelAnimationGroup::finished, this, [this] {
        if (m_preview->bookconfig()) m_preview->refresh();
    });
    m_animation->start();
}

// The tap is logged first. On the very first tap the key is stored and a tip is shown whose button
// leads to the practice choice; without an alert service the choice is tried at once.
void FontDetailViewController::tapModeButton() {
    if (m_editor.events)
        m_editor.events->log(QStringLiteral("home_lm_click"),
                             {{QStringLiteral("from"), QStringLiteral("preview")}});
    Preferences& prefs = *m_services.preferences;
    if (!prefs.contains(QString::fromLatin1(kFirstPracticeTap))) {
        prefs.setValue(QString::fromLatin1(kFirstPracticeTap), true);
        if (m_services.alerts) {
            QPointer<FontDetailViewController> self(this);
            m_services.alerts->showAlert(idText("warm_tip"), idText("first_linmo_mes"), std::nullopt,
                                         std::nullopt, idText("start_writing"), [self] {
                                             if (self) self->showPracticeChoice();
                                         });
            return;
        }
    }
    showPracticeChoice();
}

// The choice sheet is anchored on the practice button; tracing passes mh and copying passes lm.
void FontDetailViewController::showPracticeChoice() {
    if (!m_services.alerts) return;
    QPointer<FontDetailViewController> self(this);
    m_services.alerts->showAlert(idText("choose_pra_way"), idText("choose_pra_mes"),
                                 AlertAction{idText("tracing"),
                                             [self] {
                                                 if (self) self->startPractice(ModeType::mh);
                                             }},
                                 AlertAction{idText("copying"),
                                             [self] {
                                                 if (self) self->startPractice(ModeType::lm);
                                             }},
                                 {}, {}, AlertController::Style::sheet, m_modeButtonWrapper);
}

void FontDetailViewController::startPractice(ModeType mode) {
    if (m_editor.events)
        m_editor.events->log(
            QStringLiteral("lm_mode_click"),
            {{QStringLiteral("mode"),
              mode == ModeType::mh ? QStringLiteral("systemMiaohong") : QStringLiteral("systemLinmo")}});
    // The signal is emitted only when something is connected to it; otherwise a message is shown
    // instead and the tap goes nowhere.
    if (isSignalConnected(QMetaMethod::fromSignal(&FontDetailViewController::practiceRequested)))
        Q_EMIT practiceRequested(mode, m_viewModel->bookConfig());
    else if (m_services.hud)
        m_services.hud->showInfo(idText("practice_not_ready"));
}

// The editor starts from the sheet's current text and line-break choice. When it finishes, the
// edit is applied, the editor is popped, and a rating is asked for one second later unless the
// screen is gone by then.
void FontDetailViewController::openTextEditor() {
    NavigationStack* stack = navigationStack();
    if (!stack) return;
    QPointer<FontDetailViewController> self(this);
    const BookConfig& config = m_viewModel->bookConfig();
    auto* editor = new StringEditorViewController(config.text, config.keepLineBreaks, m_services);
    connect(editor, &StringEditorViewController::finished, this, [self](const StringEditorView::Edit& edit) {
        if (!self) return;
        self->applyTextEdit(edit);
        QPointer<FontDetailViewController> again(self.data());
        QTimer::singleShot(1000, self, [again] {
            if (again && again->m_services.rater) again->m_services.rater->requestRating();
        });
        if (NavigationStack* s = self->navigationStack()) s->pop(true);
    });
    stack->push(editor, true);
}

// A tapped text replaces the sheet's text as one updateContent action, which can be undone, and
// the library is popped.
void FontDetailViewController::openTextLibrary() {
    NavigationStack* stack = navigationStack();
    if (!stack) return;
    QPointer<FontDetailViewController> self(this);
    auto* library = new ContentLibraryViewController(m_services);
    connect(library, &ContentLibraryViewController::contentTapped, this, [self](const QString& text) {
        if (!self) return;
        self->applyFromPanel(book_action::updateContent{text});
        if (NavigationStack* s = self->navigationStack()) s->pop(true);
    });
    stack->push(library, true);
}

void FontDetailViewController::chooseExport() {
    // Nothing is offered before the sheet has loaded, or while an image, PDF or paper PDF export
    // is still running.
    if (!m_loaded || (m_exportTask && m_exportTask->isRunning()) || m_paperPdf->isRunning()) return;
    // Whatever is presented over the screen is closed first, so the choice sheet is not stacked on
    // top of it.
    if (m_services.router) {
        const QList<QWidget*> chain = m_services.router->presentedChain();
        if (!chain.isEmpty()) m_services.router->dismiss(chain.first(), false);
    }
    if (!m_services.alerts) return;
    QPointer<FontDetailViewController> self(this);
    // The choice sheet is anchored on the export nav button; the flow adds the cancel action.
    QWidget* anchor = rightNavButton(NavbarItem::forKey("export"));
    m_exportFlow->choose(idText("choose_export_way"), idText("export_way_mes"),
                         {AlertAction{idText("pdf_export"),
                                      [self] {
                                          if (self) self->exportPDF();
                                      }},
                          AlertAction{idText("pic_export"),
                                      [self] {
                                          if (self) self->exportImage();
                                      }},
                          AlertAction{idText("print"),
                                      [self] {
                                          if (self) self->printSheet();
                                      }},
                          AlertAction{idText("pdf_for_printing"),
                                      [self] {
                                          if (self) self->exportPdfForPrinting();
                                      }}},
                         anchor);
}

SheetPrintPreview* FontDetailViewController::printPreview() const { return m_printPreview; }

void FontDetailViewController::printSheet() {
    // A second print request is ignored while a preview is still held in m_printPreview.
    if (!m_loaded || m_printPreview) return;
    const SheetExportTask::Request shown = shownSheet();
    auto* preview = new SheetPrintPreview(
        SheetPrinter(shown.config, shown.mode, shown.dePunctuation, shown.footer, shown.width),
        PaperSizes::defaultFor(QLocale::system()), this);
    // The preview deletes itself when closed.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FontDetailViewController> self(this);
    connect(preview, &SheetPrintPreview::failed, this, [self] {
        if (self && self->m_services.hud) self->m_services.hud->showError(idText("export_failed"));
    });
    m_printPreview = preview;
    preview->open();
}

// The request describes the sheet as the preview shows it: the model's config and punctuation
// choice, mode always mh, and the width the preview lays the sheet out at. The footer gets the
// store address only when app settings exist.
SheetExportTask::Request FontDetailViewController::shownSheet() const {
    SheetExportTask::Request request;
    request.config = m_viewModel->bookConfig();
    request.mode = ModeType::mh;
    request.dePunctuation = m_viewModel->dePunctuation();
    request.width = m_preview->sheetWidth();
    request.glyphCache = m_services.glyphCache;
    if (m_services.appSettings)
        request.footer.storeAddress =
            m_services.appSettings->value(QString::fromLatin1(settings_keys::storeAddress));
    return request;
}

// The PDF goes to the temporary folder under a name made from the font; PaperPdfExport asks for
// the paper and reports the written file to shareFile.
void FontDetailViewController::exportPdfForPrinting() {
    SheetExportTask::Request request = shownSheet();
    request.path =
        SheetExporter::pdfPathFor(m_services.paths->tmp(), request.config.font.name.value_or(QString()));
    m_paperPdf->choosePaper(request, rightNavButton(NavbarItem::forKey("export")));
}

// At a ratio of 1 the image uses 2; at 3 it uses 3.
double FontDetailViewController::exportScale() const {
    // Images are made for paper as much as for screens: never below two
    // pixels per point, whatever the desktop's own scale.
    return std::max(2.0, devicePixelRatioF());
}

// The task is created once and its handlers connected once; later exports reuse it. A finished
// file is told apart by its ".pdf" ending.
void FontDetailViewController::startExport(int kind, const QString& path) {
    if (!m_exportTask) {
        m_exportTask = new SheetExportTask(this);
        connect(m_exportTask, &SheetExportTask::finished, this, [this](const QString& file) {
            if (file.endsWith(QLatin1String(".pdf"))) {
                shareFile(file);
                return;
            }
            // An image has already been saved to the photo folder, so the user gets a success
            // message and a rating request.
            if (m_services.impact) m_services.impact->heavyImpact();
            if (m_services.hud) m_services.hud->showText(idText("save_photo_success"));
            if (m_services.rater) m_services.rater->requestRating();
        });
        // A long sheet takes a while, as an image or a PDF: the busy display
        // counts up.
        connect(m_exportTask, &SheetExportTask::progress, this, [this](double fraction) {
            if (m_services.hud) m_services.hud->showBusyProgress(idText("exporting"), fraction);
        });
        // An oversized sheet gets its own message; otherwise the message depends on whether this
        // export was an image or a PDF.
        connect(m_exportTask, &SheetExportTask::failed, this, [this](const QString& reason, bool tooLarge) {
            qWarning("export failed: %s", qPrintable(reason));
            const bool image = m_exportKindIsImage;
            if (!m_services.hud) return;
            if (tooLarge)
                m_services.hud->showError(idText("image_too_large"));
            else
                m_services.hud->showError(image ? idText("save_failed") : idText("export_failed"));
        });
    }
    // Recorded before start, because the failure handler reads it to pick its message.
    m_exportKindIsImage = kind == int(SheetExportTask::Kind::png);
    SheetExportTask::Request request = shownSheet();
    request.kind = SheetExportTask::Kind(kind);
    request.path = path;
    request.scale = exportScale();
    // The busy display appears before the task starts; progress reports then replace it with a
    // fraction.
    if (m_services.hud) m_services.hud->showBusy(idText("exporting"));
    m_exportTask->start(request);
}

// The PDF is written to the temporary folder under a name made from the sheet's font.
void FontDetailViewController::exportPDF() {
    startExport(int(SheetExportTask::Kind::pdf),
                SheetExporter::pdfPathFor(m_services.paths->tmp(),
                                          m_viewModel->bookConfig().font.name.value_or(QString())));
}

// The image is saved only after photo-folder consent; the QPointer drops the save if the screen is
// gone by then.
void FontDetailViewController::exportImage() {
    QPointer<FontDetailViewController> self(this);
    m_exportFlow->withPhotoConsent(m_editor.photos, [self] {
        if (self) self->saveImageWithConsent();
    });
}

// newImagePath returns an empty path and fills `error` when no file can be made, and then no
// export starts.
void FontDetailViewController::saveImageWithConsent() {
    QString error;
    const QString path =
        m_editor.photos->newImagePath(m_viewModel->bookConfig().font.name.value_or(QString()), &error);
    if (path.isEmpty()) {
        qWarning("cannot save the image: %s", qPrintable(error));
        if (m_services.hud) m_services.hud->showError(idText("save_failed"));
        return;
    }
    startExport(int(SheetExportTask::Kind::png), path);
}

// The printer is built from the sheet as shown now, not as it was exported, and is captured by
// value, so the share dialog's print button prints that sheet.
void FontDetailViewController::shareFile(const QString& path) {
    if (m_services.impact) m_services.impact->impact();
    const SheetExportTask::Request shown = shownSheet();
    const SheetPrinter sheet(shown.config, shown.mode, shown.dePunctuation, shown.footer, shown.width);
    m_exportFlow->share(path, [sheet](QPrinter& printer) { return sheet.print(printer); });
}

ShareDialog* FontDetailViewController::shareDialog() const { return m_exportFlow->shareDialog(); }

}  // namespace copybook::ui
