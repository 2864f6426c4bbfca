/*
 * The library screen has a search field, tabs for liked, poesy, alphabet and lyric texts, and a
 * paged container that makes each tab's list the first time the tab is shown. Each list, once
 * made, is filed by its content type. Typing searches only the list of the selected tab. A list
 * that finishes loading also searches with the current field text. Tapping a text is passed on
 * through contentTapped, and asking for its detail pushes a detail screen.
 */
#include "ui/texts/ContentLibraryViewController.h"

#include "core/catalog/ContentManager.h"
#include "ui/fonts/FontLibraryHeader.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/Icons.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/Style.h"
#include "ui/texts/ContentDetailViewController.h"
#include "ui/texts/ContentListController.h"
#include "ui/texts/ContentTableViewCell.h"
#include "ui/widgets/PagedContainer.h"
#include "ui/widgets/SegmentedTitleBar.h"

#include <QResizeEvent>
#include <QShortcut>

namespace copybook::ui {

ContentLibraryViewController::ContentLibraryViewController(ScreenServices services, QWidget* parent)
    : BaseViewController(parent),
      titles{ContentType::liked, ContentType::poesy, ContentType::alphabet, ContentType::lyric},
      m_services(services) {
    // The tab bar hides while this screen is on top.
    setHidesBottomBarWhenPushed(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    m_navBar = new QWidget(this);
    backButton = new QToolButton(m_navBar);
    backButton->setIcon(Icons::icon(QStringLiteral("arrowleft2")));
    backButton->setIconSize(QSize(26, 26));
    backButton->setAutoRaise(true);
    backButton->setAccessibleName(qtTrId("back"));
    connect(backButton, &QToolButton::clicked, this, [this] {
        if (NavigationStack* stack = navigationStack()) stack->pop(true);
    });
    textField = new QLineEdit(m_navBar);
    //: Placeholder of the text search field
    textField->setPlaceholderText(qtTrId("input_poesy_name"));
    textField->setFont(style::systemFont(16));
    textField->setClearButtonEnabled(true);
    textField->setTextMargins(10, 0, 0, 0);
    textField->setStyleSheet(
        QStringLiteral("QLineEdit { background: #E7E7E7; border: none; border-radius: 16px;"
                       " color: black; selection-background-color: #F5D548; }"));
    // Every edit searches at once, with no delay.
    connect(textField, &QLineEdit::textChanged, this, &ContentLibraryViewController::search);

    QStringList names;
    // Names follow the order of titles, so tab index i always stands for titles[i].
    for (ContentType t : titles) names << qtTrId(contentTypeTitleKey(t));
    segmentedView = new SegmentedTitleBar(m_navBar);
    segmentedView->setTitles(names);
    segmentedContainerView =
        new PagedContainer([this](int index) -> QWidget* { return makeList(index); }, this);
    // Switching tabs does not search again: each tab keeps what it showed.
    connect(segmentedView, &SegmentedTitleBar::didSelect, this,
            [this](int index) { segmentedContainerView->showPage(index); });
    // The screen opens on poesy, index 1, not on liked. Showing the page makes its list.
    segmentedView->setSelectedIndex(1);
    segmentedContainerView->showPage(1);

    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WidgetWithChildrenShortcut);
    // The Find key sequence focuses the field whenever focus is anywhere inside this screen.
    connect(find, &QShortcut::activated, textField, [this] { textField->setFocus(); });
}

ContentListController* ContentLibraryViewController::makeList(int index) {
    // An index out of range makes no page.
    if (index < 0 || index >= titles.size()) return nullptr;
    const ContentType type = titles[index];
    auto* list = new ContentListController(m_services, type);
    connect(list, &ContentListController::contentTapped, this, &ContentLibraryViewController::contentTapped);
    connect(list, &ContentListController::detailRequested, this, [this](const Content& content) {
        if (NavigationStack* stack = navigationStack())
            stack->push(new ContentDetailViewController(content), true);
    });
    // A list only becomes searchable once loaded, so the search runs here. Because the page was
    // just shown, the selected list is this one, and it starts filtered by any text already typed.
    connect(list, &ContentListController::loaded, this, &ContentLibraryViewController::search);
    // Keyed by the type's raw value. A second list of the same type would replace the first entry.
    childDic.insert(rawValue(type), list);
    list->load();
    return list;
}

ContentListController* ContentLibraryViewController::selectedList() const {
    // Looks the list up by the selected tab's type. A tab whose list is not made yet gives null.
    return childDic.value(rawValue(titles.value(segmentedView->selectedIndex())));
}

void ContentLibraryViewController::search() {
    // With no list for the selected tab, typing does nothing.
    if (ContentListController* list = selectedList()) list->search(textField->text());
}

void ContentLibraryViewController::resizeEvent(QResizeEvent* event) {
    BaseViewController::resizeEvent(event);
    const int w = width();
    m_navBar->setGeometry(0, 0, w, FontLibraryHeader::kHeight);
    backButton->setGeometry(18, 28, 30, 30);
    // The back button spans x 18 to 47, so the field starts at 48 + 20 = 68 and ends 20 px from
    // the right edge; on a 375 px screen it is 287 px wide. It is 40 px tall and centred on the
    // button: the button's centre y is 42, so the field's top is 22.
    const int fieldX = backButton->geometry().right() + 1 + 20;
    textField->setGeometry(fieldX, backButton->geometry().center().y() - 20, qMax(0, w - fieldX - 20), 40);
    segmentedView->setGeometry(FontLibraryHeader::tabsRect(w));
    // The side margin depends on the width and on whether the device is a pad. With no device, it
    // is treated as not a pad.
    segmentedView->setSideMargin(
        FontLibraryHeader::tabsMargin(w, m_services.device && m_services.device->isPad()));
    // The pages fill the space below the header. qMax keeps the height from going negative on a
    // very short screen.
    segmentedContainerView->setGeometry(0, FontLibraryHeader::kHeight, w,
                                        qMax(0, height() - FontLibraryHeader::kHeight));
}

}  // namespace copybook::ui
