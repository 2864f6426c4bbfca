/*
 * Shows the drafts as a grid of cards in a scroll area, with a header above and a footer below.
 * refresh() reads the list from the store, layoutGrid() sizes the grid and places the footer, and
 * bindRowsInView() gives a reused pool of cells to the drafts in view, plus one row each side.
 * Store notifications are merged into one deferred refresh. Images come from the cache and reach
 * the matching cells when they finish loading. Menu, rename and delete actions take a copy of the
 * draft and go through the alert, router and hud services.
 */
#include "ui/drafts/PencilDraftListViewController.h"

#include "core/stores/PencilDraftManager.h"
#include "ui/drafts/PencilDraftCell.h"
#include "ui/drafts/RenameDraftDialog.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/Hud.h"
#include "ui/shell/Router.h"
#include "ui/shell/Style.h"
#include "ui/widgets/ViewportScroller.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

namespace copybook::ui {

PencilDraftListViewController::PencilDraftListViewController(const ScreenServices& services, QWidget* parent)
    : BaseViewController(parent), m_services(services) {
    navBar = new QWidget(this);
    titleLabel = new QLabel(qtTrId("app_name") + QLatin1Char('.'), navBar);
    QFont tf = titleLabel->font();
    tf.setPixelSize(36);
    tf.setWeight(QFont::Medium);
    titleLabel->setFont(tf);
    titleLabel->setStyleSheet(QStringLiteral("color: black;"));
    //: Subtitle of the drafts tab's header
    subtitleLabel = new QLabel(qtTrId("draft"), navBar);
    QFont sf = subtitleLabel->font();
    sf.setPixelSize(24);
    sf.setWeight(QFont::Medium);
    subtitleLabel->setFont(sf);
    subtitleLabel->setStyleSheet(style::accentSubtitleSheet());

    collectionView = new QScrollArea(this);
    collectionView->setFrameShape(QFrame::NoFrame);
    collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collectionView->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    m_grid = new QWidget;
    collectionView->setWidget(m_grid);
    // The cards a scroll brings are made while the finger moves; the
    // scroller watches them as they join the grid.
    new ViewportScroller(collectionView, Qt::Vertical);
    //: Footer of the draft list; tapping it explains where drafts come from
    footerButton = new QPushButton(qtTrId("draft_save_message"), m_grid);
    footerButton->setFlat(true);
    footerButton->setCursor(Qt::PointingHandCursor);
    footerButton->setStyleSheet(
        QStringLiteral(
            "QPushButton { color: %1; font-size: 14px; border: none; text-decoration: underline; }")
            .arg(style::accentText.name()));
    connect(footerButton, &QPushButton::clicked, this, &PencilDraftListViewController::showTip);

    //: Shown in the middle of the drafts tab when there is none
    emptyTitleLabel = new QLabel(qtTrId("no_draft_message"), this);
    QFont ef = emptyTitleLabel->font();
    ef.setPixelSize(24);
    ef.setWeight(QFont::Medium);
    emptyTitleLabel->setFont(ef);
    emptyTitleLabel->setAlignment(Qt::AlignCenter);
    emptyTitleLabel->setStyleSheet(QStringLiteral("color: rgba(0,0,0,0.8);"));
    emptyTitleLabel->hide();

    // Each scroll step recomputes the range, but cells are rebound only when it changes.
    connect(collectionView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { bindRowsInView(false); });
    // The view's height decides the rows in view, and it is laid out after
    // this screen when both are shown for the first time.
    collectionView->viewport()->installEventFilter(this);
    connect(&m_images, &DraftImageCache::loaded, this, [this](const QString& path, const QImage& image) {
        // Only cells bound now are updated: cell i − m_bound.first shows draft i. Images for
        // drafts scrolled out of view just stay in the cache.
        for (int i = m_bound.first; i < m_bound.end && i < m_data.size(); ++i)
            if (imagePath(m_data[i]) == path) m_cells[i - m_bound.first]->setSampleImage(image);
    });
    if (m_services.drafts)
        connect(m_services.drafts, &PencilDraftManager::draftsChanged, this, [this] {
            // The store tells us inside its operation; read it once that is over.
            if (m_refreshQueued) return;
            // The flag merges a burst of notifications into one refresh on the next turn of the
            // event loop.
            m_refreshQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_refreshQueued = false;
                refresh();
            });
        });
    // Reads the store at construction so the grid is filled before the first show.
    refresh();
}

QString PencilDraftListViewController::imagePath(const PencilDraft& draft) const {
    // An empty path means no preview: the draft has no image file, or there is no store.
    if (!draft.imageFileName || !m_services.drafts) return {};
    return m_services.drafts->pathOf(*draft.imageFileName);
}

void PencilDraftListViewController::refresh() {
    // With no store the list is empty and the empty message shows.
    m_data = m_services.drafts ? m_services.drafts->list() : QList<PencilDraft>();
    emptyTitleLabel->setVisible(m_data.isEmpty());
    layoutGrid();
}

void PencilDraftListViewController::resizeEvent(QResizeEvent* event) {
    BaseViewController::resizeEvent(event);
    navBar->setGeometry(0, 0, width(), kHeaderHeight);
    titleLabel->adjustSize();
    titleLabel->move(18, 20);
    subtitleLabel->adjustSize();
    // Puts the subtitle right after the title with its bottom 4 pixels above the title's bottom
    // edge.
    subtitleLabel->move(titleLabel->geometry().right() + 1,
                        titleLabel->geometry().bottom() - 4 - subtitleLabel->height() + 1);
    collectionView->setGeometry(0, kHeaderHeight, width(), std::max(0, height() - kHeaderHeight));
    emptyTitleLabel->setGeometry(0, height() / 2 + 24 - 20, width(), 40);
    // A resize can change both the column count and the card size, so the grid is laid out again.
    layoutGrid();
}

namespace {

struct GridShape {
    int columns = 2;
    QSizeF card;
};

GridShape gridShape(const QWidget* view, bool pad) {
    const QWidget* window = view->window();
    // The window's screen is preferred, with the primary screen as a fallback.
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // The window stands for the device's screen: its shape decides the columns.
    const QSizeF shape =
        window ? QSizeF(window->size()) : (screen ? QSizeF(screen->size()) : QSizeF(view->size()));
    const int columns = DraftGridMetrics::columns(shape);
    // Card width comes from this view's width. With 800 wide in a landscape window: 3 columns,
    // (800 − 4 × 20) / 3 = 240 wide, and 135 tall on a tablet.
    return {columns, DraftGridMetrics::cardSize(view->width(), columns, pad)};
}

}  // namespace

bool PencilDraftListViewController::eventFilter(QObject* watched, QEvent* event) {
    // The event still goes on to the base class; the filter only watches.
    if (watched == collectionView->viewport() && event->type() == QEvent::Resize) bindRowsInView(false);
    return BaseViewController::eventFilter(watched, event);
}

void PencilDraftListViewController::layoutGrid() {
    // With no device service the layout is treated as a tablet.
    const bool pad = m_services.device ? m_services.device->isPad() : true;
    const GridShape grid = gridShape(this, pad);
    const double s = DraftGridMetrics::kSpacing;
    const qsizetype rows = (m_data.size() + grid.columns - 1) / grid.columns;
    // Cards start at the top with no margin, each row taking card height plus spacing. With 5
    // drafts in 2 columns and 200-pixel cards: 3 rows, footer at 660, grid 724 tall.
    const double bottom = rows > 0 ? rows * (grid.card.height() + s) : 0;
    footerButton->setGeometry(0, int(bottom), width(), int(DraftGridMetrics::kFooterHeight));
    m_grid->resize(width(), int(bottom + DraftGridMetrics::kFooterHeight + s));
    // Forced, because the geometry may have changed even when the range of drafts has not.
    bindRowsInView(true);
}

void PencilDraftListViewController::bindRowsInView(bool force) {
    const bool pad = m_services.device ? m_services.device->isPad() : true;
    const GridShape grid = gridShape(this, pad);
    // The scroll position is the band's top. With 20 drafts in 2 columns, 200-pixel cards, top 500
    // and height 600: rows 1 to 6, so drafts [2, 14).
    const DraftGridMetrics::Range range = DraftGridMetrics::rowsInView(
        int(m_data.size()), grid.columns, grid.card.height(), collectionView->verticalScrollBar()->value(),
        collectionView->viewport()->height());
    if (!force && range == m_bound) return;
    m_bound = range;
    // The pool only grows; cells beyond the range are hidden at the end, not deleted.
    while (m_cells.size() < range.end - range.first) {
        auto* cell = new PencilDraftCell(pad, m_grid);
        // A card shows another draft after each scroll: its index is read
        // at the tap.
        const auto indexOf = [this, cell] { return m_bound.first + int(m_cells.indexOf(cell)); };
        connect(cell, &PencilDraftCell::tapped, this, [this, indexOf] { openDraft(indexOf()); });
        connect(cell, &PencilDraftCell::moreTapped, this,
                [this, indexOf](QToolButton* button) { showMoreMenu(indexOf(), button); });
        connect(cell, &PencilDraftCell::menuRequested, this,
                [this, indexOf](const QPoint& at) { showContextMenu(indexOf(), at); });
        connect(cell, &PencilDraftCell::renameRequested, this, [this, indexOf] {
            const int index = indexOf();
            // Checked again because the list may have shrunk since the cell was bound.
            if (index >= 0 && index < m_data.size()) rename(m_data[index]);
        });
        connect(cell, &PencilDraftCell::deleteRequested, this, [this, indexOf] {
            const int index = indexOf();
            if (index >= 0 && index < m_data.size()) confirmDelete(m_data[index]);
        });
        m_cells.append(cell);
    }
    const double s = DraftGridMetrics::kSpacing;
    for (int i = range.first; i < range.end; ++i) {
        PencilDraftCell* cell = m_cells[i - range.first];
        const int row = i / grid.columns, column = i % grid.columns;
        const QRectF r(s + column * (grid.card.width() + s), row * (grid.card.height() + s),
                       grid.card.width(), grid.card.height());
        cell->setGeometry(r.toRect());
        // configure() clears the image first; the cache then returns the image, or a null one
        // while it starts loading, which arrives later through loaded.
        cell->configure(m_data[i]);
        const QString path = imagePath(m_data[i]);
        if (!path.isEmpty()) cell->setSampleImage(m_images.image(path));
        cell->show();
    }
    for (qsizetype k = range.end - range.first; k < m_cells.size(); ++k) m_cells[k]->hide();
}

void PencilDraftListViewController::openDraft(int index) {
    // Drafts without a book are not opened.
    if (index < 0 || index >= m_data.size() || !m_data[index].book) return;
    Q_EMIT openDraftRequested(m_data[index]);
}

void PencilDraftListViewController::showMoreMenu(int index, QWidget* anchor) {
    if (index < 0 || index >= m_data.size() || !m_services.alerts) return;
    // The draft is copied, so the actions work on the draft that was shown even after a refresh,
    // and the QPointer checks keep a closed screen from being called.
    const PencilDraft draft = m_data[index];
    QPointer<PencilDraftListViewController> self(this);
    m_services.alerts->showAlert({}, {},
                                 AlertAction{qtTrId("rename"),
                                             [self, draft] {
                                                 if (self) self->rename(draft);
                                             }},
                                 AlertAction{qtTrId("delete"),
                                             [self, draft] {
                                                 if (self) self->confirmDelete(draft);
                                             }},
                                 qtTrId("cancel"), {}, AlertController::Style::sheet, anchor);
}

void PencilDraftListViewController::showContextMenu(int index, const QPoint& globalPos) {
    if (index < 0 || index >= m_data.size()) return;
    // Only one context menu stays open; a new request closes the previous one.
    if (m_contextMenu) m_contextMenu->close();
    const PencilDraft draft = m_data[index];
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    //: Accessible name of a draft card's context menu
    menu->setAccessibleName(qtTrId("draft_menu"));
    QPointer<PencilDraftListViewController> self(this);
    menu->addAction(qtTrId("open"), this, [self, index] {
        if (self) self->openDraft(index);
    });
    // The text after the tab shows as the shortcut column, matching the keys the cells handle.
    menu->addAction(qtTrId("rename") + QStringLiteral("\tF2"), this, [self, draft] {
        if (self) self->rename(draft);
    });
    menu->addAction(qtTrId("delete") + QStringLiteral("\tDel"), this, [self, draft] {
        if (self) self->confirmDelete(draft);
    });
    m_contextMenu = menu;
    menu->popup(globalPos);
}

void PencilDraftListViewController::rename(const PencilDraft& draft) {
    if (!m_services.router) return;
    PencilDraftManager* drafts = m_services.drafts;
    Hud* hud = m_services.hud;
    auto* dialog = new RenameDraftDialog(draft.title.value_or(QString()), *m_services.router);
    // Uses the dialog as context and captures the store and the hud rather than this screen.
    connect(dialog, &RenameDraftDialog::confirmed, dialog, [drafts, hud, draft](const QString& text) {
        if (text.isEmpty()) {
            //: Refuses an empty draft name
            if (hud) hud->showError(qtTrId("name_no_empty"));
            return;
        }
        // Blanks are a name like any other.
        if (drafts) drafts->renameDraft(draft, text);
    });
    m_services.router->present(dialog, false, false, false);
}

void PencilDraftListViewController::confirmDelete(const PencilDraft& draft) {
    if (!m_services.alerts) return;
    PencilDraftManager* drafts = m_services.drafts;
    //: The warning before a draft is deleted
    m_services.alerts->showAlert(qtTrId("delete_tip"), qtTrId("delete_warning"),
                                 AlertAction{qtTrId("delete"),
                                             [drafts, draft] {
                                                 // Deleting changes the store, and its notification
                                                 // refreshes the list through the deferred path.
                                                 if (drafts) drafts->deleteDraft(draft);
                                             },
                                             AlertAction::Style::destructive},
                                 std::nullopt, qtTrId("cancel"));
}

// Opened from the footer button; explains where drafts come from.
void PencilDraftListViewController::showTip() {
    if (!m_services.alerts) return;
    //: How drafts come about
    m_services.alerts->showAlert(qtTrId("warm_tip"), qtTrId("start_writing_tip"), std::nullopt, std::nullopt,
                                 qtTrId("ok"));
}

}  // namespace copybook::ui
