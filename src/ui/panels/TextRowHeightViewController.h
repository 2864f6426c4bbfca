#pragma once

#include "ui/panels/RulerPanelViewController.h"

namespace copybook::ui {

// The row height panel: a ruler from 8 to 250 points (400 on a tablet).
class TextRowHeightViewController : public RulerPanelViewController {
    Q_OBJECT
public:
    TextRowHeightViewController(double fontSize, const PanelEnvironment& environment,
                                QWidget* parent = nullptr);
};

}  // namespace copybook::ui
