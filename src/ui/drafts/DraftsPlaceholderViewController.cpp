/*
 * Shows a centred title and a wrapped explanation in place of a draft list, placing both on each
 * resize relative to the middle of the view.
 */
#include "drafts/DraftsPlaceholderViewController.h"

#include "shell/Style.h"

#include <QResizeEvent>

namespace copybook::ui {

DraftsPlaceholderViewController::DraftsPlaceholderViewController(QWidget* parent) : BaseWithNavBarViewController(parent) {
    //: Title of the drafts tab
    setTitle(qtTrId("my_drafts"));
    m_emptyTitle = new QLabel(this);
    m_emptyTitle->setFont(style::systemFont(24, QFont::Medium));
    m_emptyTitle->setAlignment(Qt::AlignCenter);
    //: The drafts tab has nothing in it
    m_emptyTitle->setText(qtTrId("no_drafts"));
    m_emptyMessage = new QLabel(this);
    m_emptyMessage->setFont(style::systemFont(14));
    m_emptyMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_emptyMessage->setWordWrap(true);
    m_emptyMessage->setStyleSheet(QStringLiteral("color: rgba(0,0,0,0.6);"));
    //: Why the drafts tab is empty in this version
    m_emptyMessage->setText(qtTrId("no_drafts_message"));
}

void DraftsPlaceholderViewController::resizeEvent(QResizeEvent* event) {
    BaseWithNavBarViewController::resizeEvent(event);
    // The pair sits 65 pixels above the middle: at height 600, cy is 235, and a 30-pixel title
    // spans 220 to 250.
    const int cy = height() / 2 - 65;
    const int h = m_emptyTitle->sizeHint().height();
    m_emptyTitle->setGeometry(0, cy - h / 2, width(), h);
    // The message starts 4 pixels under the title, 24 pixels in from each side and 80 pixels tall;
    // the width floors at zero on very narrow views.
    m_emptyMessage->setGeometry(24, cy + h / 2 + 4, qMax(0, width() - 48), 80);
}

}  // namespace copybook::ui
