#pragma once

#include "core/catalog/HZFontSection.h"
#include "ui/shell/BaseViewController.h"
#include "ui/shell/ScreenServices.h"

#include <QHash>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>

namespace copybook::ui {

class FontOpener;
class ListCardViewController;
class PagedContainer;
class SegmentedTitleBar;

// Font search: a field and three tabs (all, handwriting, classic) that
// filter as the user types. Text still being composed by an input method is
// not part of the field's text, so it filters only once committed.
class SearchLibraryViewController : public BaseViewController {
    Q_OBJECT
public:
    SearchLibraryViewController(ScreenServices services, QList<HZFontSection> sections, FontOpener* opener,
                                QWidget* parent = nullptr);

    QToolButton* backButton = nullptr;
    QLineEdit* textField = nullptr;
    SegmentedTitleBar* segmentedView = nullptr;
    PagedContainer* segmentedContainerView = nullptr;
    QStringList titles;
    QHash<QString, ListCardViewController*> childDic;
    QList<HZFontSection> sections;

    void textFieldValueChanged();
    void backAction();
    ListCardViewController* listForIndex(int index);
    ListCardViewController* selectedList() const;
    void viewDidAppear() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ScreenServices m_services;
    FontOpener* m_opener;
    QWidget* m_navBar;
};

}  // namespace copybook::ui
