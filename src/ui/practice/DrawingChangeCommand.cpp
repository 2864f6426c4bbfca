/*
 * Applies a DrawingChange through the caller's function on redo and its inverse on undo.
 */
#include "ui/practice/DrawingChangeCommand.h"

namespace copybook::ui {

DrawingChangeCommand::DrawingChangeCommand(const QString& text, DrawingChange change, Apply apply,
                                           bool alreadyMade)
    : QUndoCommand(text), m_change(std::move(change)), m_apply(std::move(apply)), m_skipRedo(alreadyMade) {}

void DrawingChangeCommand::redo() {
    // QUndoStack::push calls redo at once; the flag absorbs that call so an already-made change is
    // not applied twice.
    if (m_skipRedo) {
        m_skipRedo = false;
        return;
    }
    m_apply(m_change);
}

}  // namespace copybook::ui
