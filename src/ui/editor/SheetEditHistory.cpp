/*
 * Keeps the sheet editor's undo history on a QUndoStack of `SheetEditCommand` before/after
 * snapshots, capped at `kUndoLimit` steps. `record` pushes each real edit with a merge id from
 * `mergeIdFor`, so reports of the same kind can fold into one step until `endGesture` seals the
 * top command. The callback given to each command is `put`, which emits `restoreRequested` with
 * `m_restoring` raised so that `record` drops the edit the restore announces back. The shortcuts
 * and buttons drive the same `undo` and `redo` and follow the stack's can-undo and can-redo
 * signals.
 */
#include "ui/editor/SheetEditHistory.h"

#include "ui/editor/SheetEditCommand.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QUndoStack>

namespace copybook::ui {

namespace {

// One shortcut per direction holding every key for it: two shortcuts on
// the same keys would be ambiguous and neither would fire.
QList<QKeySequence> keysFor(const QKeySequence& own, QKeySequence::StandardKey standard) {
    // The own key goes first and platform keys are added only when not already present: if the
    // platform's Undo binding is also Ctrl+Z, the list holds Ctrl+Z once.
    QList<QKeySequence> keys{own};
    for (const QKeySequence& k : QKeySequence::keyBindings(standard))
        if (!keys.contains(k)) keys.append(k);
    return keys;
}

}  // namespace

SheetEditHistory::SheetEditHistory(QObject* parent) : QObject(parent), m_stack(new QUndoStack(this)) {
    m_stack->setUndoLimit(kUndoLimit);
}

// The id is the action's variant index, so only edits of the same kind share one: two text-size
// reports get the same number and may fold together, while a text-size report followed by a
// row-height report get different ones.
int SheetEditHistory::mergeIdFor(const BookActionType& action) {
    if (std::holds_alternative<book_action::textSize>(action) ||
        std::holds_alternative<book_action::rowHeight>(action) ||
        std::holds_alternative<book_action::textAdjust>(action) ||
        std::holds_alternative<book_action::textColor>(action) ||
        std::holds_alternative<book_action::worksheet>(action))
        return int(action.index());
    return -1;
}

void SheetEditHistory::record(const BookActionType& action, const BookConfig& before,
                              const BookConfig& after) {
    // An edit that leaves the sheet equal pushes nothing, so no empty step appears; while `put` is
    // emitting, the snapshot being put back must not return as a new step.
    if (m_restoring || before == after) return;
    m_stack->push(
        new SheetEditCommand(before, after, mergeIdFor(action), [this](const BookConfig& c) { put(c); }));
}

void SheetEditHistory::endGesture() {
    // `index()` counts the commands currently applied, so index - 1 is the one the next undo would
    // take; at 0 nothing is applied and there is nothing to seal.
    const int top = m_stack->index() - 1;
    if (top < 0) return;
    // Only the stack's own commands are here.
    static_cast<SheetEditCommand*>(const_cast<QUndoCommand*>(m_stack->command(top)))->seal();
}

void SheetEditHistory::clear() { m_stack->clear(); }

bool SheetEditHistory::canUndo() const { return m_stack->canUndo(); }
bool SheetEditHistory::canRedo() const { return m_stack->canRedo(); }
int SheetEditHistory::count() const { return m_stack->count(); }

// Steps walked over are closed: an edit after them starts a new one.
void SheetEditHistory::undo() {
    // Sealing first closes a gesture still under way; sealing again after the undo closes the step
    // now on top, so the next edit starts a new step instead of merging into it.
    endGesture();
    m_stack->undo();
    endGesture();
}

void SheetEditHistory::redo() {
    m_stack->redo();
    endGesture();
}

void SheetEditHistory::put(const BookConfig& config) {
    // The flag covers only the emit, so it only filters `record` calls that listeners make while
    // the signal is being delivered.
    m_restoring = true;
    Q_EMIT restoreRequested(config);
    m_restoring = false;
}

void SheetEditHistory::addShortcuts(QWidget* scope) {
    // Both shortcuts are children of `scope` and die with it; `WidgetWithChildrenShortcut` makes
    // them fire only while focus is in `scope` or one of its children.
    auto* undoKeys = new QShortcut(scope);
    undoKeys->setKeys(keysFor(QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence::Undo));
    undoKeys->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undoKeys, &QShortcut::activated, this, &SheetEditHistory::undo);
    auto* redoKeys = new QShortcut(scope);
    redoKeys->setKeys(keysFor(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo));
    redoKeys->setContext(Qt::WidgetWithChildrenShortcut);
    connect(redoKeys, &QShortcut::activated, this, &SheetEditHistory::redo);
}

void SheetEditHistory::bindButtons(QAbstractButton* undoButton, QAbstractButton* redoButton) {
    // Either button may be null. Each one gets its state now and then follows the stack's change
    // signals.
    if (undoButton) {
        undoButton->setToolTip(qtTrId("undo"));
        undoButton->setEnabled(canUndo());
        connect(m_stack, &QUndoStack::canUndoChanged, undoButton, &QAbstractButton::setEnabled);
    }
    if (redoButton) {
        redoButton->setToolTip(qtTrId("redo"));
        redoButton->setEnabled(canRedo());
        connect(m_stack, &QUndoStack::canRedoChanged, redoButton, &QAbstractButton::setEnabled);
    }
}

}  // namespace copybook::ui
