#pragma once

#include <QWidget>

class QPushButton;

namespace copybook::ui {

// The bar over the text being edited: pick a text from the library, or
// clear it. Applying the text is the title bar's "Done" alone: a second
// button that only took the focus away looked like it applied the text.
class KeyboardToolBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 44;

    explicit KeyboardToolBar(QWidget* parent = nullptr);

    QPushButton* libraryButton() const { return m_library; }
    QPushButton* clearButton() const { return m_clear; }

Q_SIGNALS:
    void clearRequested();
    void libraryRequested();

private:
    QPushButton* m_library;
    QPushButton* m_clear;
};

}  // namespace copybook::ui
