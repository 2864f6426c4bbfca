#pragma once

#include "ui/shell/BaseWithNavBarViewController.h"

#include <QTextBrowser>

namespace copybook::ui {

class DesktopServices;

// Our privacy policy or terms of use, bundled with the app and shown here,
// with a link to the hosted copy.
class DocumentViewController : public BaseWithNavBarViewController {
    Q_OBJECT
public:
    enum class Document { privacy, terms };

    // `home` is the app's home folder the documents name.
    DocumentViewController(Document document, const QString& language, const QString& hostedAddress,
                           const QString& home, DesktopServices& desktop, QWidget* parent = nullptr);
    QTextBrowser* browser() const { return m_browser; }
    // The bundled HTML for the language ("zh..." or English), with the
    // app's home folder filled in.
    static QString html(Document document, const QString& language, const QString& home);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextBrowser* m_browser;
    QLabel* m_link;
};

}  // namespace copybook::ui
