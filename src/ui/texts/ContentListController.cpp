/*
 * Shows one category of texts as a column of reusable cards in a scroll area. The constructor
 * starts the spinner and follows like changes. load() fetches the category on the global thread
 * pool and hands it back to the main thread. From then on search() and followLikes() replace the
 * data through updateData(), which stops the spinner and calls reload(). reload() only ever adds
 * cards, hiding the spare ones, and each card finds its row when a signal fires, so rebinding
 * needs no reconnecting.
 */
#include "ui/texts/ContentListController.h"

#include "core/catalog/ContentManager.h"
#include "core/platform/Preferences.h"
#include "core/stores/LikeManager.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/EasyImpact.h"
#include "ui/shell/PreferenceKeys.h"
#include "ui/shell/Style.h"
#include "ui/texts/ContentTableViewCell.h"
#include "ui/widgets/ActivityIndicator.h"
#include "ui/widgets/ViewportScroller.h"

#include <QCoreApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace copybook::ui {

ContentListController::ContentListController(ScreenServices services, ContentType t, QWidget* parent)
    : QWidget(parent), type(t), m_services(services) {
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // A resizable content widget follows the viewport's width, so the cards fill it.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->verticalScrollBar()->setSingleStep(40);
    m_content = new QWidget;
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // This stretch stays last: cards are inserted before it, so they pack to the top.
    layout->addStretch();
    m_scroll->setWidget(m_content);
    style::makeTransparentScrollArea(m_scroll);
    new ViewportScroller(m_scroll, Qt::Vertical);
    m_indicator = new ActivityIndicator(this);
    m_emptyTitleLabel = new QLabel(this);
    m_emptyTitleLabel->setFont(style::systemFont(24, QFont::Medium));
    m_emptyTitleLabel->setAlignment(Qt::AlignCenter);
    m_emptyTitleLabel->setStyleSheet(QStringLiteral("color: black;"));
    m_emptyTitleLabel->setText(type == ContentType::liked ? qtTrId("no_liked") : qtTrId("no_result"));
    m_emptyTitleLabel->hide();
    // The spinner runs from construction, so isLoading() is true and the empty label stays hidden
    // until the first updateData().
    m_indicator->start();
    if (m_services.likedTexts)
        connect(m_services.likedTexts, &LikeManagerSignals::listChanged, this,
                &ContentListController::followLikes);
}

bool ContentListController::isLoading() const { return m_indicator->isAnimating(); }

void ContentListController::load() {
    // Repeated calls do nothing. Without a content manager, no load starts and the spinner keeps
    // running.
    if (m_loadStarted || !m_services.contents) return;
    m_loadStarted = true;
    QPointer<ContentListController> self = this;
    // Copied out so the worker thread touches no member of the widget, only the manager.
    ContentManager* contents = m_services.contents;
    const ContentType t = type;
    QThreadPool::globalInstance()->start([self, contents, t] {
        QList<Content> list = contents->contents(t);
        // Queued on the application object, so the lambda runs on the main thread's event loop;
        // the list is moved, not copied.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, list = std::move(list)] {
                // If the widget was destroyed while loading, the result is dropped.
                if (!self) return;
                // A keyword given before this arrives is stored but not applied: the first load
                // shows the whole category.
                self->m_loaded = true;
                self->updateData(list);
                Q_EMIT self->loaded();
            },
            Qt::QueuedConnection);
    });
}

void ContentListController::updateData(const QList<Content>& list) {
    data = list;
    // Stopped before reload(), whose empty-label check asks whether the spinner is still
    // animating.
    m_indicator->stop();
    reload();
}

void ContentListController::search(const QString& keyword) {
    m_keyword = keyword;
    // Re-queries the manager on the main thread; before the first load only the keyword is kept.
    if (m_loaded && m_services.contents) updateData(m_services.contents->search(type, keyword));
}

void ContentListController::followLikes() {
    // Only cards whose icon disagrees are rebound. A card mid-fade already reports its new state
    // from animateLiked(), so it is left to finish.
    for (qsizetype row = 0; row < data.size() && row < m_cells.size(); ++row) {
        const bool liked = m_services.likedTexts->contains(data[row]);
        if (m_cells[row]->showsLiked() != liked) m_cells[row]->bind(data[row], liked);
    }
    if (type != ContentType::liked || !m_loaded) return;
    // m_unlikingHere is true only during remove() in toggleLike(), so this branch is taken when
    // listChanged fires from inside that call.
    if (!m_unlikingHere) {
        search(m_keyword);
        return;
    }
    // The delay of 600 ms matches the card's 300 ms fade-out plus 300 ms fade-in.
    QTimer::singleShot(kRemoveDelayMs, this, [this] { search(m_keyword); });
}

void ContentListController::reload() {
    auto* layout = static_cast<QVBoxLayout*>(m_content->layout());
    while (m_cells.size() < data.size()) {
        auto* cell = new ContentTableViewCell(m_content);
        // A card is re-bound on every search: its row is read at the tap.
        const auto rowOf = [this, cell] { return int(m_cells.indexOf(cell)); };
        connect(cell, &ContentTableViewCell::tapped, this, [this, rowOf] {
            if (const int row = rowOf(); row >= 0 && row < data.size())
                Q_EMIT contentTapped(data[row].content);
        });
        connect(cell, &ContentTableViewCell::detailClicked, this, [this, rowOf] {
            if (const int row = rowOf(); row >= 0 && row < data.size()) Q_EMIT detailRequested(data[row]);
        });
        connect(cell, &ContentTableViewCell::favorClicked, this, [this, rowOf] { toggleLike(rowOf()); });
        // Index m_cells.size() places the new card after the existing ones and before the stretch.
        layout->insertWidget(int(m_cells.size()), cell);
        m_cells.append(cell);
    }
    // For example, with 10 cards and 4 results, rows 0 to 3 are bound and shown and rows 4 to 9
    // are hidden.
    for (qsizetype row = 0; row < m_cells.size(); ++row) {
        ContentTableViewCell* cell = m_cells[row];
        if (row >= data.size()) {
            cell->hide();
            continue;
        }
        const Content content = data[row];
        cell->bind(content, m_services.likedTexts && m_services.likedTexts->contains(content));
        cell->show();
    }
    // Every reload scrolls back to the top, including refreshes of the liked category after a like
    // change.
    m_scroll->verticalScrollBar()->setValue(0);
    m_emptyTitleLabel->setVisible(data.isEmpty() && !m_indicator->isAnimating());
}

void ContentListController::toggleLike(int row) {
    // rowOf() gives -1 for a card no longer in the pool.
    if (row < 0 || row >= data.size() || !m_services.likedTexts) return;
    const Content content = data[row];
    // Indexing is valid because reload() keeps at least data.size() cards.
    ContentTableViewCell* cell = m_cells[row];
    if (m_services.impact) m_services.impact->impact();
    // The card shows the change first, so the list's notice finds it done.
    if (m_services.likedTexts->contains(content)) {
        cell->animateLiked(false);
        m_unlikingHere = true;
        m_services.likedTexts->remove(content);
        m_unlikingHere = false;
        return;
    }
    cell->animateLiked(true);
    m_services.likedTexts->add(content);
    // The tip waits until the fade is done.
    QTimer::singleShot(kRemoveDelayMs, this, [this] { showGuideOnce(); });
}

void ContentListController::showGuideOnce() {
    if (!m_services.preferences || !m_services.alerts) return;
    //: Title of the tip after the first liked text
    //: Text of the tip after the first liked text
    m_services.alerts->showTipOnce(*m_services.preferences,
                                   QString::fromLatin1(preference_keys::contentFirstLikeGuide),
                                   qtTrId("warm_tip"), qtTrId("warm_tip_message"));
}

void ContentListController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_scroll->setGeometry(rect());
    m_indicator->move((width() - m_indicator->width()) / 2, (height() - m_indicator->height()) / 2);
    const int h = m_emptyTitleLabel->sizeHint().height();
    // The empty label is centred 65 px above the middle of the list.
    m_emptyTitleLabel->setGeometry(0, height() / 2 - 65 - h / 2, width(), h);
}

}  // namespace copybook::ui
