#include "ui/panels/TextSizeViewController.h"

namespace copybook::ui {

TextSizeViewController::TextSizeViewController(double fontSize, const PanelEnvironment& environment,
                                               QWidget* parent)
    : RulerPanelViewController(fontSize, environment, parent) {
    //: Title of the text size panel
    setCustomTitle(qtTrId("font_size"));
}

}  // namespace copybook::ui
