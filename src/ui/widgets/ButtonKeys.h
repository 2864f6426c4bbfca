#pragma once

#include <QObject>

namespace copybook::ui {

// Enter and Return press the focused button, as Space does: every kind of
// button the app has (push, tool and its own drawn ones) in every screen,
// overlay and dialog. Qt gives Enter only to a dialog's default push
// button; installed on the application, this filter gives it to all of
// them, exactly once (a dialog's push button no longer takes it itself).
class ButtonKeys : public QObject {
    Q_OBJECT
public:
    explicit ButtonKeys(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace copybook::ui
