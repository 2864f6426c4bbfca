/*
 * Builds the settings tab: a top bar with the app's name and a subtitle, then a scroll list with a
 * header label for each section from SettingsSection::sections and one SettingsRowButton for each
 * row. Each row's clicked signal goes to select. select switches on the row to share, rate, mail
 * feedback, open a recommended app's address through openAddress, or push a document, Preferences
 * or About page onto the tab's navigation stack. The row buttons are kept by their enum value, so
 * share can anchor its sheet to the row that was tapped. The bar and the list are placed by hand
 * in resizeEvent.
 */
#include "ui/settings/SettingsListViewController.h"

#include "core/platform/AppPaths.h"

#include "ui/settings/AboutViewController.h"
#include "ui/settings/DocumentViewController.h"
#include "ui/settings/PreferencesViewController.h"
#include "ui/settings/SettingsRowButton.h"
#include "ui/shell/AddressOpener.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/DesktopServices.h"
#include "ui/shell/DeviceInfo.h"
#include "ui/shell/Hud.h"
#include "ui/shell/Icons.h"
#include "ui/shell/NavigationStack.h"
#include "ui/shell/Rater.h"
#include "ui/shell/Style.h"
#include "ui/shell/UiSettings.h"
#include "ui/widgets/ViewportScroller.h"

#include <QResizeEvent>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace copybook::ui {

SettingsListViewController::SettingsListViewController(ScreenServices services, QString language,
                                                       QWidget* parent)
    : BaseViewController(parent), m_services(services), m_language(std::move(language)) {
    // The sections are fixed here from the settings at construction; a recommendation address
    // configured later adds no row until the controller is built again.
    settings = SettingsSection::sections(*m_services.settings);
    m_navBar = new QWidget(this);
    titleLabel = new QLabel(qtTrId("app_name"), m_navBar);
    titleLabel->setFont(style::systemFont(36, QFont::Medium));
    titleLabel->setStyleSheet(QStringLiteral("color: black;"));
    //: Subtitle of the settings tab, beside the app's name
    subtitleLabel = new QLabel(qtTrId("more"), m_navBar);
    subtitleLabel->setFont(style::systemFont(24, QFont::Medium));
    subtitleLabel->setStyleSheet(style::accentSubtitleSheet());

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 8, 20, 20);
    layout->setSpacing(8);
    for (const SettingsSection& section : settings) {
        // A section without a title still gets a header label, empty but with its top padding.
        auto* header = new QLabel(section.title.value_or(QString()), content);
        header->setFont(style::systemFont(13));
        header->setStyleSheet(QStringLiteral("color: %1; padding-top: 14px; padding-left: 4px;")
                                  .arg(style::sectionHeader.name()));
        layout->addWidget(header);
        for (Settings row : section.settings) {
            // Rows other than the two recommendations keep an empty description and a null pixmap,
            // which SettingsRowButton draws as a plain one-line cell.
            QString desc;
            QPixmap icon;
            if (row == Settings::inkhavenApp) {
                //: One line about the recommended handwriting-canvas app
                desc = qtTrId("tintvale_inkhaven_des");
                // 28 px matches the space SettingsRowButton leaves for the icon: a 46 px tile
                // inset 9 px on each side.
                icon = Icons::pixmap(QStringLiteral("appicon0_"), 28, Qt::black);
            } else if (row == Settings::versebrookApp) {
                //: One line about the recommended poetry app
                desc = qtTrId("tintvale_versebrook_des");
                icon = Icons::pixmap(QStringLiteral("icon_v2"), 28, Qt::black);
            }
            auto* button = new SettingsRowButton(qtTrId(SettingsSection::titleKey(row)), desc, icon,
                                                 SettingsSection::rowHeight(row), content);
            // The row is captured by value, so each button always reports its own row.
            connect(button, &SettingsRowButton::clicked, this, [this, row] { select(row); });
            layout->addWidget(button);
            // Keyed by the enum's int value; rowButton returns null for a row that has no button,
            // such as a recommendation that was left out.
            m_rows.insert(int(row), button);
        }
    }
    layout->addStretch();
    m_scroll->setWidget(content);
    style::makeTransparentScrollArea(m_scroll);
    new ViewportScroller(m_scroll, Qt::Vertical);
}

void SettingsListViewController::select(Settings row) {
    const UiSettings& s = *m_services.settings;
    switch (row) {
        case Settings::shareFriends:
            share(rowButton(row));
            return;
        case Settings::rateUs:
            // Without a rater the row does nothing; the hud may be null and is passed along as it
            // is.
            if (m_services.rater) m_services.rater->openStoreReview(m_services.hud);
            return;
        case Settings::feedback:
            feedback();
            return;
        case Settings::inkhavenApp:
            // StrictMode makes a malformed configured address invalid, so openAddress shows its
            // missing-address alert and does not hand the address to the browser.
            openAddress(*m_services.desktop, *m_services.alerts, m_services.hud,
                        QUrl(s.inkhavenAddress, QUrl::StrictMode));
            return;
        case Settings::versebrookApp:
            openAddress(*m_services.desktop, *m_services.alerts, m_services.hud,
                        QUrl(s.versebrookAddress, QUrl::StrictMode));
            return;
        case Settings::privacyPolicy:
        // Both documents go through openDocument, which tells them apart by the row.
        case Settings::userOfTerm:
            openDocument(row);
            return;
        case Settings::preferences:
            openPreferences();
            return;
        case Settings::about:
            openAbout();
            return;
    }
}

void SettingsListViewController::openPreferences() {
    NavigationStack* stack = navigationStack();
    // Without a stack there is nothing to push onto; if Preferences is already on top, no second
    // copy is pushed.
    if (!stack || qobject_cast<PreferencesViewController*>(stack->topScreen())) return;
    // Any page above the list is removed without animation first, so Preferences always sits
    // directly over the list. Example: list then About (depth 2) is popped back to the list, and
    // after the push the depth is 2 again.
    if (stack->depth() > 1) stack->popToRoot(false);
    stack->push(new PreferencesViewController(m_services), true);
}

void SettingsListViewController::openAbout() {
    NavigationStack* stack = navigationStack();
    if (!stack || qobject_cast<AboutViewController*>(stack->topScreen())) return;
    if (stack->depth() > 1) stack->popToRoot(false);
    stack->push(new AboutViewController, true);
}

void SettingsListViewController::share(QWidget* anchor) {
    const QString name = qtTrId("app_name");
    const QUrl address(m_services.settings->storeAddress, QUrl::StrictMode);
    // The address must be valid and also have a scheme; otherwise it is neither shown nor offered
    // to open.
    const bool valid = address.isValid() && !address.scheme().isEmpty();
    // Example: with a usable store address the copied text is the name, a space and the address;
    // otherwise it is the name alone.
    const QString text = valid ? name + QLatin1Char(' ') + address.toString() : name;
    AlertAction copy{//: Share action that copies the app's name and address
                     qtTrId("copy_link"), [this, text] {
                         m_services.desktop->copyToClipboard(text);
                         //: Shown after something was copied
                         if (m_services.hud) m_services.hud->showSuccess(qtTrId("copy_success"));
                     }};
    // Left empty when the address is unusable, so the sheet then offers only the copy action.
    std::optional<AlertAction> open;
    //: Share action that opens the app's page
    if (valid)
        open = AlertAction{qtTrId("open_link"), [this, address] {
                               openAddress(*m_services.desktop, *m_services.alerts, m_services.hud, address);
                           }};
    // Sent as a sheet anchored at the tapped row; AlertController places it under the row only on
    // a pad and at the bottom of the window otherwise.
    m_services.alerts->showAlert(name, valid ? address.toString() : QString(), copy, open, {}, {},
                                 AlertController::Style::sheet, anchor);
}

void SettingsListViewController::feedback() {
    const QString address = m_services.settings->feedbackMail;
    // When mail can be sent, the mail program opens with the subject filled in and no alert is
    // shown; otherwise the address is offered in an alert to copy.
    if (m_services.desktop->canSendMail()) {
        // The address is appended as it is after the scheme, while the subject goes through
        // QUrlQuery.
        QUrl mail(QStringLiteral("mailto:") + address);
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("subject"), feedbackSubject(qtTrId("app_name")));
        mail.setQuery(query);
        m_services.desktop->openUrl(mail);
        return;
    }
    //: Title of the feedback alert when no mail program is set up
    //: Text before the feedback address
    m_services.alerts->showAlert(qtTrId("welcome_feedback"),
                                 feedbackFallbackMessage(qtTrId("welcome_feedback_message"), address),
                                 //: Copies the feedback address
                                 AlertAction{qtTrId("copy_mail"),
                                             [this, address] {
                                                 // The address is captured by value, so the copy uses
                                                 // the address read when the alert was built.
                                                 m_services.desktop->copyToClipboard(address);
                                                 if (m_services.hud)
                                                     m_services.hud->showSuccess(qtTrId("copy_success"));
                                             }},
                                 std::nullopt, qtTrId("cancel"));
}

void SettingsListViewController::openDocument(Settings row) {
    const UiSettings& s = *m_services.settings;
    const bool privacy = row == Settings::privacyPolicy;
    // UiSettings::pick chooses between the plain and the Zh address using the language given at
    // construction.
    const QString hosted = privacy ? UiSettings::pick(m_language, s.privacyAddress, s.privacyAddressZh)
                                   : UiSettings::pick(m_language, s.termsAddress, s.termsAddressZh);
    auto* viewer = new DocumentViewController(
        privacy ? DocumentViewController::Document::privacy : DocumentViewController::Document::terms,
        m_language, hosted, m_services.paths->home(), *m_services.desktop);
    if (NavigationStack* stack = navigationStack()) stack->push(viewer, true);
}

void SettingsListViewController::resizeEvent(QResizeEvent* event) {
    BaseViewController::resizeEvent(event);
    // The bar is 90 px tall and the list starts at y 90, so the two never overlap.
    m_navBar->setGeometry(0, 0, width(), 90);
    const QSize t = titleLabel->sizeHint();
    titleLabel->setGeometry(18, 20, t.width(), t.height());
    const QSize st = subtitleLabel->sizeHint();
    // The subtitle sits 6 px right of the title, with its bottom 4 px above the title's bottom.
    // Example: title hint 200x44 and subtitle hint 80x30 give x 18+200+6 = 224 and y 20+44-4-30 =
    // 30.
    subtitleLabel->setGeometry(18 + t.width() + 6, 20 + t.height() - 4 - st.height(), st.width(),
                               st.height());
    // On a pad the list is centred in a 720 px column: a width of 1024 gives (1024-720)/2 = 152 on
    // each side; a window narrower than 720 gives a negative value, clamped to 0, so the list
    // fills the width.
    const int side = m_services.device && m_services.device->isPad() ? qMax(0, (width() - 720) / 2) : 0;
    m_scroll->setGeometry(side, 90, width() - 2 * side, qMax(0, height() - 90));
}

}  // namespace copybook::ui
