/*
 * Shows the bundled privacy policy or terms of use, read from the resources in a file picked by
 * language. The app's home folder is filled into the document's placeholder. A label under the
 * page links to the hosted copy. Neither the browser nor the label opens links itself: both hand
 * the URL to DesktopServices.
 */
#include "ui/settings/DocumentViewController.h"

#include "ui/shell/DesktopServices.h"
#include "ui/shell/Style.h"
#include "ui/widgets/ViewportScroller.h"

#include <QFile>
#include <QResizeEvent>

namespace copybook::ui {

// For example, privacy with "zh_TW" reads ":/documents/privacy_zh_CN.html", and any language not
// starting with "zh" reads the _en file. A file that fails to open yields an empty string, so the
// page shows blank.
QString DocumentViewController::html(Document document, const QString& language, const QString& home) {
    const QString base = document == Document::privacy ? QStringLiteral("privacy") : QStringLiteral("terms");
    const QString suffix =
        language.startsWith(QLatin1String("zh")) ? QStringLiteral("zh_CN") : QStringLiteral("en");
    QFile file(QStringLiteral(":/documents/%1_%2.html").arg(base, suffix));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    // The folder path is escaped because it lands inside HTML.
    text.replace(QStringLiteral("{{HOME}}"), home.toHtmlEscaped());
    return text;
}

DocumentViewController::DocumentViewController(Document document, const QString& language,
                                               const QString& hostedAddress, const QString& home,
                                               DesktopServices& desktop, QWidget* parent)
    : BaseWithNavBarViewController(parent) {
    addBackButton();
    setTitle(qtTrId(document == Document::privacy ? "privacy_policy" : "use_of_term"));

    m_browser = new QTextBrowser(this);
    // Without this, a click would make the browser try to load the link itself instead of going
    // through anchorClicked.
    m_browser->setOpenLinks(false);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->setStyleSheet(
        QStringLiteral("QTextBrowser { background: white; border-radius: 12px; padding: 16px; }"));
    m_browser->document()->setDefaultFont(style::systemFont(15));
    m_browser->setHtml(html(document, language, home));
    // A page to read: up and down scrolls it under a finger. A tap on a
    // link arrives whole, press and release, and opens it; a drag across
    // still selects.
    new ViewportScroller(m_browser, Qt::Vertical);
    // The lambdas capture `desktop` by reference, so the DesktopServices must outlive this
    // controller.
    connect(m_browser, &QTextBrowser::anchorClicked, this,
            [&desktop](const QUrl& url) { desktop.openUrl(url); });

    m_link = new QLabel(this);
    m_link->setFont(style::systemFont(14));
    m_link->setTextFormat(Qt::RichText);
    m_link->setOpenExternalLinks(false);
    m_link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    //: Before the address of the hosted copy of a document
    m_link->setText(QStringLiteral("%1 <a href=\"%2\">%3</a>")
                        .arg(qtTrId("hosted_copy").toHtmlEscaped(), hostedAddress.toHtmlEscaped(),
                             hostedAddress.toHtmlEscaped()));
    // With no hosted address the label would show only its lead text, so it is hidden.
    m_link->setVisible(!hostedAddress.isEmpty());
    connect(m_link, &QLabel::linkActivated, this,
            [&desktop](const QString& link) { desktop.openUrl(QUrl(link)); });
}

void DocumentViewController::resizeEvent(QResizeEvent* event) {
    BaseWithNavBarViewController::resizeEvent(event);
    const QRect area = contentRect().adjusted(20, 8, -20, -20);
    const int w = qMin(area.width(), 760);
    const int x = area.left() + (area.width() - w) / 2;
    // The browser stops 36 points above the bottom of the area, leaving the 28-point link row and
    // an 8-point gap. Both are centred at the same width of at most 760.
    m_browser->setGeometry(x, area.top(), w, qMax(0, area.height() - 36));
    m_link->setGeometry(x, area.bottom() - 28, w, 28);
}

}  // namespace copybook::ui
