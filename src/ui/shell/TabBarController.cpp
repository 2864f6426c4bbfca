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
    m_tabBar = new TabBar(items, this);
    connect(m_tabBar, &TabBar::currentChanged, this, [this](int index) {
        NavigationStack* shown = stack(index);
        m_pages->setCurrentIndex(index);
        refreshBarVisibility();
        if (BaseViewController* top = shown ? shown->topScreen() : nullptr) top->viewDidAppear();
        Q_EMIT selectedIndexChanged(index);
    });
    stack(0);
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
