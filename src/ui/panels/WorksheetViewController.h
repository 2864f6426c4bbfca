#pragma once

#include "core/model/Worksheet.h"
#include "ui/panels/BasePopupViewController.h"
#include "ui/panels/PanelEnvironment.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace copybook::ui {

// The Worksheet panel: how the model is repeated (fill a row or the page,
// repeat it), the empty rows to write on, how the letters are drawn, the
// class header and title, the footer, print-friendly lines and the slant
// of slanted guides. Every change reports the whole worksheet; a change
// that is one gesture (a click, a step, a title typed and left) ends with
// `changeEnded`.
class WorksheetViewController : public BasePopupViewController {
    Q_OBJECT
public:
    WorksheetViewController(const Worksheet& worksheet, const PanelEnvironment& environment,
                            QWidget* parent = nullptr);

    Worksheet worksheet() const;

    // The controls, by what they set.
    QButtonGroup* fillGroup() const { return m_fill; }
    QSpinBox* repeatBox() const { return m_repeat; }
    QSpinBox* practiceRowsBox() const { return m_practiceRows; }
    QButtonGroup* traceStyleGroup() const { return m_traceStyle; }
    QCheckBox* nameDateBox() const { return m_nameDate; }
    QLineEdit* titleEdit() const { return m_title; }
    QCheckBox* footerBox() const { return m_footer; }
    QCheckBox* printLinesBox() const { return m_printLines; }
    QSpinBox* slantBox() const { return m_slant; }

Q_SIGNALS:
    void worksheetChanged(const copybook::Worksheet& worksheet);
    void changeEnded();

private:
    void report();

    // What the panel was opened with, so that a control left alone keeps
    // its key absent rather than writing the default into the sheet.
    Worksheet m_opened;
    QButtonGroup* m_fill;
    QSpinBox* m_repeat;
    QSpinBox* m_practiceRows;
    QButtonGroup* m_traceStyle;
    QCheckBox* m_nameDate;
    QLineEdit* m_title;
    QCheckBox* m_footer;
    QCheckBox* m_printLines;
    QSpinBox* m_slant;
};

}  // namespace copybook::ui
