#pragma once

#include "ui/shell/AlertController.h"

#include <QLineEdit>
#include <functional>

namespace copybook::ui {

class Router;

// The rename alert: one of the app's alerts, with a title, one text field
// prefilled with the current name (it has the keyboard when the alert
// appears), confirm and cancel. It hands back the text exactly as typed.
class RenameDraftDialog : public AlertController {
    Q_OBJECT
public:
    RenameDraftDialog(const QString& current, Router& router, std::function<void(const QString&)> confirmed,
                      QWidget* parent = nullptr);

    QLineEdit* textField = nullptr;
    void confirm();
    void cancel();

private:
    std::function<void(const QString&)> m_confirmed;
};

}  // namespace copybook::ui
