#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QPushButton;

namespace copybook::ui {

// The bar over the text being edited: pick a text from the library, clear,
// and a button that ends editing (on a touch device it closes the keyboard;
// here it takes the focus away from the text).
class KeyboardToolBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 44;

    explicit KeyboardToolBar(QWidget* input, QWidget* parent = nullptr);

    std::function<void()> clearAction;
    std::function<void()> libraryAction;

    QPushButton* libraryButton() const { return m_library; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* doneButton() const { return m_done; }

private:
    QPointer<QWidget> m_input;
    QPushButton* m_library;
    QPushButton* m_clear;
    QPushButton* m_done;
};

}  // namespace copybook::ui
