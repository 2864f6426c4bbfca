#include "ui/fonts/ListCardViewController.h"

#include "core/platform/Preferences.h"
#include "core/stores/LikeManager.h"
#include "ui/fonts/FontSampleImage.h"
#include "ui/fonts/HZFontCellTableViewCell.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/EasyImpact.h"
#include "ui/shell/PreferenceKeys.h"
#include "ui/shell/Style.h"
#include "ui/widgets/SingleShotTimer.h"
#include "ui/widgets/ViewportScroller.h"

#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace copybook::ui {

ListCardViewController::ListCardViewController(ScreenServices services, QList<HZFont> list, QWidget* parent)
    : QWidget(parent), data(std::move(list)), m_services(services), m_likeTip(new SingleShotTimer(this)) {
    connect(m_likeTip, &SingleShotTimer::timeout, this, &ListCardViewController::showLikeTipOnce);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->verticalScrollBar()->setSingleStep(40);
    m_content = new QWidget;
    m_content->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    m_scroll->setWidget(m_content);
    style::makeTransparentScrollArea(m_scroll);
    // Cards made later (the rest after the first frame, more for a longer
    // list) are watched as they join the content.
    new ViewportScroller(m_scroll, Qt::Vertical);

    m_emptyTitleLabel = new QLabel(this);
    m_emptyTitleLabel->setFont(style::systemFont(24, QFont::Medium));
    m_emptyTitleLabel->setAlignment(Qt::AlignCenter);
    m_emptyTitleLabel->setStyleSheet(QStringLiteral("color: black;"));
    m_emptyMessageLabel = new QLabel(this);
    m_emptyMessageLabel->setFont(style::systemFont(14));
    m_emptyMessageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_emptyMessageLabel->setWordWrap(true);
    m_emptyMessageLabel->setStyleSheet(QStringLiteral("color: rgba(0,0,0,0.6);"));
    if (m_services.likedFonts)
        connect(m_services.likedFonts, &LikeManagerSignals::listChanged, this,
                &ListCardViewController::followLikes);
    reload();
}

void ListCardViewController::followLikes() {
    // Cards still to be bound take the list as it is then.
    for (qsizetype row = 0; row < m_bound && row < m_cells.size(); ++row) {
        HZFontCellTableViewCell* cell = m_cells[row];
        const bool liked = m_services.likedFonts->contains(data.at(row));
        if (cell->showsLiked() == liked) continue;
        if (liked)
            cell->showLiked();
        else
            cell->showUnliked();
    }
}

void ListCardViewController::setEmptyTexts(const QString& title, const QString& message) {
    emptyTitle = title;
    emptyMessageTitle = message;
    reload();
}

void ListCardViewController::updateData(const QList<HZFont>& list) {
    data = list;
    reload();
}

QList<HZFontCellTableViewCell*> ListCardViewController::cells() {
    bindRemainingRows();
    return m_cells.mid(0, data.size());
}

void ListCardViewController::bindRemainingRows() {
    if (m_bound >= data.size()) return;
    const qsizetype from = m_bound;
    m_bound = data.size();
    bindRows(from, m_bound);
}

void ListCardViewController::bindRows(qsizetype from, qsizetype to) {
    auto* layout = static_cast<QVBoxLayout*>(m_content->layout());
    // Cards are kept and re-bound, so filtering while typing makes no widgets.
    while (m_cells.size() < to) {
        auto* cell = new HZFontCellTableViewCell(m_services.paths, m_content);
        // A card is re-bound to other rows: its row and font are read at the tap.
        connect(cell, &HZFontCellTableViewCell::likeTapped, this,
                [this, cell] { toggleLike(int(m_cells.indexOf(cell))); });
        connect(cell, &HZFontCellTableViewCell::tapped, this,
                [this, cell] { Q_EMIT openRequested(cell->font()); });
        layout->insertWidget(int(m_cells.size()), cell);
        m_cells.append(cell);
    }
    for (qsizetype row = from; row < to; ++row) {
        HZFontCellTableViewCell* cell = m_cells[row];
        const HZFont font = data.at(row);
        cell->bind(font, m_services.likedFonts && m_services.likedFonts->contains(font));
        cell->show();
    }
}

void ListCardViewController::bindRemainingRowsAfterFirstPaint() {
    // A zero timer set now would fire before the window's first paint (the
    // paint waits for the window to be exposed), and binding a long list
    // takes longer than that paint; so the timer is set when the first
    // card has painted, and fires once the frame is out.
    if (m_cells.isEmpty()) return;
    m_cells.first()->removeEventFilter(this);
    m_cells.first()->installEventFilter(this);
}

bool ListCardViewController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !m_cells.isEmpty() && watched == m_cells.first()) {
        watched->removeEventFilter(this);
        // Two passes on: the first is the one that ends the frame, and
        // binding in it would keep whatever else that pass has queued
        // (input, the next frame) waiting.
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { bindRemainingRows(); }); });
    }
    return QWidget::eventFilter(watched, event);
}

bool ListCardViewController::isShowingEmpty() const { return !m_emptyTitleLabel->isHidden(); }

void ListCardViewController::reload() {
    // A screenful of cards now, the rest right after the first frame: a
    // start or a keystroke never waits for cards nobody can see yet.
    const int screenful = qMax(height(), 900) / HZFontCellTableViewCell::kRowHeight + 2;
    m_bound = qMin(data.size(), qsizetype(screenful));
    // Their pictures decode on other threads while the window is laid out
    // and shown, not one after another in the first frame's paint.
    for (qsizetype row = 0; row < m_bound; ++row) FontSampleImage::prefetch(data.at(row));
    bindRows(0, m_bound);
    for (qsizetype row = m_bound; row < m_cells.size(); ++row) m_cells[row]->hide();
    if (m_bound < data.size()) bindRemainingRowsAfterFirstPaint();
    m_scroll->verticalScrollBar()->setValue(0);
    //: Shown when a font list has nothing in it
    m_emptyTitleLabel->setText(emptyTitle.value_or(qtTrId("no_result")));
    //: Second line under an empty font search
    m_emptyMessageLabel->setText(emptyMessageTitle.value_or(qtTrId("search_tip")));
    m_emptyTitleLabel->setVisible(data.isEmpty());
    m_emptyMessageLabel->setVisible(data.isEmpty());
    // Hidden, the labels need no place; laying the message out costs a
    // text layout on every keystroke.
    if (data.isEmpty()) layoutEmpty();
}

void ListCardViewController::toggleLike(int row) {
    if (row < 0 || row >= data.size() || !m_services.likedFonts) return;
    const HZFont font = data.at(row);
    HZFontCellTableViewCell* cell = m_cells[row];
    if (m_services.impact) m_services.impact->impact();
    // The card shows the change first, so the list's notice finds it done.
    if (m_services.likedFonts->contains(font)) {
        cell->showUnliked();
        m_services.likedFonts->remove(font);
        return;
    }
    cell->showLiked();
    m_services.likedFonts->add(font);
    m_likeTip->start(kLikeTipDelayMs);
}

void ListCardViewController::showLikeTipOnce() {
    if (!m_services.preferences || !m_services.alerts) return;
    //: Title of the tip after the first liked font
    //: Text of the tip after the first liked font
    m_services.alerts->showTipOnce(*m_services.preferences, QString::fromLatin1(preference_keys::likeWarmTip),
                                   qtTrId("like_success"), qtTrId("like_font_message"));
}

void ListCardViewController::layoutEmpty() {
    m_scroll->setGeometry(rect());
    // Hidden, the empty texts need no place: measuring them loads two faces
    // that a list with cards never draws.
    if (m_emptyTitleLabel->isHidden()) return;
    const int cy = height() / 2 - 65;
    const int titleH = m_emptyTitleLabel->sizeHint().height();
    m_emptyTitleLabel->setGeometry(0, cy - titleH / 2, width(), titleH);
    const int msgW = qMax(0, width() - 48);
    m_emptyMessageLabel->setGeometry(24, cy + titleH / 2 + 4, msgW,
                                     m_emptyMessageLabel->heightForWidth(msgW));
    m_emptyTitleLabel->raise();
    m_emptyMessageLabel->raise();
}

void ListCardViewController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutEmpty();
}

}  // namespace copybook::ui
