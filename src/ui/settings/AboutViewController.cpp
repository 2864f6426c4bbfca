#include "ui/settings/AboutViewController.h"

#include "ui/settings/AboutCredits.h"
#include "ui/shell/Style.h"
#include "ui/widgets/ViewportScroller.h"

#include <QResizeEvent>

namespace copybook::ui {

AboutViewController::AboutViewController(QWidget* parent) : BaseWithNavBarViewController(parent) {
    addBackButton();
    //: Title of the About page and its row in the settings
    setTitle(qtTrId("about"));

    m_browser = new QTextBrowser(this);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->setStyleSheet(
        QStringLiteral("QTextBrowser { background: white; border-radius: 12px; padding: 16px; }"));
    m_browser->document()->setDefaultFont(style::systemFont(14));
    m_browser->setHtml(aboutHtml(QStringLiteral(COPYBOOK_VERSION)));
    // The licences run long: up and down scrolls them under a finger, a
    // drag across still selects.
    new ViewportScroller(m_browser, Qt::Vertical);
}

void AboutViewController::resizeEvent(QResizeEvent* event) {
    BaseWithNavBarViewController::resizeEvent(event);
    const QRect area = contentRect().adjusted(20, 8, -20, -20);
    const int w = qMin(area.width(), 760);
    m_browser->setGeometry(area.left() + (area.width() - w) / 2, area.top(), w, qMax(0, area.height()));
}

}  // namespace copybook::ui
