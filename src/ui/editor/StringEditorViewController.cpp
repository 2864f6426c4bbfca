/*
 * Hosts a `StringEditorView` under a nav bar with back on the left and "save_favor" and "done" on
 * the right. Taps are dispatched by item kind and key. The view's signals refresh the button
 * states, open the content library, and report refused pastes. `done` emits `finished` only for a
 * changed edit within the length limit. `saveFavor` asks for a name and saves through
 * `FavoriteTextSaver`, reporting the outcome on the hud. Each service it calls from
 * `ScreenServices` is checked for null before use.
 */
#include "ui/editor/StringEditorViewController.h"

#include "core/model/TextLimits.h"
#include "ui/editor/FavoriteTextSaver.h"
#include "ui/editor/StringEditorView.h"
#include "ui/shell/AlertController.h"
#include "ui/shell/AlertHelper.h"
#include "ui/shell/EasyImpact.h"
#include "ui/shell/Hud.h"
#include "ui/shell/NavigationStack.h"
#include "ui/texts/ContentLibraryViewController.h"

#include <QKeySequence>
#include <QLocale>
#include <QResizeEvent>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>

namespace copybook::ui {

StringEditorViewController::StringEditorViewController(const QString& content, bool keepLineBreaks,
                                                       ScreenServices services, QWidget* parent)
    : BaseWithNavBarViewController(parent),
      m_services(services),
      m_view(new StringEditorView(content, keepLineBreaks, this)) {
    setHidesBottomBarWhenPushed(true);
    leftNavItems = {NavbarItem::back()};
    addNavButtons(leftNavItems, NavBarLayout::Side::left);
    rightNavItems = {NavbarItem::forKey("save_favor"), NavbarItem::forKey("done")};
    addNavButtons(rightNavItems, NavBarLayout::Side::right);
    setTitle(qtTrId("edit"));
    connect(this, &BaseWithNavBarViewController::navItemTapped, this, [this](const NavbarItem& item) {
        if (item.kind == NavbarItem::Kind::back) {
            if (NavigationStack* stack = navigationStack()) stack->pop(true);
        } else if (item.is("save_favor")) {
            saveFavor();
        } else if (item.is("done")) {
            done();
        }
    });
    // The signal's flag is ignored: `updateItems` recomputes both buttons from the view.
    connect(m_view, &StringEditorView::confirmEnabledChanged, this, &StringEditorViewController::updateItems);
    connect(m_view, &StringEditorView::libraryRequested, this, &StringEditorViewController::openLibrary);
    connect(m_view, &StringEditorView::textTooLong, this, &StringEditorViewController::sayTextTooLong);
    // The buttons get their state for the opening text before any change arrives.
    updateItems();
    // Both Return and the keypad's Enter finish, and only when `canFinish` allows it, so the keys
    // do nothing while "done" is disabled.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (m_view->canFinish()) done();
        });
    }
}

void StringEditorViewController::updateItems() {
    // The button indices follow the order of `rightNavItems`: 0 is "save_favor" and 1 is "done".
    // `value` yields null for a missing index, which skips the update.
    if (QToolButton* save = rightNavButtons.value(0)) save->setEnabled(m_view->canConfirm());
    if (QToolButton* finish = rightNavButtons.value(1)) finish->setEnabled(m_view->canFinish());
}

void StringEditorViewController::viewDidAppear() { m_view->textView()->setFocus(); }

void StringEditorViewController::sayTextTooLong() {
    //: Refuses a paste that would make the practice text too long; %1 is the limit
    if (m_services.hud)
        m_services.hud->showError(
            qtTrId("text_too_long").arg(QLocale().toString(TextLimits::kMaxTextLength)));
}

void StringEditorViewController::done() {
    const std::optional<StringEditorView::Edit> changed = m_view->changedEdit();
    // An unchanged edit does nothing and gives no feedback.
    if (!changed) return;
    // `canFinish` does not look at the length, so the limit is checked here, with the message
    // instead of `finished`.
    if (!m_view->isWithinLimit()) {
        sayTextTooLong();
        return;
    }
    if (m_services.impact) m_services.impact->impact();
    Q_EMIT finished(*changed);
}

void StringEditorViewController::saveFavor() {
    const QString text = m_view->text();
    if (text.isEmpty() || !m_services.alerts) return;
    // The text saved is the one on screen when the prompt opened.
    auto prompt = std::make_shared<QPointer<AlertController>>();
    AlertController* alert = m_services.alerts->showAlert(
        qtTrId("input_title"), {},
        AlertAction{qtTrId("confirm"), [this, prompt, text] {
                        saveUnderName(*prompt ? (*prompt)->textFieldText() : QString(), text);
                    }});
    *prompt = alert;
    alert->addTextField(QString(), qtTrId("input_name_no_empty"));
    // The name field cannot take more than a name's allowed length.
    if (QLineEdit* field = alert->textField()) field->setMaxLength(int(TextLimits::kMaxNameLength));
    // `m_prompt` is a `QPointer`, so `namePrompt` returns null once the alert is destroyed.
    m_prompt = alert;
}

void StringEditorViewController::saveUnderName(const QString& name, const QString& text) {
    if (!m_services.likedTexts) return;
    FavoriteTextSaver saver(*m_services.likedTexts, qtTrId("custom"));
    switch (saver.save(name, text)) {
        case FavoriteTextSaver::Result::emptyName:
            if (m_services.hud) m_services.hud->showInfo(qtTrId("name_no_empty"));
            break;
        case FavoriteTextSaver::Result::alreadyLiked:
            if (m_services.hud) m_services.hud->showInfo(qtTrId("exist_tip"));
            break;
        case FavoriteTextSaver::Result::saved:
            if (m_services.hud) m_services.hud->showSuccess(qtTrId("save_favor_success"));
            break;
        // Nothing is shown here because `saveFavor` never opens the prompt for an empty text.
        case FavoriteTextSaver::Result::emptyText:
            break;
    }
}

void StringEditorViewController::openLibrary() {
    NavigationStack* stack = navigationStack();
    if (!stack) return;
    // The library receives the same services as this screen.
    auto* library = new ContentLibraryViewController(m_services);
    // The picked text replaces the one here; the sheet hears of it only on
    // "done".
    connect(library, &ContentLibraryViewController::contentTapped, this, [this, stack](const QString& text) {
        // `setText` fires `textChanged`, so the placeholder and both buttons update for the picked
        // text.
        m_view->setText(text);
        stack->pop(true);
    });
    stack->push(library, true);
}

void StringEditorViewController::resizeEvent(QResizeEvent* event) {
    BaseWithNavBarViewController::resizeEvent(event);
    // The editor view is fitted to the content area again on every resize.
    m_view->setGeometry(contentRect());
}

}  // namespace copybook::ui
