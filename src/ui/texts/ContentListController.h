#pragma once

#include "core/model/Content.h"
#include "core/model/ContentType.h"
#include "ui/shell/ScreenServices.h"

#include <QLabel>
#include <QList>
#include <QScrollArea>
#include <QWidget>

namespace copybook::ui {

class ActivityIndicator;
class ContentTableViewCell;

// One category of the text library: loaded once off the main thread, then
// shown as cards; searches replace what it shows. The cards' like buttons
// follow the liked texts wherever they change, and the liked category shows
// the liked texts as they are now (under the search it was given).
class ContentListController : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRemoveDelayMs = 600;

    ContentListController(ScreenServices services, ContentType type, QWidget* parent = nullptr);

    ContentType type;
    QList<Content> data;

    // Starts the first load (once).
    void load();
    bool isLoaded() const { return m_loaded; }
    void updateData(const QList<Content>& list);
    // Shows the texts of the category that match `keyword` (all when empty).
    void search(const QString& keyword);
    QList<ContentTableViewCell*> cells() const { return m_cells.mid(0, data.size()); }
    bool isShowingEmpty() const { return !m_emptyTitleLabel->isHidden(); }
    bool isLoading() const;
    void toggleLike(int row);

Q_SIGNALS:
    // The first load has been shown.
    void loaded();
    // A card was tapped: its words.
    void contentTapped(const QString& text);
    // Asks for the detail screen of a text.
    void detailRequested(const Content& content);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reload();
    void showGuideOnce();
    void followLikes();

    ScreenServices m_services;
    bool m_loaded = false;
    bool m_loadStarted = false;
    QString m_keyword;
    // A card unliked here fades before it leaves the liked category.
    bool m_unlikingHere = false;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QList<ContentTableViewCell*> m_cells;
    ActivityIndicator* m_indicator;
    QLabel* m_emptyTitleLabel;
};

}  // namespace copybook::ui
