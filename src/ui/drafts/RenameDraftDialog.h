#pragma once

#include "ui/shell/AlertController.h"

#include <QLineEdit>

namespace copybook::ui {

class Router;

// The rename alert: one of the app's alerts, with a title, one text field
// prefilled with the current name (it has the keyboard when the alert
// appears), confirm and cancel. It reports the text exactly as typed.
class RenameDraftDialog : public AlertController {
    Q_OBJECT
public:
    RenameDraftDialog(const QString& current, Router& router, QWidget* parent = nullptr);

    QLineEdit* textField = nullptr;
    void confirm();
    void cancel();

Q_SIGNALS:
    void confirmed(const QString& text);
};

}  // namespace copybook::ui
