#pragma once

#include "core/model/LineType.h"

#include <QAbstractButton>
#include <QImage>

namespace copybook::ui {

// One style of the ruling grid: its picture above its name; a selected
// cell sits on a faint rounded background.
class LineTypeCollectionViewCell : public QAbstractButton {
    Q_OBJECT
public:
    LineTypeCollectionViewCell(LineType style, QWidget* parent = nullptr);

    LineType style() const { return m_style; }
    QString title() const { return text(); }
    const QImage& picture() const { return m_picture; }
    // Where the title goes, under the picture, and the font it is drawn in
    // to fit `room`.
    QRect titleRect() const;
    QFont titleFont(QSize room) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LineType m_style;
    QImage m_picture;
};

}  // namespace copybook::ui
