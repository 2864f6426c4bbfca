#include "ui/shell/TabBarController.h"

#include "ui/shell/BaseViewController.h"
#include "ui/shell/NavigationStack.h"

#include <QResizeEvent>

namespace copybook::ui {

TabBarController::TabBarController(const QList<NavigationStack*>& stacks, const QList<TabBar::Item>& items,
                                   QWidget* parent)
    : QWidget(parent), m_stacks(stacks) {
    m_pages = new QStackedWidget(this);
    for (NavigationStack* s : m_stacks) {
        m_pages->addWidget(s);
        connect(s, &NavigationStack::topChanged, this, &TabBarController::refreshBarVisibility);
    }
    m_tabBar = new TabBar(items, this);
    connect(m_tabBar, &TabBar::currentChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        refreshBarVisibility();
        if (BaseViewController* top = currentStack()->topScreen()) top->viewDidAppear();
        Q_EMIT selectedIndexChanged(index);
    });
    refreshBarVisibility();
}

void TabBarController::setSelectedIndex(int index) {
    if (index < 0 || index >= m_stacks.size()) return;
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
