#pragma once

#include "ui/editor/StringEditorView.h"
#include "ui/shell/BaseWithNavBarViewController.h"
#include "ui/shell/ScreenServices.h"

#include <QPointer>

namespace copybook::ui {

class AlertController;

// The full-screen text editor: the sheet's text to change, "save_favor" to
// keep it as a liked text under a name, "done" (the only one: Ctrl+Enter
// too) to hand a changed text back (`finished`). The sheet editor applies
// what comes back and leaves this screen itself.
class StringEditorViewController : public BaseWithNavBarViewController {
    Q_OBJECT
public:
    StringEditorViewController(const QString& content, bool keepLineBreaks, ScreenServices services,
                               QWidget* parent = nullptr);

    StringEditorView* editorView() const { return m_view; }
    // The title-bar actions, as a tap runs them.
    void done();
    void saveFavor();
    // Says that a sheet's text may be no longer, with the limit.
    void sayTextTooLong();
    void openLibrary();
    // The name prompt of the last "save_favor", while open.
    AlertController* namePrompt() const { return m_prompt; }
    void viewDidAppear() override;

Q_SIGNALS:
    // "done": the text or its line-break choice changed, within the limit.
    void finished(const copybook::ui::StringEditorView::Edit& edit);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void saveUnderName(const QString& name, const QString& text);
    void updateItems();

    ScreenServices m_services;
    StringEditorView* m_view;
    QPointer<AlertController> m_prompt;
};

}  // namespace copybook::ui
