#pragma once

#include "model/HZFont.h"
#include "shell/ScreenServices.h"
#include "shell/BaseWithNavBarViewController.h"

namespace copybook::ui {

// Where an opened font lands until the sheet editor exists: the font's name
// and a line of text in it; the text library's button picks another text.
class ChosenFontViewController : public BaseWithNavBarViewController {
    Q_OBJECT
public:
    ChosenFontViewController(const HZFont& font, ScreenServices services, QWidget* parent = nullptr);
    void openTextLibrary();
    QString sampleText() const;
    const HZFont& font() const { return m_font; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContent();

    HZFont m_font;
    ScreenServices m_services;
    QLabel* m_sample;
    QLabel* m_note;
};

}  // namespace copybook::ui
