#include "ui/panels/TextRowHeightViewController.h"

namespace copybook::ui {

TextRowHeightViewController::TextRowHeightViewController(double fontSize, const PanelEnvironment& environment,
                                                         QWidget* parent)
    : RulerPanelViewController(fontSize, environment, parent) {
    //: Title of the row height panel
    setCustomTitle(qtTrId("row_height"));
}

}  // namespace copybook::ui
