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
    int marked() const { return m_marked; }
    QSize sizeHint() const override;

Q_SIGNALS:
    void swatchClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_swatchWidth;
    int m_height;
    int m_trailingSpace;
    QStringList m_list;
    int m_marked = 0;
};

}  // namespace copybook::ui
