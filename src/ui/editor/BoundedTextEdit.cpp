#include "ui/editor/BoundedTextEdit.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace copybook::ui {

BoundedTextEdit::BoundedTextEdit(qsizetype maxLength, QWidget* parent)
    : QTextEdit(parent), m_maxLength(maxLength) {}

qsizetype BoundedTextEdit::length() const { return std::max(0, document()->characterCount() - 1); }

void BoundedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) {
        // Counted before the text is taken in: a text many times the limit
        // never reaches the document, its layout or the undo history.
        const QTextCursor cursor = textCursor();
        const qsizetype replaced = cursor.selectionEnd() - cursor.selectionStart();
        if (length() - replaced + source->text().size() > m_maxLength) {
            Q_EMIT refusedTooLong();
            return;
        }
    }
    QTextEdit::insertFromMimeData(source);
}

}  // namespace copybook::ui
