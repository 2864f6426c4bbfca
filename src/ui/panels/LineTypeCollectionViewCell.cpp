/*
 * Draws one ruling-style button: a square picture above the translated title, which is wrapped and
 * shrunk until it fits. The picture is rebuilt only in resizeEvent, so it stays empty until the
 * cell first gets a size. paintEvent then draws the checked background, the picture and the title,
 * in that order.
 */
#include "ui/panels/LineTypeCollectionViewCell.h"

#include "ui/panels/RulingPicture.h"

#include <QPainter>

namespace copybook::ui {

namespace {
// The picture sits 4 points from the top with 8 points on each side, so an 80-wide cell gets a
// 64-point square.
constexpr int kPictureTop = 4;
constexpr int kPictureSide = 8;
}  // namespace

LineTypeCollectionViewCell::LineTypeCollectionViewCell(LineType style, QWidget* parent)
    : QAbstractButton(parent), m_style(style) {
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
    // A style whose image name lacks the "line_" prefix or an unknown case name yields a null
    // image, which draws nothing.
    m_picture = RulingPicture::named(imageName(m_style), width() - 2 * kPictureSide, devicePixelRatioF());
}

QRect LineTypeCollectionViewCell::titleRect() const {
    const int side = width() - 2 * kPictureSide;
    // For an 80×100 cell the picture ends at y 68, leaving a title room 80 wide and 32 high.
    return QRect(0, kPictureTop + side, width(), height() - kPictureTop - side);
}

// The title at 14 points when it fits under the picture, else a little
// smaller (down to 10), so that a long name ("Shaded slanted six lines")
// shows whole instead of losing its last line.
QFont LineTypeCollectionViewCell::titleFont(QSize room) const {
    QFont f = font();
    // If even 10 points does not fit, the loop ends with 10 anyway, and the text is clipped to the
    // room.
    for (int size = 14; size >= 10; --size) {
        f.setPixelSize(size);
        const QRect needed = QFontMetrics(f).boundingRect(QRect(QPoint(0, 0), room),
                                                          Qt::AlignCenter | Qt::TextWordWrap, text());
        if (needed.height() <= room.height() && needed.width() <= room.width()) break;
    }
    return f;
}

void LineTypeCollectionViewCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, int(255 * 0.1)));
        p.drawRoundedRect(rect(), 4, 4);
    }
    p.drawImage(QPoint(kPictureSide, kPictureTop), m_picture);
    p.setPen(QColor(0, 0, 0, int(255 * 0.8)));
    const QRect room = titleRect();
    p.setFont(titleFont(room.size()));
    p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace copybook::ui
