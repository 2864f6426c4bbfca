/*
 * Logs the global top-left and size of every visible button, stylus canvas and pencil draft cell,
 * once the screen has stopped changing. The event filter restarts a single-shot settle timer
 * whenever a tracked widget shows, hides, moves or resizes. logVisible then runs kSettleMs after
 * the last such event and walks every widget in the application.
 */
#include "app/WidgetGeometryLog.h"

#include "shell/UiLogging.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace copybook::ui {

namespace {

// Accessible name first, then button text. An empty result makes logVisible skip the widget.
QString labelOf(const QWidget* w) {
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

bool isTracked(const QObject* o) {
    // Matches are made by class-name string through inherits, so renaming either class stops it
    // being tracked.
    return o->isWidgetType() && (qobject_cast<const QAbstractButton*>(o) || o->inherits("copybook::ui::StylusCanvasView") ||
                                 o->inherits("copybook::ui::PencilDraftCell"));
}

}  // namespace

WidgetGeometryLog::WidgetGeometryLog(QObject* parent) : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &WidgetGeometryLog::logVisible);
}

bool WidgetGeometryLog::eventFilter(QObject* watched, QEvent* event) {
    // Anything appearing, going or moving may move the rest (a pushed
    // screen, a sheet rising): wait until it has been still a while.
    const QEvent::Type type = event->type();
    // Only tracked widgets restart the timer; other widgets moving do not delay the log.
    if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize) &&
        isTracked(watched))
        m_settle.start();
    return QObject::eventFilter(watched, event);
}

void WidgetGeometryLog::logVisible() const {
    qCDebug(lcUi) << "geometry settled";
    for (QWidget* w : QApplication::allWidgets()) {
        if (!isTracked(w) || !w->isVisible()) continue;
        // The canvas is always labelled "canvas", so it is logged even when it has no name.
        const QString label = w->inherits("copybook::ui::StylusCanvasView") ? QStringLiteral("canvas") : labelOf(w);
        if (label.isEmpty()) continue;
        // The whole widget rectangle is logged, without clipping by a scroll area.
        const QPoint topLeft = w->mapToGlobal(QPoint(0, 0));
        qCDebug(lcUi).noquote() << QStringLiteral("geometry %1 \"%2\" %3 %4 %5 %6")
                                       .arg(QString::fromLatin1(w->metaObject()->className()), label)
                                       .arg(topLeft.x())
                                       .arg(topLeft.y())
                                       .arg(w->width())
                                       .arg(w->height());
    }
}

}  // namespace copybook::ui
