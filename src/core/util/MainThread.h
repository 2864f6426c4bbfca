#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>

namespace copybook {

// Hands a result back to the main thread. `context` must be captured on the
// main thread (a QPointer made there); when it is gone by the time the call
// runs, the call is dropped, so a closed screen never gets a late result.
inline void postToMainThread(QPointer<QObject> context, std::function<void()> call) {
    QObject* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [context = std::move(context), call = std::move(call)] {
            if (context) call();
        },
        Qt::QueuedConnection);
}

}  // namespace copybook

namespace copybook {

// For results that have no owner to outlive (a command-line job, a test).
inline void postToMainThread(std::function<void()> call) {
    QObject* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

}  // namespace copybook
