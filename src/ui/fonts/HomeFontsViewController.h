#pragma once

#include "catalog/HZFontSection.h"
#include "shell/BaseViewController.h"
#include "shell/ScreenServices.h"

#include <QHash>
#include <QLabel>
#include <QStringList>
#include <QToolButton>
#include <functional>

namespace copybook::ui {

class FontOpener;
class ListCardViewController;
class PagedContainer;
class SegmentedTitleBar;

// The font library's home: the large title, the search button and three
// tabs (handwriting, classic, my collection) of font cards. My collection
// is read from the liked fonts each time it is selected.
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

    void searchAction();
    void selectTab(int index);
    ListCardViewController* listForIndex(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void didSelect(int index);

    ScreenServices m_services;
    QList<HZFontSection> m_searchSections;
    FontOpener* m_opener;
    QWidget* m_navBar;
};

}  // namespace copybook::ui
