#pragma once

#include "core/model/PencilDraft.h"
#include "ui/drafts/DraftGridMetrics.h"
#include "ui/drafts/DraftImageCache.h"
#include "ui/shell/BaseViewController.h"
#include "ui/shell/ScreenServices.h"

#include <QLabel>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

namespace copybook::ui {

class PencilDraftCell;

// The drafts tab: the saved practice attempts as a grid of cards under the
// app's own header. Tapping a card asks for it to be reopened for practice
// (the app presents the practice screen through the router, as it does for
// the editor's practice; a draft without its sheet opens nothing); its more button,
// its context menu and its keys rename or delete it. Every change of the
// drafts store shows here on the next turn of the event loop. Only the rows
// in view (and one either side) have cards: scrolling binds the same few
// cards to other drafts, so a long list opens as fast, and takes as little
// memory, as a short one.
class PencilDraftListViewController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 90;

    explicit PencilDraftListViewController(const ScreenServices& services, QWidget* parent = nullptr);

    QLabel* emptyTitleLabel = nullptr;
    QWidget* navBar = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* subtitleLabel = nullptr;
    QScrollArea* collectionView = nullptr;
    QPushButton* footerButton = nullptr;

    const QList<PencilDraft>& data() const { return m_data; }
    // The cards in view, in order: the first shows data()[firstCellIndex()].
    QList<PencilDraftCell*> cells() const { return m_cells.mid(0, m_bound.end - m_bound.first); }
    int firstCellIndex() const { return m_bound.first; }
    DraftImageCache& imageCache() { return m_images; }

    void refresh();
    void openDraft(int index);
    void showMoreMenu(int index, QWidget* anchor);
    // Open, rename, delete: the card's context menu at `globalPos`.
    void showContextMenu(int index, const QPoint& globalPos);
    QMenu* contextMenu() const { return m_contextMenu; }
    void rename(const PencilDraft& draft);
    void confirmDelete(const PencilDraft& draft);
    void showTip();

Q_SIGNALS:
    // A card with its sheet was chosen, by a tap, its menu or its keys.
    void openDraftRequested(const PencilDraft& draft);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutGrid();
    // Binds cards to the drafts in view; `force` rebinds them when the range
    // is the same (the drafts or the card size changed).
    void bindRowsInView(bool force);
    QString imagePath(const PencilDraft& draft) const;

    ScreenServices m_services;
    QList<PencilDraft> m_data;
    // Made as the view needs them and kept; the first m_bound.end -
    // m_bound.first show drafts, the rest are hidden.
    QList<PencilDraftCell*> m_cells;
    DraftGridMetrics::Range m_bound;
    QWidget* m_grid = nullptr;
    DraftImageCache m_images;
    bool m_refreshQueued = false;
    QPointer<QMenu> m_contextMenu;
};

}  // namespace copybook::ui
