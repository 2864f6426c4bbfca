#pragma once

#include <QWidget>

namespace copybook {
class Preferences;
}

namespace copybook::ui {

class Hud;
class Router;
class TabBarController;

// The application's one window: the tab container fills it; presented
// screens, overlays and the heads-up display lie over it. Esc steps back
// or closes whatever is on top; Ctrl+Q quits. Its size and the selected tab
// are kept for the next start.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDefaultSize{1194, 834};

    MainWindow(Preferences& preferences, Router& router);

    void setTabs(TabBarController* tabs);
    TabBarController* tabs() const { return m_tabs; }
    // Restores the stored size and tab (the first tab and the default size
    // on a first start).
    void restoreState();
    void saveState();
    // Esc: the topmost overlay, presented screen or stack that takes it.
    bool escape();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Preferences& m_preferences;
    Router& m_router;
    TabBarController* m_tabs = nullptr;
};

}  // namespace copybook::ui
