#include "ui/widgets/ButtonKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace copybook::ui {

ButtonKeys::ButtonKeys(QObject* parent) : QObject(parent) {}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    // The release and a held key's repeats are taken too, so that nothing
    // below sees half of the press; only a fresh press clicks.
    if (type == QEvent::KeyPress && !key->isAutoRepeat() && button->isEnabled()) button->animateClick();
    return true;
}

}  // namespace copybook::ui
