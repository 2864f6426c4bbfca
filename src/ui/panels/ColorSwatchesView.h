#pragma once

#include <QStringList>
#include <QWidget>

namespace copybook::ui {

// The swatches of a colour strip, side by side; the marked one has a
// 2-point black border. A click reports the swatch's position.
class ColorSwatchesView : public QWidget {
    Q_OBJECT
public:
    ColorSwatchesView(int swatchWidth, int height, int trailingSpace, QWidget* parent = nullptr);

    void setList(const QStringList& list);
    void setMarked(int index);
    int marked() const { return marked_; }
    QSize sizeHint() const override;

Q_SIGNALS:
    void swatchClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int swatchWidth_;
    int height_;
    int trailingSpace_;
    QStringList list_;
    int marked_ = 0;
};

}  // namespace copybook::ui
