#pragma once

#include "ui/shell/AlertAction.h"
#include "ui/shell/EscapeTarget.h"

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace copybook::ui {

class Router;

// An alert (a card in the middle of the window) or an action sheet (a menu
// of actions anchored at its button on a tablet, a sheet at the bottom on a
// phone). It draws its own dim backdrop; every button dismisses it first
// and then runs its action. Esc and a click outside a sheet mean cancel.
// An alert may ask for a line of text: its field sits above the buttons and
// has the keyboard when the alert appears.
class AlertController : public QWidget, public EscapeTarget {
    Q_OBJECT
public:
    enum class Style { alert, sheet };

    AlertController(const QString& title, const QString& message, Style style, Router& router, bool isPad,
                    QWidget* anchor = nullptr);

    void addAction(const AlertAction& action);
    // The alert's one text field (a name to give, say), made on the first
    // call. It takes the focus; Enter in it runs the first button that is
    // not cancel.
    QLineEdit* addTextField(const QString& text, const QString& placeholder);
    QLineEdit* textField() const { return m_textField; }
    QString textFieldText() const { return m_textField ? m_textField->text() : QString(); }
    const QList<AlertAction>& actions() const { return m_actions; }
    QList<QPushButton*> buttons() const { return m_buttons; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    Style style() const { return m_style; }
    // Runs the button at `index` as a tap would.
    void trigger(int index);

    bool handleEscape() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void placeCard();

    QString m_title;
    QString m_message;
    Style m_style;
    Router& m_router;
    bool m_isPad;
    QPointer<QWidget> m_anchor;
    QList<AlertAction> m_actions;
    QList<QPushButton*> m_buttons;
    QWidget* m_card = nullptr;
    QLineEdit* m_textField = nullptr;
    bool m_done = false;
};

}  // namespace copybook::ui
