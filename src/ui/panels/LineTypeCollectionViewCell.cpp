#include "panels/LineTypeCollectionViewCell.h"

#include "panels/RulingPicture.h"

#include <QPainter>

namespace copybook::ui {

namespace {
constexpr int kPictureTop = 4;
constexpr int kPictureSide = 8;
}  // namespace

LineTypeCollectionViewCell::LineTypeCollectionViewCell(LineType style, QWidget* parent)
    : QAbstractButton(parent), style_(style) {
    setCheckable(true);
    setText(qtTrId(titleKey(style)));
    QFont f = font();
    f.setPixelSize(14);
    f.setWeight(QFont::Medium);
    setFont(f);
    setFocusPolicy(Qt::NoFocus);
}

void LineTypeCollectionViewCell::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    picture_ = RulingPicture::named(imageName(style_), width() - 2 * kPictureSide, devicePixelRatioF());
}

void LineTypeCollectionViewCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, int(255 * 0.1)));
        p.drawRoundedRect(rect(), 4, 4);
    }
    const int side = width() - 2 * kPictureSide;
    p.drawImage(QPoint(kPictureSide, kPictureTop), picture_);
    p.setPen(QColor(0, 0, 0, int(255 * 0.8)));
    const QRect titleRect(0, kPictureTop + side, width(), height() - kPictureTop - side);
    p.drawText(titleRect, Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace copybook::ui
