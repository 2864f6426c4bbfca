#include "ui/shell/TabBarController.h"

#include "ui/shell/BaseViewController.h"
#include "ui/shell/NavigationStack.h"

#include <QResizeEvent>
#include <utility>

namespace copybook::ui {

TabBarController::TabBarController(const QList<StackMaker>& makers, const QList<TabBar::Item>& items,
                                   QWidget* parent)
    : QWidget(parent), m_stacks(makers.size(), nullptr), m_makers(makers) {
    m_pages = new QStackedWidget(this);
    for (qsizetype i = 0; i < makers.size(); ++i) m_pages->addWidget(new QWidget);
    // Made before the bar, the first tab's screen comes first in the focus
    // chain: the window's first focus goes into it, as a screen made later
    // would not have it.
    stack(0);
    m_tabBar = new TabBar(items, this);
    connect(m_tabBar, &TabBar::currentChanged, this, [this](int index) {
        NavigationStack* shown = stack(index);
        m_pages->setCurrentIndex(index);
        refreshBarVisibility();
        if (BaseViewController* top = shown ? shown->topScreen() : nullptr) top->viewDidAppear();
        Q_EMIT selectedIndexChanged(index);
    });
    refreshBarVisibility();
}

NavigationStack* TabBarController::stack(int index) const {
    if (index < 0 || index >= m_stacks.size()) return nullptr;
    if (!m_stacks[index] && m_makers[index]) {
        const StackMaker make = std::exchange(m_makers[index], StackMaker());
        m_stacks[index] = make();
        adopt(m_stacks[index]);
    }
    return m_stacks[index];
}

void TabBarController::adopt(NavigationStack* made) const {
    if (!made) return;
    const int index = int(m_stacks.indexOf(made));
    QWidget* empty = m_pages->widget(index);
    const bool shown = m_pages->currentWidget() == empty;
    m_pages->insertWidget(index, made);
    m_pages->removeWidget(empty);
    delete empty;
    if (shown) m_pages->setCurrentIndex(index);
    connect(made, &NavigationStack::topChanged, this, &TabBarController::refreshBarVisibility);
    // A screen joins the end of the window's focus chain when it is made:
    // one made after the bar would come after it, and a window restored on
    // that tab would give the bar its first focus. The bar's buttons go
    // after the screen, where they are for the first tab.
    if (!m_tabBar) return;
    QWidget* anchor = nullptr;
    for (QWidget* w = made->nextInFocusChain(); w != made && made->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus) anchor = w;
    if (!anchor) return;
    for (QToolButton* button : m_tabBar->buttons()) {
        QWidget::setTabOrder(anchor, button);
        anchor = button;
    }
}

void TabBarController::setSelectedIndex(int index) {
    if (index < 0 || index >= m_stacks.size()) return;
    stack(index);
    m_tabBar->setCurrentIndex(index);
    m_pages->setCurrentIndex(index);
}

void TabBarController::refreshBarVisibility() {
    const NavigationStack* s = currentStack();
    const BaseViewController* top = s ? s->topScreen() : nullptr;
    const bool hide = top && top->hidesBottomBarWhenPushed();
    if (hide == m_tabBarHidden) return;
    m_tabBarHidden = hide;
    layoutChildren();
}

void TabBarController::layoutChildren() {
    m_tabBar->setVisible(!m_tabBarHidden);
    const int barH = m_tabBarHidden ? 0 : TabBar::kHeight;
    m_pages->setGeometry(0, 0, width(), height() - barH);
    m_tabBar->setGeometry(0, height() - TabBar::kHeight, width(), TabBar::kHeight);
}

void TabBarController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

bool TabBarController::handleEscape() {
    NavigationStack* s = currentStack();
    return s && s->handleEscape();
}

}  // namespace copybook::ui
