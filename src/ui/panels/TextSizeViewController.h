#pragma once

#include "ui/panels/RulerPanelViewController.h"

namespace copybook::ui {

// The text size panel: a ruler from 8 to 250 points (400 on a tablet).
class TextSizeViewController : public RulerPanelViewController {
    Q_OBJECT
public:
    TextSizeViewController(double fontSize, const PanelEnvironment& environment, QWidget* parent = nullptr);
};

}  // namespace copybook::ui
