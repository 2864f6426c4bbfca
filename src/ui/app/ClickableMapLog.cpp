/*
 * Writes, for a driver outside the app, where every hittable button and every widget with an
 * accessible name sits on screen, plus one line per focus change. The event filter, wherever it is
 * installed, restarts a single-shot quiet timer on any widget's show, hide, move or resize. Only
 * when kQuietMs pass with none of these does write run, so a burst of animation frames yields one
 * map, not one per frame. focusChanged does not wait for the timer and logs as soon as it is
 * called.
 */
#include "ui/app/ClickableMapLog.h"

#include "ui/shell/UiLogging.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace copybook::ui {

namespace {
// Long enough for a spring or a slide to have come to rest.
constexpr int kQuietMs = 400;
}  // namespace

ClickableMapLog::ClickableMapLog(QObject* parent) : QObject(parent) {
    // Single-shot, so each quiet period gives one write; restarting the timer pushes the deadline
    // back.
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &ClickableMapLog::write);
}

// Never consumes an event: it returns false, so the watched object still handles it.
bool ClickableMapLog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            // Non-widget objects are ignored. start() on a running timer restarts it: moves at 0,
            // 100 and 300 ms give one write at 700 ms.
            if (watched->isWidgetType()) m_quiet.start();
            break;
        default:
            break;
    }
    return false;
}

// The label falls back from button text to accessible name to class name, so a focused widget
// always gets some label. With `now` null, as when focus leaves the app, every step is skipped and
// the line reads focus "".
void ClickableMapLog::focusChanged(QWidget*, QWidget* now) const {
    QString name;
    if (auto* button = qobject_cast<QAbstractButton*>(now)) name = button->text();
    if (now && name.isEmpty()) name = now->accessibleName();
    if (now && name.isEmpty()) name = QString::fromLatin1(now->metaObject()->className());
    qCDebug(lcUi).noquote() << QStringLiteral("focus \"%1\"").arg(name);
}

// Two passes over the top-level windows: buttons first, then named widgets that are not buttons.
// Hidden windows are skipped, since nothing in them can be hit.
void ClickableMapLog::write() const {
    qCDebug(lcUi) << "clickable map begin";
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            // Hidden or disabled buttons are left out, since a click on them does nothing.
            if (!button->isVisible() || !button->isEnabled()) continue;
            // Only what can be hit: the part not clipped by a scroll area.
            const QRect seen = button->visibleRegion().boundingRect();
            if (seen.isEmpty()) continue;
            // Text first, accessible name as the fallback; a button with neither is left out,
            // because a test has no name to ask for it by.
            const QString name = button->text().isEmpty() ? button->accessibleName() : button->text();
            if (name.isEmpty()) continue;
            // The centre of the visible part, not of the whole button. For example, a 100x40
            // button with its top 10 px clipped has seen = (0,10,100,30), whose centre is (49,24)
            // in local coordinates.
            const QPoint centre = button->mapToGlobal(seen.center());
            qCDebug(lcUi).noquote() << QStringLiteral("clickable \"%1\" at %2,%3%4")
                                           .arg(name)
                                           .arg(centre.x())
                                           .arg(centre.y())
                                           .arg(button->isChecked() ? QStringLiteral(" checked") : QString());
        }
    }
    // Surfaces that are not buttons but are aimed at all the same (the
    // practice canvas, a draft's card) say so with an accessible name.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            // findChildren searches the whole subtree, so nested widgets are reached; buttons are
            // skipped here because the first pass already wrote them.
            if (qobject_cast<QAbstractButton*>(w) || w->accessibleName().isEmpty() || !w->isVisible())
                continue;
            const QRect seen = w->visibleRegion().boundingRect();
            if (seen.isEmpty()) continue;
            // Areas give the top-left and size of their visible part rather than a centre, so a
            // test can pick its own point inside.
            const QPoint topLeft = w->mapToGlobal(seen.topLeft());
            qCDebug(lcUi).noquote() << QStringLiteral("area \"%1\" at %2,%3 size %4x%5")
                                           .arg(w->accessibleName())
                                           .arg(topLeft.x())
                                           .arg(topLeft.y())
                                           .arg(seen.width())
                                           .arg(seen.height());
        }
    }
    qCDebug(lcUi) << "clickable map end";
}

}  // namespace copybook::ui
