#pragma once

#include "core/model/ContentType.h"
#include "ui/shell/BaseViewController.h"
#include "ui/shell/ScreenServices.h"

#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QToolButton>

namespace copybook::ui {

class ContentListController;
class PagedContainer;
class SegmentedTitleBar;

// The text library: the liked texts, poems, the alphabet and lyrics as
// tabs (poems first shown), a search over the selected tab, and a tap that
// hands the text to whoever opened the library.
class ContentLibraryViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit ContentLibraryViewController(ScreenServices services, QWidget* parent = nullptr);

    QToolButton* backButton = nullptr;
    QLineEdit* textField = nullptr;
    SegmentedTitleBar* segmentedView = nullptr;
    PagedContainer* segmentedContainerView = nullptr;
    QList<ContentType> titles;
    QHash<int, ContentListController*> childDic;

    ContentListController* listFor(ContentType type) const { return childDic.value(rawValue(type)); }
    ContentListController* selectedList() const;
    void search();

Q_SIGNALS:
    // A text was picked: its words, for whoever opened the library.
    void contentTapped(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ContentListController* makeList(int index);

    ScreenServices m_services;
    QWidget* m_navBar;
};

}  // namespace copybook::ui
