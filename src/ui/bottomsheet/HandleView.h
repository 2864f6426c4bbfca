#pragma once

#include <QAbstractButton>

namespace copybook::ui {

// The grab handle. The pointer drags the sheet through it (presses pass
// on to the sheet); assistive technology presses it as a button, which
// asks for dismissal.
class HandleView : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kWidth = 25;
    static constexpr int kHeight = 4;
    static constexpr int kTop = 8;

    explicit HandleView(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace copybook::ui
