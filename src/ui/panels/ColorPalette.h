#pragma once

#include <QString>
#include <QStringList>

namespace copybook::ui {

// The 164 swatches every colour page offers, as lower-case hex without "#".
// A few colours appear twice; a colour always marks its first position.
namespace ColorPalette {

const QStringList& entries();
// The swatch to mark for a current colour: its first exact (case-sensitive)
// match, or position 0 when it has none.
int markedIndex(const QStringList& list, const QString& colorHex);
// Shuffle: the first position of the entry at `randomPosition`.
int shuffledIndex(const QStringList& list, int randomPosition);

}  // namespace ColorPalette

}  // namespace copybook::ui
