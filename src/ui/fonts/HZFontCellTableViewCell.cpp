#include "ui/fonts/HZFontCellTableViewCell.h"
#include "ui/widgets/FocusRing.h"

#include "core/catalog/FontLibraryViewModel.h"

#include "ui/fonts/FontSampleImage.h"
#include "ui/shell/Icons.h"
#include "ui/shell/Style.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace copybook::ui {

HZFontCellTableViewCell::HZFontCellTableViewCell(const AppPaths* paths, QWidget* parent)
    : QWidget(parent), m_paths(paths) {
    setFixedHeight(kRowHeight);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    titleLabel = new QLabel(this);
    titleLabel->setFont(style::systemFont(18));
    // A palette, not a style sheet: a style sheet would paint the label
    // through the slower style-sheet style.
    QPalette black = titleLabel->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    titleLabel->setPalette(black);
    likeButton = new QToolButton(this);
    likeButton->setAutoRaise(true);
    likeButton->setIconSize(QSize(26, 26));
    // Reached with Tab, not taken by a tap: its focus shade marks where the
    // keyboard is, and would stay on a heart a finger had touched.
    likeButton->setFocusPolicy(Qt::TabFocus);
    likeButton->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; }"
                       "QToolButton:focus { background: rgba(0,0,0,0.08); border-radius: 6px; }"));
    connect(likeButton, &QToolButton::clicked, this, &HZFontCellTableViewCell::likeTapAction);
}

void HZFontCellTableViewCell::bind(const HZFont& font, bool liked) {
    m_font = font;
    // Decoded when first painted: a list binds every card at once, but only
    // a screenful is seen at start.
    m_sample.reset();
    titleLabel->setText(font.name.value_or(QString()));
    //: Accessible name of a font card's like button
    likeButton->setAccessibleName(qtTrId("like"));
    setAccessibleName(titleLabel->text());
    //: Accessible description of a font card whose font is still to be downloaded
    setAccessibleDescription(showsDownloadMark() ? qtTrId("font_not_downloaded") : QString());
    if (m_fadeAnimation) {
        m_fadeAnimation->stop();
        m_fade->setOpacity(1.0);
    }
    setLikeImage(liked);
    update();
}

void HZFontCellTableViewCell::setLikeImage(bool liked) {
    m_liked = liked;
    // Cards are re-bound on every keystroke of a search: a new icon would
    // make the button recompute its size each time.
    if (m_iconShowsLiked == liked) return;
    m_iconShowsLiked = liked;
    likeButton->setIcon(Icons::icon(liked ? QStringLiteral("archive-1") : QStringLiteral("archive")));
}

void HZFontCellTableViewCell::likeTapAction() { Q_EMIT likeTapped(); }

void HZFontCellTableViewCell::showLiked() { fadeTo(true); }
void HZFontCellTableViewCell::showUnliked() { fadeTo(false); }

void HZFontCellTableViewCell::fadeTo(bool liked) {
    m_liked = liked;
    // Made on the first fade: a list makes a card per font, and few are
    // ever liked or unliked.
    if (!m_fadeAnimation) {
        m_fade = new QGraphicsOpacityEffect(likeButton);
        m_fade->setOpacity(1.0);
        likeButton->setGraphicsEffect(m_fade);
        m_fadeAnimation = new QPropertyAnimation(m_fade, "opacity", this);
    }
    m_fadeAnimation->stop();
    disconnect(m_fadeAnimation, &QPropertyAnimation::finished, this, nullptr);
    m_fadeAnimation->setDuration(kFadeMs);
    m_fadeAnimation->setStartValue(m_fade->opacity());
    m_fadeAnimation->setEndValue(0.0);
    connect(m_fadeAnimation, &QPropertyAnimation::finished, this, [this, liked] {
        disconnect(m_fadeAnimation, &QPropertyAnimation::finished, this, nullptr);
        setLikeImage(liked);
        m_fadeAnimation->setStartValue(0.0);
        m_fadeAnimation->setEndValue(1.0);
        m_fadeAnimation->start();
    });
    m_fadeAnimation->start();
}

QRect HZFontCellTableViewCell::cardRect(int width) { return QRect(20, 20, qMax(0, width - 40), 180); }

QRect HZFontCellTableViewCell::sampleRect(int width, int row) {
    return QRect((width - 360) / 2, 20 + row * 60, 360, 60);
}

void HZFontCellTableViewCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect card = cardRect(width());
    QPainterPath path;
    path.addRoundedRect(card, 12, 12);
    p.fillPath(path, style::pink);
    if (showsFocusFrame()) {
        p.setPen(QPen(Qt::black, 2));
        p.drawPath(path);
    }
    p.setClipPath(path);
    if (!m_sample) m_sample = FontSampleImage::load(m_font);
    const QPixmap& sample = *m_sample;
    for (int row = 0; row < 3; ++row) {
        const QRect r = sampleRect(width(), row);
        if (!sample.isNull()) {
            // Fitted into the row, keeping its proportions.
            QSizeF s = sample.deviceIndependentSize();
            s.scale(r.size(), Qt::KeepAspectRatio);
            const QRectF target(r.center().x() - s.width() / 2, r.center().y() - s.height() / 2, s.width(),
                                s.height());
            p.drawPixmap(target, sample, sample.rect());
        } else if (m_font.systemName) {
            // Faces without a picture of their own show the same sample
            // written in the face itself.
            QFont face(*m_font.systemName);
            face.setPixelSize(34);
            p.setFont(face);
            p.setPen(Qt::black);
            p.drawText(r, Qt::AlignCenter, QStringLiteral("abC"));
        }
    }
    if (showsDownloadMark()) {
        const int size = 22;
        const QRect mark(card.right() - 12 - size, card.top() + 12, size, size);
        p.drawPixmap(mark, Icons::pixmap(QStringLiteral("font_download"), size, QColor(0, 0, 0, 200),
                                         devicePixelRatioF()));
    }
}

bool HZFontCellTableViewCell::showsFocusFrame() const { return FocusRing::shown(*this); }

bool HZFontCellTableViewCell::showsDownloadMark() const {
    return m_font.name && m_paths && !FontLibraryViewModel::isDownloaded(*m_paths, m_font);
}

void HZFontCellTableViewCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRect lastSample = sampleRect(width(), 2);
    const int likeY = lastSample.bottom() + 1 + 20;
    likeButton->setGeometry(width() - 20 - 30, likeY, 30, 30);
    titleLabel->setGeometry(20, likeY, qMax(0, width() - 20 - 30 - 40), 30);
}

void HZFontCellTableViewCell::mousePressEvent(QMouseEvent* event) {
    FocusRing::pointerPressed(*this);
    m_tap.press(*event);
    // Only noted: the press goes on up as it always has.
    QWidget::mousePressEvent(event);
}

void HZFontCellTableViewCell::mouseReleaseEvent(QMouseEvent* event) {
    if (m_tap.release(*event, rect())) Q_EMIT tapped();
}

void HZFontCellTableViewCell::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Q_EMIT tapped();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HZFontCellTableViewCell::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void HZFontCellTableViewCell::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace copybook::ui
