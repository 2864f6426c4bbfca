#include "app/ClickableMapLog.h"

#include "shell/UiLogging.h"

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
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &ClickableMapLog::write);
}

bool ClickableMapLog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched->isWidgetType()) m_quiet.start();
        break;
    default: break;
    }
    return false;
}

void ClickableMapLog::write() const {
    qCDebug(lcUi) << "clickable map begin";
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || !button->isEnabled()) continue;
            // Only what can be hit: the part not clipped by a scroll area.
            const QRect seen = button->visibleRegion().boundingRect();
            if (seen.isEmpty()) continue;
            const QString name = button->text().isEmpty() ? button->accessibleName() : button->text();
            if (name.isEmpty()) continue;
            const QPoint centre = button->mapToGlobal(seen.center());
            qCDebug(lcUi).noquote() << QStringLiteral("clickable \"%1\" at %2,%3%4")
                                           .arg(name)
                                           .arg(centre.x())
                                           .arg(centre.y())
                                           .arg(button->isChecked() ? QStringLiteral(" checked") : QString());
        }
    }
    qCDebug(lcUi) << "clickable map end";
}

}  // namespace copybook::ui
