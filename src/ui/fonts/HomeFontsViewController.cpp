#include "fonts/HomeFontsViewController.h"

#include "fonts/FontLibraryHeader.h"
#include "fonts/FontOpener.h"
#include "fonts/ListCardViewController.h"
#include "fonts/SearchLibraryViewController.h"
#include "shell/DeviceInfo.h"
#include "shell/Icons.h"
#include "shell/NavigationStack.h"
#include "shell/Style.h"
#include "stores/LikeManager.h"
#include "widgets/PagedContainer.h"
#include "widgets/SegmentedTitleBar.h"

#include <QResizeEvent>
#include <QShortcut>

namespace copybook::ui {

HomeFontsViewController::HomeFontsViewController(ScreenServices services, QList<HZFontSection> homeSections,
                                                 QList<HZFontSection> searchSections, FontOpener* opener,
                                                 QWidget* parent)
    : BaseViewController(parent),
      sections(std::move(homeSections)),
      m_services(services),
      m_searchSections(std::move(searchSections)),
      m_opener(opener) {
    for (const HZFontSection& s : sections) titles << s.title;

    m_navBar = new QWidget(this);
    titleLabel = new QLabel(qtTrId("app_name"), m_navBar);
    titleLabel->setFont(style::systemFont(36, QFont::Medium));
    titleLabel->setStyleSheet(QStringLiteral("color: black;"));
    searchButton = new QToolButton(m_navBar);
    searchButton->setIcon(Icons::icon(QStringLiteral("nav_search")));
    searchButton->setIconSize(QSize(26, 26));
    searchButton->setAutoRaise(true);
    searchButton->setCursor(Qt::PointingHandCursor);
    //: Accessible name of the search button
    searchButton->setAccessibleName(qtTrId("search"));
    searchButton->setToolTip(searchButton->accessibleName() + QStringLiteral(" (Ctrl+F)"));
    connect(searchButton, &QToolButton::clicked, this, &HomeFontsViewController::searchAction);

    segmentedView = new SegmentedTitleBar(m_navBar);
    segmentedView->setTitles(titles);
    connect(segmentedView, &SegmentedTitleBar::didSelect, this, &HomeFontsViewController::didSelect);

    segmentedContainerView =
        new PagedContainer([this](int index) -> QWidget* { return listForIndex(index); }, this);
    segmentedContainerView->showPage(0);

    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, this, &HomeFontsViewController::searchAction);
    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    nextTab->setContext(Qt::WidgetWithChildrenShortcut);
    connect(nextTab, &QShortcut::activated, this,
            [this] { selectTab((segmentedView->selectedIndex() + 1) % int(titles.size())); });
    auto* prevTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    prevTab->setContext(Qt::WidgetWithChildrenShortcut);
    connect(prevTab, &QShortcut::activated, this, [this] {
        selectTab((segmentedView->selectedIndex() + int(titles.size()) - 1) % int(titles.size()));
    });
}

ListCardViewController* HomeFontsViewController::listForIndex(int index) {
    if (index < 0 || index >= sections.size()) return nullptr;
    const QString title = titles[index];
    if (ListCardViewController* existing = childDic.value(title)) return existing;
    auto* list = new ListCardViewController(m_services, sections[index].list);
    if (index == sections.size() - 1 && index != 0) {
        //: Shown when no font is liked yet
        //: How to like a font
        list->setEmptyTexts(qtTrId("no_liked"), qtTrId("no_liked_message"));
    }
    list->onOpen = [this](ListCardViewController* l, const HZFont& font) {
        if (m_opener) m_opener->openFont(l, font);
    };
    childDic.insert(title, list);
    return list;
}

void HomeFontsViewController::selectTab(int index) { segmentedView->selectIndex(index); }

void HomeFontsViewController::didSelect(int index) {
    segmentedContainerView->showPage(index);
    ListCardViewController* list = childDic.value(titles.value(index));
    if (!list) return;
    if (titles[index] == HZFontSection::myCollection().title)
        list->updateData(m_services.likedFonts ? m_services.likedFonts->list() : QList<HZFont>{});
    else
        list->updateData(sections[index].list);
}

void HomeFontsViewController::searchAction() {
    auto* search = new SearchLibraryViewController(m_services, m_searchSections, m_opener);
    search->setHidesBottomBarWhenPushed(true);
    if (NavigationStack* stack = navigationStack()) stack->push(search, true);
}

void HomeFontsViewController::resizeEvent(QResizeEvent* event) {
    BaseViewController::resizeEvent(event);
    const int w = width();
    m_navBar->setGeometry(0, 0, w, FontLibraryHeader::kHeight);
    const int titleH = titleLabel->sizeHint().height();
    titleLabel->setGeometry(18, 20, qMax(0, w - 18 - 60), titleH);
    searchButton->setGeometry(w - 20 - 32, 20 + titleH / 2 - 16, 32, 32);
    segmentedView->setGeometry(FontLibraryHeader::tabsRect(w));
    segmentedView->setSideMargin(
        FontLibraryHeader::tabsMargin(w, m_services.device && m_services.device->isPad()));
    segmentedContainerView->setGeometry(0, FontLibraryHeader::kHeight, w,
                                        qMax(0, height() - FontLibraryHeader::kHeight));
}

}  // namespace copybook::ui
