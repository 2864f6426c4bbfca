/*
 * Keeps both drawings and the callback; undo and redo hand one or the other to it.
 */
#include "practice/ReplaceDrawingCommand.h"

namespace copybook::ui {

ReplaceDrawingCommand::ReplaceDrawingCommand(const QString& text, Drawing before, Drawing after, Apply apply)
    : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)), m_apply(std::move(apply)) {}

}  // namespace copybook::ui
