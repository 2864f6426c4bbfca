#pragma once

#include <QObject>

namespace copybook {

// The signal half of every liked list. LikeManager is a template, which moc
// cannot read, so its change notice lives in this plain base class.
class LikeManagerSignals : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // The list gained or lost an item. Sent at once, on the thread that made
    // the change, after the change and never while the list is locked, so a
    // receiver may read the list straight away.
    void listChanged();
};

}  // namespace copybook
