#include "core/ink/DrawingChange.h"

#include <algorithm>

namespace copybook {

// Derives a change from two drawings by trimming the strokes they share at both ends, and replays
// a change onto a drawing in place.
DrawingChange DrawingChange::between(const Drawing& before, const Drawing& after) {
    const QList<InkStroke>& a = before.strokes;
    const QList<InkStroke>& b = after.strokes;
    const qsizetype n = a.size(), m = b.size();
    // Strokes a change leaves alone are shared by both drawings, so each
    // comparison here is a pointer comparison.
    qsizetype prefix = 0;
    while (prefix < n && prefix < m && a[prefix] == b[prefix]) ++prefix;
    // The suffix stops where the prefix ends, so no stroke counts twice: [A,B] to [A,B,B] gives
    // prefix 2, suffix 0.
    qsizetype suffix = 0;
    while (suffix < n - prefix && suffix < m - prefix && a[n - 1 - suffix] == b[m - 1 - suffix]) ++suffix;
    return {prefix, a.mid(prefix, n - prefix - suffix), b.mid(prefix, m - prefix - suffix)};
}

void DrawingChange::applyTo(Drawing& drawing) const {
    QList<InkStroke>& strokes = drawing.strokes;
    // A stroke drawn at the end with nothing removed is simply appended.
    if (removed.isEmpty() && at == strokes.size()) {
        strokes.append(inserted);
        return;
    }
    strokes.remove(at, removed.size());
    if (inserted.isEmpty()) return;
    // Opens a gap of default strokes, then copies the inserted run into it.
    strokes.insert(at, inserted.size(), InkStroke{});
    std::copy(inserted.cbegin(), inserted.cend(), strokes.begin() + at);
}

}  // namespace copybook
