#pragma once

#include "ui/shell/BaseWithNavBarViewController.h"

#include <QTextBrowser>

namespace copybook::ui {

class DesktopServices;

// About Copybook: the version, the bundled fonts and libraries with their
// licences, and the bundled licence texts in full.
class AboutViewController : public BaseWithNavBarViewController {
    Q_OBJECT
public:
    explicit AboutViewController(QWidget* parent = nullptr);
    QTextBrowser* browser() const { return m_browser; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextBrowser* m_browser;
};

}  // namespace copybook::ui
