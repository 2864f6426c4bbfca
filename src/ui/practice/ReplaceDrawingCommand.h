#pragma once

#include "ink/Drawing.h"

#include <QUndoCommand>
#include <functional>

namespace copybook::ui {

// Every change of the canvas (a stroke added, strokes erased, the page
// cleared) as one step between two drawing values; drawings share their
// strokes, so a step costs two list headers, not copies of the ink.
class ReplaceDrawingCommand : public QUndoCommand {
public:
    using Apply = std::function<void(const Drawing&)>;
    ReplaceDrawingCommand(const QString& text, Drawing before, Drawing after, Apply apply);

    void undo() override { m_apply(m_before); }
    void redo() override { m_apply(m_after); }

private:
    Drawing m_before;
    Drawing m_after;
    Apply m_apply;
};

}  // namespace copybook::ui
