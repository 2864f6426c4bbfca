#pragma once

#include "core/catalog/HZFontSection.h"
#include "ui/shell/BaseViewController.h"
#include "ui/shell/ScreenServices.h"

#include <QHash>
#include <QLabel>
#include <QStringList>
#include <QToolButton>
#include <functional>

namespace copybook::ui {

class ContinueSheetButton;
class FontOpener;
class ListCardViewController;
class PagedContainer;
class SegmentedTitleBar;

// The font library's home: the large title, the search button and three
// tabs (handwriting, classic, my collection) of font cards. My collection
// is the fonts opened lately, then the liked ones, read again whenever
// either changes. Above the tabs' lists, the last sheet can be continued.
class HomeFontsViewController : public BaseViewController {
    Q_OBJECT
public:
    HomeFontsViewController(ScreenServices services, QList<HZFontSection> sections,
                            QList<HZFontSection> searchSections, FontOpener* opener,
                            QWidget* parent = nullptr);

    QLabel* titleLabel = nullptr;
    QToolButton* searchButton = nullptr;
    SegmentedTitleBar* segmentedView = nullptr;
    PagedContainer* segmentedContainerView = nullptr;
    QStringList titles;
    QHash<QString, ListCardViewController*> childDic;
    QList<HZFontSection> sections;
    // Hidden until a sheet has been opened.
    ContinueSheetButton* continueButton = nullptr;

    void searchAction();
    void selectTab(int index);
    ListCardViewController* listForIndex(int index);
    // Opens the last sheet's font in the editor, which keeps its text.
    void continueLastSheet();
    // The fonts My collection shows now.
    QList<HZFont> myCollectionFonts() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void didSelect(int index);
    void refreshRecent();
    void layoutContent();
    void queueRefreshRecent();

    ScreenServices m_services;
    QList<HZFontSection> m_searchSections;
    FontOpener* m_opener;
    QWidget* m_navBar;
    bool m_recentQueued = false;
};

}  // namespace copybook::ui
