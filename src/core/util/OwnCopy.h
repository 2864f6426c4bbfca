#pragma once

#include <QList>

namespace copybook {

// `list` in an array of its own. A store whose list goes to its save queue
// by implicit sharing edits this and assigns it, never its list in place:
// Qt's containers decide whether to copy on write from a relaxed read of
// the share count, which orders nothing, so an edit in place of an array
// that a save has just let go of would race with that save's reads.
template <typename T>
QList<T> ownCopy(const QList<T>& list) {
    return QList<T>(list.cbegin(), list.cend());
}

}  // namespace copybook
