#pragma once

#include "core/model/HZFont.h"
#include "ui/shell/ScreenServices.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <optional>

namespace copybook::ui {

class DownloadingView;
class HZFontCellTableViewCell;
class SingleShotTimer;

// One tab of the font screens: a scrolling list of font cards, or an empty
// message when there is nothing to show. Liking happens here, and the cards'
// like buttons follow the liked fonts wherever they change; opening a font
// is asked for with `openRequested`.
class ListCardViewController : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLikeTipDelayMs = 600;

    ListCardViewController(ScreenServices services, QList<HZFont> data, QWidget* parent = nullptr);

    QList<HZFont> data;
    std::optional<QString> emptyTitle;
    std::optional<QString> emptyMessageTitle;
    QPointer<DownloadingView> downloadingView;

    void updateData(const QList<HZFont>& list);
    void setEmptyTexts(const QString& title, const QString& message);
    // Every card of `data`, made now if they were still to come.
    QList<HZFontCellTableViewCell*> cells();
    bool isShowingEmpty() const;
    QString emptyTitleText() const { return m_emptyTitleLabel->text(); }
    QScrollArea* scrollArea() const { return m_scroll; }
    // The like button of the card at `row`, as a tap runs it.
    void toggleLike(int row);
    // What brings the tip after a like; a test runs it on its own time.
    SingleShotTimer* likeTipTimer() const { return m_likeTip; }

Q_SIGNALS:
    // A card was tapped: the selection flow is to run for its font.
    void openRequested(const HZFont& font);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reload();
    void bindRows(qsizetype from, qsizetype to);
    void bindRemainingRows();
    void bindRemainingRowsAfterFirstPaint();
    void layoutEmpty();
    void showLikeTipOnce();
    void followLikes();

    ScreenServices m_services;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QList<HZFontCellTableViewCell*> m_cells;
    // Rows of `data` bound to a card so far.
    qsizetype m_bound = 0;
    QLabel* m_emptyTitleLabel;
    QLabel* m_emptyMessageLabel;
    SingleShotTimer* m_likeTip;
};

}  // namespace copybook::ui
