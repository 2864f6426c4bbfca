#pragma once

#include "ui/settings/SettingsSections.h"
#include "ui/shell/BaseViewController.h"
#include "ui/shell/ScreenServices.h"

#include <QHash>
#include <QLabel>
#include <QScrollArea>

namespace copybook::ui {

class SettingsRowButton;

// The settings tab: share the app, rate it, send feedback, the recommended
// applications, our privacy policy and terms of use, the preferences and
// the About page.
class SettingsListViewController : public BaseViewController {
    Q_OBJECT
public:
    SettingsListViewController(ScreenServices services, QString language, QWidget* parent = nullptr);

    QLabel* titleLabel = nullptr;
    QLabel* subtitleLabel = nullptr;
    QList<SettingsSection> settings;

    void select(Settings row);
    // Preferences and About on this tab's stack, over the list; a page
    // already on top stays as it is.
    void openPreferences();
    void openAbout();
    SettingsRowButton* rowButton(Settings row) const { return m_rows.value(int(row)); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void share(QWidget* anchor);
    void feedback();
    void openDocument(Settings row);

    ScreenServices m_services;
    QString m_language;
    QWidget* m_navBar;
    QScrollArea* m_scroll;
    QHash<int, SettingsRowButton*> m_rows;
};

}  // namespace copybook::ui
