#pragma once

#include <QWidget>

namespace copybook::ui {

// The shade behind a bottom sheet. Its alpha follows the sheet; a press
// on it is a tap away. It also paints the sheet's soft top shadow, which
// the sheet, clipped to itself, cannot.
class DimView : public QWidget {
    Q_OBJECT
public:
    explicit DimView(QWidget* parent = nullptr);

    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    void setSheetTop(int y);

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double m_alpha = 0;
    int m_sheetTop = -1;
};

}  // namespace copybook::ui
