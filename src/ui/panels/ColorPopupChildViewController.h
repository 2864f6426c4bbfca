#pragma once

#include "ui/panels/PanelEnvironment.h"

#include <QWidget>

class QLabel;
class QSlider;

namespace copybook::ui {

class ColorListViewController;

// One page of the colour panel: the palette strip, and on the text page an
// opacity slider. Every choice and every slider movement is reported at
// once; releasing the slider reports nothing more.
class ColorPopupChildViewController : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStripHeight = 126;
    static constexpr int kOpacityRowHeight = 40;
    static constexpr int kSliderSteps = 1000;

    ColorPopupChildViewController(const QString& type, const QString& colorHex, double colorOpacity,
                                  bool textPage, const PanelEnvironment& environment,
                                  QWidget* parent = nullptr);

    QString type() const { return m_type; }
    QString colorHex() const { return m_colorHex; }
    bool isTextPage() const { return m_textPage; }
    double opacity() const;
    ColorListViewController* colorListVc() const { return m_colorListVc; }
    QSlider* opacitySlider() const { return m_opacitySlider; }
    QLabel* valueLabel() const { return m_valueLabel; }
    QLabel* valueTipLabel() const { return m_valueTipLabel; }

    void valueSliderDidChange();
    void valueSliderDidEnd();

Q_SIGNALS:
    void onTapColor(const QString& hex, double opacity);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void colorChosen(const QString& hex);
    void updateCaption();
    void placeTip();

    QString m_type;
    QString m_colorHex;
    bool m_textPage;
    PanelEnvironment m_environment;
    ColorListViewController* m_colorListVc;
    QSlider* m_opacitySlider = nullptr;
    QLabel* m_valueLabel = nullptr;
    QLabel* m_valueTipLabel = nullptr;
};

}  // namespace copybook::ui
