#pragma once

#include "ui/shell/BaseWithNavBarViewController.h"
#include "ui/shell/ScreenServices.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace copybook::ui {

// The app's preferences: the interface language (from the next start),
// the font server's address, where the app keeps its files, and clearing
// the downloaded fonts.
class PreferencesViewController : public BaseWithNavBarViewController {
    Q_OBJECT
public:
    explicit PreferencesViewController(ScreenServices services, QWidget* parent = nullptr);

    QComboBox* languageBox = nullptr;
    QLineEdit* serverField = nullptr;
    QPushButton* saveServerButton = nullptr;
    QPushButton* defaultServerButton = nullptr;
    QLabel* serverStatus = nullptr;
    QLabel* homeLabel = nullptr;
    QPushButton* openHomeButton = nullptr;
    QLabel* picturesLabel = nullptr;
    QPushButton* openPicturesButton = nullptr;
    QLabel* downloadedLabel = nullptr;
    QPushButton* clearFontsButton = nullptr;

    // The address in the field becomes the font server's, when it is one.
    bool saveServerAddress();
    // Asks first; then every downloaded font is removed.
    void confirmClearFonts();
    void refreshDownloaded();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void clearFonts();
    void openFolder(const QString& path);

    ScreenServices m_services;
    QScrollArea* m_scroll;
};

}  // namespace copybook::ui
