/*
 * Builds the rename alert on the app's alert controller: the text field, then confirm, then
 * cancel. confirm() and cancel() press those actions by their position in that order.
 */
#include "ui/drafts/RenameDraftDialog.h"

#include "core/model/TextLimits.h"

namespace copybook::ui {

namespace {
// These are the actions' positions in the order the constructor adds them. Adding an action before
// them would make confirm() and cancel() press the wrong one.
constexpr int kConfirmIndex = 0;
constexpr int kCancelIndex = 1;
}  // namespace

RenameDraftDialog::RenameDraftDialog(const QString& current, Router& router, QWidget* parent)
    //: Title of the rename alert
    : AlertController(qtTrId("rename"), QString(), Style::alert, router, false) {
    if (parent) setParent(parent);
    //: Placeholder of the rename field
    textField = addTextField(current, qtTrId("input_name_no_empty"));
    textField->setMaxLength(int(TextLimits::kMaxTitleLength));
    //: Confirms the new name
    addAction(AlertAction{qtTrId("confirm"), [this] { Q_EMIT confirmed(textField->text()); }});
    addAction(AlertAction{qtTrId("cancel"), {}, AlertAction::Style::cancel});
}

void RenameDraftDialog::confirm() { trigger(kConfirmIndex); }

void RenameDraftDialog::cancel() { trigger(kCancelIndex); }

}  // namespace copybook::ui
