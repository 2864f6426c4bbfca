#pragma once

#include "ui/shell/EscapeTarget.h"

#include <QWidget>

namespace copybook::ui {

// The transparent layer a bottom sheet lives in: it covers its host and
// follows the host's size (the sheet and its dim view lay themselves out in
// it), and it is an overlay of the window, so Esc reaches the sheet first.
class BottomSheetLayer : public QWidget, public EscapeTarget {
    Q_OBJECT
public:
    explicit BottomSheetLayer(QWidget* host);

    // Takes Esc for the sheet: reports it.
    bool handleEscape() override;

Q_SIGNALS:
    void escapePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace copybook::ui
