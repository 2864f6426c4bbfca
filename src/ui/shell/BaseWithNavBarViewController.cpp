/*
 * Draws a screen's own bar: a title label that shrinks to fit and tool buttons on either side.
 * Each button is tagged with its item's index in the side's item list. A tap maps the tag back to
 * that item and emits `navItemTapped`, and the same tag picks the button's frame from
 * `NavBarLayout::place`. `layoutBar` runs again on resize, on a new title and whenever buttons are
 * added.
 */
#include "ui/shell/BaseWithNavBarViewController.h"

#include "ui/shell/Icons.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/Style.h"

#include <QFontMetricsF>
#include <QResizeEvent>

namespace copybook::ui {

namespace {
QFont textItemFont() { return style::systemFont(16); }
// The 2 added to the measured advance leaves room so a text button's label is not clipped.
qreal textWidth(const QString& title) { return QFontMetricsF(textItemFont()).horizontalAdvance(title) + 2; }
}  // namespace

BaseWithNavBarViewController::BaseWithNavBarViewController(QWidget* parent) : BaseViewController(parent) {
    navBar = new QWidget(this);
    navBar->setObjectName(QStringLiteral("navBar"));
    titleLabel = new QLabel(navBar);
    titleLabel->setFont(style::systemFont(30, QFont::Medium));
    titleLabel->setStyleSheet(QStringLiteral("color: black;"));
}

void BaseWithNavBarViewController::addBackButton() {
    setHidesBottomBarWhenPushed(true);
    leftNavItems = {NavbarItem::back()};
    addNavButtons(leftNavItems, NavBarLayout::Side::left);
    // The stack is looked up at tap time, so this works even though the screen is pushed after
    // this call.
    connect(this, &BaseWithNavBarViewController::navItemTapped, this, [this](const NavbarItem& item) {
        if (item.kind == NavbarItem::Kind::back)
            if (NavigationStack* stack = navigationStack()) stack->pop(true);
    });
}

void BaseWithNavBarViewController::setTitle(const QString& title) {
    customTitle = title;
    titleLabel->setText(title);
    layoutBar();
}

qreal BaseWithNavBarViewController::addNavButtons(const QList<NavbarItem>& items, NavBarLayout::Side side) {
    // A reference, so the new buttons are appended to that side's own list.
    QList<QToolButton*>& buttons = side == NavBarLayout::Side::left ? leftNavButtons : rightNavButtons;
    // Made from the last item to the first, as they are placed.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const NavbarItem& item = items[i];
        auto* button = new QToolButton(navBar);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setProperty("tag", int(i));
        if (item.isIcon()) {
            button->setIcon(Icons::icon(item.iconName()));
            button->setIconSize(QSize(24, 24));
            button->setAccessibleName(item.accessibleName());
        } else {
            button->setText(item.title);
            button->setFont(textItemFont());
            button->setStyleSheet(
                QStringLiteral("QToolButton { color: black; border: none; padding: 0; } QToolButton:disabled "
                               "{ color: #BBBBBB; }"));
        }
        connect(button, &QToolButton::clicked, this,
                [this, side, button] { tapped(side, button->property("tag").toInt()); });
        button->show();
        buttons.append(button);
    }
    layoutBar();
    // The layout is run once more on the bar's current width just to return the extent the group
    // uses.
    return NavBarLayout::place(items, side, navBar->width(), textWidth).extent;
}

QToolButton* BaseWithNavBarViewController::rightNavButton(const NavbarItem& item) const {
    // `indexOf` compares items for equality; an item that is not on the right gives -1, and so
    // null.
    const qsizetype index = rightNavItems.indexOf(item);
    for (QToolButton* button : rightNavButtons)
        if (index >= 0 && button->property("tag").toInt() == index) return button;
    return nullptr;
}

void BaseWithNavBarViewController::tapped(NavBarLayout::Side side, int tag) {
    const QList<NavbarItem>& items = side == NavBarLayout::Side::left ? leftNavItems : rightNavItems;
    // Tags are checked against the list as it is now, which may be shorter than when the buttons
    // were made.
    if (tag < 0 || tag >= items.size()) return;  // a button we did not make
    Q_EMIT navItemTapped(items[tag]);
}

QRect BaseWithNavBarViewController::contentRect() const {
    const int bar = barHeight();
    // With a 124-high bar and a 100-high screen, the height is clamped to 0 rather than -24.
    return QRect(0, bar, width(), qMax(0, height() - bar));
}

int BaseWithNavBarViewController::barHeight() const {
    // A large title goes under the back button, not beside it.
    return !leftNavItems.isEmpty() && !titleLabel->text().isEmpty() ? navbarHeightWithBack : navbarHeight;
}

void BaseWithNavBarViewController::resizeEvent(QResizeEvent* event) {
    BaseViewController::resizeEvent(event);
    layoutBar();
}

void BaseWithNavBarViewController::layoutBar() {
    navBar->setGeometry(0, 0, width(), barHeight());
    const auto placeSide = [this](const QList<NavbarItem>& items, const QList<QToolButton*>& buttons,
                                  NavBarLayout::Side side) {
        const auto placed = NavBarLayout::place(items, side, navBar->width(), textWidth);
        for (QToolButton* b : buttons) {
            const int tag = b->property("tag").toInt();
            // A button with no matching frame keeps its old geometry.
            if (tag >= 0 && tag < placed.frames.size()) b->setGeometry(placed.frames[tag].toRect());
        }
    };
    placeSide(leftNavItems, leftNavButtons, NavBarLayout::Side::left);
    placeSide(rightNavItems, rightNavButtons, NavBarLayout::Side::right);

    // Large title: leading 20, trailing 12, bottom 16; it shrinks down to
    // 0.8 of its size before it is cut.
    const int w = qMax(0, navBar->width() - 20 - 12);
    QFont font = style::systemFont(30, QFont::Medium);
    // Tries sizes 30, 29 and so on down to 24, stopping at the first that fits; if none fits the
    // font stays at 24 and the label cuts the text.
    for (qreal size = 30; size >= 24; size -= 1) {
        font.setPixelSize(qRound(size));
        if (QFontMetricsF(font).horizontalAdvance(titleLabel->text()) <= w) break;
    }
    titleLabel->setFont(font);
    const int h = QFontMetrics(font).height();
    // The title's bottom sits 16 above the bar's bottom; with a bar of 90 and a font height of 36,
    // its top is at 38.
    titleLabel->setGeometry(20, barHeight() - 16 - h, w, h);
}

}  // namespace copybook::ui
