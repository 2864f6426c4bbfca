#pragma once

#include "ui/editor/BoundedTextEdit.h"

#include <QString>
#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;

namespace copybook::ui {

class KeyboardToolBar;

// The editing area of the text editor: the bar over the text, the text,
// and the placeholder shown while it is empty. It keeps the text it was
// opened with, so "done" reports only a change. The screen around it adds
// the title bar ("save_favor", "done") and the library.
class StringEditorView : public QWidget {
    Q_OBJECT
public:
    // What "done" hands back: the text, and whether its line breaks start
    // new rows on the sheet.
    struct Edit {
        QString text;
        bool keepLineBreaks = false;
        bool operator==(const Edit&) const = default;
    };

    explicit StringEditorView(const QString& content, QWidget* parent = nullptr)
        : StringEditorView(content, false, parent) {}
    StringEditorView(const QString& content, bool keepLineBreaks, QWidget* parent = nullptr);

    const QString& content() const { return m_content; }
    QString text() const;
    // Replaces the whole text (a text picked from the library).
    void setText(const QString& text);
    void clear();
    bool keepLineBreaks() const;
    // "save_favor" needs a text to save.
    bool canConfirm() const { return !text().isEmpty(); }
    // "done" also takes a text cleared on purpose: the sheet becomes empty
    // ruled rows to write on.
    bool canFinish() const { return canConfirm() || changedEdit().has_value(); }
    // True when the text is no longer than a sheet's text may be.
    bool isWithinLimit() const;
    // The edited text when it differs from the one the editor was opened
    // with; empty when "done" should do nothing.
    std::optional<QString> changedText() const;
    // The text and the line-break choice, when either differs from what the
    // editor was opened with.
    std::optional<Edit> changedEdit() const;

    QTextEdit* textView() const { return m_textView; }
    KeyboardToolBar* toolBar() const { return m_toolBar; }
    QLabel* placeholderLabel() const { return m_placeholder; }
    QCheckBox* keepLineBreaksBox() const { return m_keepLineBreaks; }

Q_SIGNALS:
    // After every change of the text, with whether there is any.
    void confirmEnabledChanged(bool enabled);
    // A paste or a drop was refused: the text would have been longer than
    // a sheet's text may be.
    void textTooLong();
    void libraryRequested();

private:
    void textDidChange();
    void applyLineSpacing();

    QString m_content;
    bool m_contentKeepsLineBreaks;
    BoundedTextEdit* m_textView;
    KeyboardToolBar* m_toolBar;
    QLabel* m_placeholder;
    QCheckBox* m_keepLineBreaks;
};

}  // namespace copybook::ui
