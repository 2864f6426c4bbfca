#pragma once

#include "core/model/BookConfig.h"

#include <QUndoCommand>
#include <functional>

namespace copybook::ui {

// One undo step of the sheet editor: the configuration before and after
// an edit. Edits of one kind in one gesture (the ticks of a ruler drag, the
// repeats of a held stepper) fold into the step, until it is sealed at the
// end of the gesture. A step that folds back to where it began goes away.
class SheetEditCommand : public QUndoCommand {
public:
    using Restore = std::function<void(const BookConfig&)>;

    // `mergeId` is -1 for edits that never fold into another.
    SheetEditCommand(BookConfig before, BookConfig after, int mergeId, Restore restore);

    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

    void seal() { m_sealed = true; }
    const BookConfig& before() const { return m_before; }
    const BookConfig& after() const { return m_after; }

private:
    BookConfig m_before;
    BookConfig m_after;
    int m_mergeId;
    Restore m_restore;
    bool m_sealed = false;
    // The edit is on the sheet already when the step is pushed.
    bool m_skipFirstRedo = true;
};

}  // namespace copybook::ui
