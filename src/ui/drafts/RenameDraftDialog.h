#pragma once

#include "shell/EscapeTarget.h"

#include <QLineEdit>
#include <QWidget>
#include <functional>

namespace copybook::ui {

class Router;

// The rename alert: a title, one text field prefilled with the current
// name, confirm and cancel. It hands back the text exactly as typed.
class RenameDraftDialog : public QWidget, public EscapeTarget {
    Q_OBJECT
public:
    RenameDraftDialog(const QString& current, Router& router, std::function<void(const QString&)> confirmed,
                      QWidget* parent = nullptr);

    QLineEdit* textField = nullptr;
    void confirm();
    void cancel();
    bool handleEscape() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Router& m_router;
    std::function<void(const QString&)> m_confirmed;
    QWidget* m_card = nullptr;
};

}  // namespace copybook::ui
