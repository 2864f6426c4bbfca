#pragma once

#include "panels/PanelEnvironment.h"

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

    QString type() const { return type_; }
    QString colorHex() const { return colorHex_; }
    bool isTextPage() const { return textPage_; }
    double opacity() const;
    ColorListViewController* colorListVc() const { return colorListVc_; }
    QSlider* opacitySlider() const { return opacitySlider_; }
    QLabel* valueLabel() const { return valueLabel_; }
    QLabel* valueTipLabel() const { return valueTipLabel_; }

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

    QString type_;
    QString colorHex_;
    bool textPage_;
    PanelEnvironment environment_;
    ColorListViewController* colorListVc_;
    QSlider* opacitySlider_ = nullptr;
    QLabel* valueLabel_ = nullptr;
    QLabel* valueTipLabel_ = nullptr;
};

}  // namespace copybook::ui
