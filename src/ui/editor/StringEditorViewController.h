#pragma once

#include "shell/BaseWithNavBarViewController.h"
#include "shell/ScreenServices.h"

#include <QPointer>
#include <functional>

namespace copybook::ui {

class AlertController;
class StringEditorView;

// The full-screen text editor: the sheet's text to change, "save_favor" to
// keep it as a liked text under a name, "done" (the only one: Ctrl+Enter
// too) to hand a changed text back. The sheet editor applies what comes
// back and leaves this screen itself.
class StringEditorViewController : public BaseWithNavBarViewController {
    Q_OBJECT
public:
    StringEditorViewController(const QString& content, std::function<void(const QString&)> completion,
                               ScreenServices services, QWidget* parent = nullptr);

    StringEditorView* editorView() const { return m_view; }
    // The title-bar actions, as a tap runs them.
    void done();
    void saveFavor();
    void openLibrary();
    // The name prompt of the last "save_favor", while open.
    AlertController* namePrompt() const { return m_prompt; }
    void viewDidAppear() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void saveUnderName(const QString& name, const QString& text);
    void updateItems(bool enabled);

    std::function<void(const QString&)> m_completion;
    ScreenServices m_services;
    StringEditorView* m_view;
    QPointer<AlertController> m_prompt;
};

}  // namespace copybook::ui
