/*
 * Undo and redo hand the stored before or after configuration to the restore callback; merging
 * keeps this step's before and takes the newer step's after.
 */
#include "ui/editor/SheetEditCommand.h"

namespace copybook::ui {

SheetEditCommand::SheetEditCommand(BookConfig before, BookConfig after, int mergeId, Restore restore)
    : m_before(std::move(before)),
      m_after(std::move(after)),
      m_mergeId(mergeId),
      m_restore(std::move(restore)) {}

bool SheetEditCommand::mergeWith(const QUndoCommand* other) {
    if (m_sealed || other->id() != m_mergeId) return false;
    m_after = static_cast<const SheetEditCommand*>(other)->m_after;
    // A drag that ends where it began leaves nothing to undo.
    setObsolete(m_after == m_before);
    return true;
}

void SheetEditCommand::undo() {
    if (m_restore) m_restore(m_before);
}

void SheetEditCommand::redo() {
    // QUndoStack::push calls redo at once, but the edit is already on the sheet, so that first
    // call is skipped.
    if (m_skipFirstRedo) {
        m_skipFirstRedo = false;
        return;
    }
    if (m_restore) m_restore(m_after);
}

}  // namespace copybook::ui
