#pragma once

#include "core/ink/DrawingChange.h"

#include <QUndoCommand>
#include <functional>

namespace copybook::ui {

// Every change of the canvas (a stroke added, strokes erased, the page
// cleared) as one undo step that holds only what changed.
class DrawingChangeCommand : public QUndoCommand {
public:
    using Apply = std::function<void(const DrawingChange&)>;
    // `alreadyMade`: the canvas made the change as it happened (an erase
    // follows the pen), so the first redo has nothing to do.
    DrawingChangeCommand(const QString& text, DrawingChange change, Apply apply, bool alreadyMade = false);

    void undo() override { m_apply(m_change.inverse()); }
    void redo() override;

private:
    DrawingChange m_change;
    Apply m_apply;
    bool m_skipRedo;
};

}  // namespace copybook::ui
