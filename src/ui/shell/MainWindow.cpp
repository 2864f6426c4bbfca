/*
 * Sets up the single top-level window: the Esc and Ctrl+Q shortcuts, the tab container stretched
 * behind every other child, and saving and restoring the window size and selected tab through
 * Preferences. escape offers Esc to marked overlays, then the router, then the tabs, and stops at
 * the first that takes it. resizeEvent keeps every non-window child at the window's full size.
 */
#include "ui/shell/MainWindow.h"

#include "core/platform/Preferences.h"
#include "ui/shell/EscapeTarget.h"
#include "ui/shell/PreferenceKeys.h"
#include "ui/shell/Router.h"
#include "ui/shell/TabBarController.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

namespace copybook::ui {

MainWindow::MainWindow(Preferences& preferences, Router& router)
    : m_preferences(preferences), m_router(router) {
    setWindowTitle(qtTrId("app_name"));
    setMinimumSize(320, 480);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // WindowShortcut makes the shortcut fire whenever any widget in this window has focus.
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, [this] { escape(); });
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setContext(Qt::WindowShortcut);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    resize(kDefaultSize);
}

void MainWindow::setTabs(TabBarController* tabs) {
    m_tabs = tabs;
    tabs->setParent(this);
    tabs->setGeometry(rect());
    // The tabs are lowered so that overlays, presented screens and the heads-up display added
    // later stay above them.
    tabs->lower();
    tabs->show();
}

void MainWindow::restoreState() {
    QSize size = m_preferences.value(QString::fromLatin1(preference_keys::windowSize)).toSize();
    // A stored size that is missing, invalid or below the minimum falls back to the default size.
    if (!size.isValid() || size.width() < minimumWidth() || size.height() < minimumHeight())
        size = kDefaultSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize().expandedTo(minimumSize()));
    resize(size);
    // The tab is restored only if setTabs came first; otherwise only the size is restored.
    if (m_tabs)
        m_tabs->setSelectedIndex(
            m_preferences.value(QString::fromLatin1(preference_keys::windowTab), 0).toInt());
}

void MainWindow::saveState() {
    m_preferences.setValue(QString::fromLatin1(preference_keys::windowSize), size());
    if (m_tabs)
        m_preferences.setValue(QString::fromLatin1(preference_keys::windowTab), m_tabs->selectedIndex());
}

bool MainWindow::escape() {
    // Overlays laid straight on the window (the download overlay) come first,
    // topmost first, then presented screens, then the tab's stack.
    const QObjectList kids = children();
    // The walk goes in reverse child order, because raise moves a widget to the end of the child
    // list, so the end holds the topmost.
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w || !w->isVisible() || w == m_tabs) continue;
        // Only widgets with the copybook.overlay property that are also EscapeTargets are asked.
        // One that declines passes Esc on to the next.
        if (w->property("copybook.overlay").toBool())
            if (auto* target = dynamic_cast<EscapeTarget*>(w); target && target->handleEscape()) return true;
    }
    if (m_router.escapeTop()) return true;
    return m_tabs && m_tabs->handleEscape();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) w->setGeometry(rect());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // State is saved on every close, including one from Ctrl+Q.
    saveState();
    QWidget::closeEvent(event);
}

}  // namespace copybook::ui
