#pragma once

#include "core/model/BookConfig.h"
#include "core/sheet/BookAction.h"

#include <QObject>

class QAbstractButton;
class QUndoStack;
class QWidget;

namespace copybook::ui {

// The sheet editor's undo history: one step per edit, as snapshots of the
// sheet before and after. The reports of one gesture (a ruler dragged or
// gliding, a stepper held, the opacity slider dragged) make one step; the
// gesture's end, told by `endGesture`, closes it. It records what the
// model announces as an edit (`FontDetailViewModel::edited`, connected to
// `record`); undo and redo send the snapshot out by `restoreRequested`.
class SheetEditHistory : public QObject {
    Q_OBJECT
public:
    // Steps kept; each holds two snapshots of the sheet, text included.
    static constexpr int kUndoLimit = 200;

    explicit SheetEditHistory(QObject* parent = nullptr);

    // `action` took the sheet from `before` to `after`. Ignored while a
    // snapshot is being put back.
    void record(const BookActionType& action, const BookConfig& before, const BookConfig& after);
    // The gesture under way is over: the next edit starts a new step.
    void endGesture();
    // Forgets every step (a sheet was loaded).
    void clear();

    bool canUndo() const;
    bool canRedo() const;
    int count() const;
    void undo();
    void redo();
    QUndoStack* stack() const { return m_stack; }

    // Ctrl+Z and the platform's undo keys, Ctrl+Shift+Z and the platform's
    // redo keys, while focus is in `scope`.
    void addShortcuts(QWidget* scope);
    // Buttons that undo and redo, enabled only when there is a step to take.
    void bindButtons(QAbstractButton* undoButton, QAbstractButton* redoButton);

    // Which edits fold into one step while a gesture lasts: those a control
    // reports continuously. -1 for the others.
    static int mergeIdFor(const BookActionType& action);

Q_SIGNALS:
    // Undo or redo: `config` is to be put back on the sheet, as it was.
    void restoreRequested(const copybook::BookConfig& config);

private:
    void put(const BookConfig& config);

    QUndoStack* m_stack;
    bool m_restoring = false;
};

}  // namespace copybook::ui
