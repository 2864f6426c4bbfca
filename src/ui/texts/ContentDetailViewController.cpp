/*
 * Shows one text: a back button that pops the navigation stack, the title, and a centred,
 * non-selectable list of the rows that ContentDetailLines builds. The list sits in the content
 * area with 20 px side margins.
 */
#include "ui/texts/ContentDetailViewController.h"

#include "ui/shell/NavigationStack.h"
#include "ui/shell/Style.h"
#include "ui/widgets/ViewportScroller.h"

#include <QResizeEvent>

namespace copybook::ui {

ContentDetailViewController::ContentDetailViewController(const Content& shown, QWidget* parent)
    : BaseWithNavBarViewController(parent), content(shown) {
    // The tab bar hides while this screen is on top of its stack.
    setHidesBottomBarWhenPushed(true);
    // The white window colour shows through the transparent list, so the page reads as white.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    leftNavItems = {NavbarItem::back()};
    addNavButtons(leftNavItems, NavBarLayout::Side::left);
    connect(this, &BaseWithNavBarViewController::navItemTapped, this, [this](const NavbarItem& item) {
        if (item.kind == NavbarItem::Kind::back)
            if (NavigationStack* stack = navigationStack()) stack->pop(true);
    });
    setTitle(content.title);
    const ContentDetailLines built = ContentDetailLines::build(content);
    contents = built.lines;
    tableView = new QListWidget(this);
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setWordWrap(true);
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    // StrongFocus lets the keyboard reach the list, so it can scroll without a pointer.
    tableView->setFocusPolicy(Qt::StrongFocus);
    // A finger moves the lines point by point: by whole items they would
    // jump a line at a time under it.
    tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    new ViewportScroller(tableView, Qt::Vertical);
    tableView->setStyleSheet(QStringLiteral(
        "QListWidget { background: transparent; } QListWidget::item { padding: 6px; color: black; }"));
    for (qsizetype i = 0; i < contents.size(); ++i) {
        auto* item = new QListWidgetItem(contents[i], tableView);
        item->setTextAlignment(Qt::AlignCenter);
        // When the style line exists it is row 0 and is drawn at 12, against 16 for text rows. Row
        // 0 of a text without a style line stays at 16.
        item->setFont(style::systemFont(i == 0 && built.firstIsStyleLine ? 12 : 16));
    }
}

void ContentDetailViewController::resizeEvent(QResizeEvent* event) {
    BaseWithNavBarViewController::resizeEvent(event);
    // The list takes the base class's content rectangle, less 20 px on each side, and is placed
    // again on every resize.
    tableView->setGeometry(contentRect().adjusted(20, 0, -20, 0));
}

}  // namespace copybook::ui
