#pragma once

#include "core/ink/Drawing.h"

namespace copybook {

// One change of a drawing, held as what it touched: at stroke `at`, the
// strokes `removed` gave way to `inserted`. A stroke drawn is one inserted
// at the end; an erase replaces the run of strokes it cut or took away.
// Undo steps keep these rather than whole drawings, so a step costs what it
// changed, whatever the drawing's size.
struct DrawingChange {
    qsizetype at = 0;
    QList<InkStroke> removed;
    QList<InkStroke> inserted;

    // The run between the strokes `before` and `after` share at both ends.
    static DrawingChange between(const Drawing& before, const Drawing& after);
    // `stroke` added after the `count` strokes of a drawing.
    static DrawingChange appended(qsizetype count, const InkStroke& stroke) { return {count, {}, {stroke}}; }

    bool isEmpty() const { return removed.isEmpty() && inserted.isEmpty(); }
    // The change the other way round: what undoes it.
    DrawingChange inverse() const { return {at, inserted, removed}; }
    // Makes the change in `drawing`, which must hold `removed` at `at`.
    void applyTo(Drawing& drawing) const;

    friend bool operator==(const DrawingChange&, const DrawingChange&) = default;
};

}  // namespace copybook
